/*
 * Draws a map as layers in an RgbaImage: grid, records, selection rings, then optional rulers,
 * title and legend. render() first asks layout() where each part goes, then passes those
 * rectangles to the private draw methods, each of which sets its own clip and clears it before
 * returning. Record shapes are rasterised once per scale into masks and copied to each tile, and
 * the legend uses the same masks and letters as the map. setRecords() must run again whenever the
 * records change, because drawing reads only the tile index built there.
 */
#include "maps/MapPicture.h"

#include "common/TranslatableText.h"
#include "maps/MapSymbols.h"
#include "maps/UnitNameTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace torvane {
namespace {

constexpr Rgb PictureBackground{250, 250, 247};
constexpr Rgb GridBackground{244, 241, 230};
constexpr Rgb OffGrid{214, 210, 200};
constexpr Rgb TileLine{228, 223, 208};
constexpr Rgb EighthLine{190, 183, 162};
constexpr Rgb RulerBackground{236, 232, 220};
constexpr Rgb RulerText{90, 86, 76};
constexpr Rgb DarkText{40, 40, 40};
constexpr Rgb Highlight{255, 140, 0};
constexpr Rgb StackMark{176, 32, 31};
constexpr Rgb White{255, 255, 255};
// A neutral colour for legend entries that explain a shape or letter, so they don't suggest an
// owner.
constexpr MapSymbols::OwnerColours Slate{{74, 82, 96}, {44, 50, 60}};

constexpr int RulerTextSize = 11;
constexpr int TitleTextSize = 15;
constexpr int LegendTextSize = 12;
// Passed on as the tile scale of the legend's samples. At 20 a dot is 12 pixels wide, enough for
// drawRecord to put a letter in it; below 16 the dots would lose theirs.
constexpr int LegendSwatch = 20;
constexpr int LegendRow = 22;
constexpr int LegendPad = 10;
constexpr int LetterFromScale = 12;  // letters in buildings and turrets from this many pixels a tile
constexpr int LinesFromScale = 6;    // a line at every tile from this many pixels a tile

// drawMap picks Diamond for building codes 25 to 29, Square for other building codes and Dot for
// units.
enum class Shape { Square, Diamond, Dot };

// A shape drawn into a tile of `size` pixels: per pixel 0 nothing, 1 fill, 2 edge, 3 rim.
struct ShapeMask {
    int size = 0;
    PixelRect ink;  // where the letter goes, relative to the tile
    // Row by row, so pixel (x, y) is at y * size + x. The values index the palette in blit().
    std::vector<std::uint8_t> cells;
};

// The margin on each side of squares and diamonds, which keeps neighbours apart. A tile of 16
// pixels gets 2 and so a 12-pixel square; below 8 pixels the shape takes the whole tile.
int inset(int scale) { return scale >= 8 ? scale / 8 : 0; }
// Below 4 pixels the dot is as wide as the tile and covers all of its pixels; from there it takes
// about 60 percent, such as 10 of 16.
int dotDiameter(int scale) { return scale < 4 ? scale : static_cast<int>(std::lround(scale * 0.6)); }

// Decides each pixel by the distance of its centre from the shape's middle or border. Pixels that
// belong to no part stay 0, so whatever was drawn there before shows through. Needs a scale of at
// least 1.
ShapeMask makeMask(Shape shape, bool hollow, int scale) {
    ShapeMask mask;
    mask.size = scale;
    mask.cells.assign(static_cast<std::size_t>(scale) * static_cast<std::size_t>(scale), 0);
    // Hollow outlines thicken with the scale, 1 pixel up to 19 and 2 from 20, while the edge of a
    // filled shape stays 1 pixel.
    const double ring = hollow ? std::max(1, scale / 10) : 1.0;
    // A filled shape under 8 pixels gets no edge, which would take up much of it. A hollow one
    // needs its outline at any scale, having nothing else to show; at 1 or 2 pixels a hollow
    // square is all outline and looks like a filled one.
    const bool edged = hollow || scale >= 8;
    // A hollow outline takes the brighter fill colour, since no filled area is there to show the
    // owner.
    const std::uint8_t edgeValue = hollow ? 1 : 2;
    const auto set = [&](int x, int y, std::uint8_t v) {
        mask.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(scale) + static_cast<std::size_t>(x)] = v;
    };
    if (shape == Shape::Dot) {
        const int d = dotDiameter(scale);
        const double centre = scale / 2.0;
        const double r = d / 2.0;
        mask.ink = {(scale - d) / 2, (scale - d) / 2, d, d};
        for (int y = 0; y < scale; ++y)
            for (int x = 0; x < scale; ++x) {
                // The 0.5 measures from the pixel's centre. At scale 16 the radius is 5, so a
                // filled dot has fill up to distance 4, edge up to 5 and the white rim up to 6,
                // which sets it off from a building beneath.
                const double dist = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                if (dist <= r)
                    set(x, y, edged && dist > r - ring ? edgeValue : hollow ? 0 : 1);
                else if (scale >= 8 && !hollow && dist <= r + 1)
                    set(x, y, 3);
            }
        return mask;
    }
    const int m = inset(scale);
    const int s = scale - 2 * m;
    mask.ink = {m, m, s, s};
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            std::uint8_t v = 0;
            if (shape == Shape::Square) {
                // The distance to the nearest side, 0 on the outermost pixels, so a ring of 1
                // marks just those.
                const int border = std::min({x, y, s - 1 - x, s - 1 - y});
                v = edged && border < ring ? edgeValue : hollow ? 0 : 1;
            } else {
                const double r = s / 2.0;
                // The sum of the horizontal and vertical distances is constant along a diamond's
                // side. Measured this way a slanted band is about 1.4 times its real thickness,
                // hence the factor on ring below.
                const double d = std::abs(x + 0.5 - r) + std::abs(y + 0.5 - r);
                if (d <= r + 1e-9) v = edged && d > r - 1.4 * ring ? edgeValue : hollow ? 0 : 1;
            }
            set(m + x, m + y, v);
        }
    // The corners of the full box lie outside the diamond, so the letter gets a box a fifth
    // smaller on each side: at scale 20 the shape is 16 pixels wide and the box 10.
    if (shape == Shape::Diamond) mask.ink = {m + s / 5, m + s / 5, s - 2 * (s / 5), s - 2 * (s / 5)};
    return mask;
}

// The masks of one scale: per shape, filled and hollow.
struct Masks {
    // Builds all six masks at once, so drawing a record is a plain copy. Make one per drawing and
    // scale, not one per record.
    explicit Masks(int scale)
        : square{makeMask(Shape::Square, false, scale), makeMask(Shape::Square, true, scale)},
          diamond{makeMask(Shape::Diamond, false, scale), makeMask(Shape::Diamond, true, scale)},
          dot{makeMask(Shape::Dot, false, scale), makeMask(Shape::Dot, true, scale)} {}
    // The reference points into this object and is valid only as long as it lives.
    const ShapeMask& get(Shape shape, bool hollow) const {
        const ShapeMask* pair = shape == Shape::Square ? square : shape == Shape::Diamond ? diamond : dot;
        return pair[hollow ? 1 : 0];
    }
    ShapeMask square[2];
    ShapeMask diamond[2];
    ShapeMask dot[2];
};

// Copies a mask with its top-left corner at (x, y). Mask value 0 is skipped rather than painted,
// which keeps the grid, or a building under a unit, visible through hollow shapes.
void blit(RgbaImage& image, int x, int y, const ShapeMask& mask, const MapSymbols::OwnerColours& colours) {
    const Rgb palette[4] = {{}, colours.fill, colours.edge, White};
    for (int row = 0; row < mask.size; ++row)
        for (int column = 0; column < mask.size; ++column) {
            const std::uint8_t v = mask.cells[static_cast<std::size_t>(row * mask.size + column)];
            if (v != 0) image.setPixel(x + column, y + row, palette[v]);
        }
}

// The little triangle in the top right corner of a tile on which several buildings stand.
void stackMark(RgbaImage& image, int x, int y, int scale) {
    // Each row starts one pixel further right and is one pixel shorter, so the right ends line up
    // with the shape's inset edge. At scale 16 the rows are 4, 3, 2 and 1 pixels wide, starting 10
    // pixels into the tile.
    const int m = inset(scale);
    const int q = std::max(2, scale / 4);
    for (int k = 0; k < q; ++k) image.fillRect(x + scale - m - q + k, y + m + k, q - k, 1, StackMark);
}

// The same range for which MapSymbols::buildingLetter() gives turret letters; the two must change
// together.
bool isTurret(int code) { return code >= 25 && code <= 29; }

// A record drawn into a tile of `scale` pixels at (x, y), with its letter where it fits.
void drawRecord(RgbaImage& image, const PictureFont* font, int x, int y, int scale, const Masks& masks, Shape shape,
                bool hollow, const MapSymbols::OwnerColours& colours, std::string_view letter) {
    const ShapeMask& mask = masks.get(shape, hollow);
    blit(image, x, y, mask, colours);
    if (font == nullptr) return;
    // A dot is judged by its own width, being smaller than its tile: it reaches 10 pixels at scale
    // 16, so units get letters later than buildings do.
    const bool fits = shape == Shape::Dot ? mask.ink.width >= 10 : scale >= LetterFromScale;
    if (!fits) return;
    const double share = shape == Shape::Square ? 0.7 : shape == Shape::Diamond ? 0.9 : 0.65;
    const int size = static_cast<int>(std::lround(mask.ink.height * share));
    // White reads well on a filled shape; in a hollow one the letter stands on the background, so
    // it takes the darker edge colour.
    font->drawCentred(image, {x + mask.ink.x, y + mask.ink.y, mask.ink.width, mask.ink.height}, letter, size,
                      hollow ? colours.edge : White);
}

std::string translated(const MapPictureOptions& options, std::string_view chinese) {
    return options.translate ? options.translate(chinese) : std::string(chinese);
}

// ---- the legend ------------------------------------------------------------------------------

struct LegendEntry {
    // The entries below are filled by position, so the order of these fields matters.
    Shape shape = Shape::Square;
    bool hollow = false;
    bool stacked = false;
    MapSymbols::OwnerColours colours = Slate;
    std::string letter;
    std::string text;
};

struct LegendBlock {
    std::string title;
    std::vector<LegendEntry> entries;
    int width = 0;
    int height = 0;
    int x = 0;  // placed, relative to the legend's box
    int y = 0;
};

// Builds the legend's texts and samples and measures each block, but leaves x and y to
// placeBlocks(). Letters and colours come from MapSymbols, as on the map, so the two agree.
std::vector<LegendBlock> legendBlocks(const PictureFont& font, const MapPictureOptions& options) {
    const auto inLanguage = [&](std::string_view chinese) { return translated(options, chinese); };
    std::vector<LegendBlock> blocks;

    LegendBlock owners{inLanguage(TORVANE_TEXT("Core", "所属")), {}};
    owners.entries.push_back({Shape::Square, false, false, MapSymbols::ownerColours(0), "", inLanguage(TORVANE_TEXT("Core", "玩家"))});
    owners.entries.push_back({Shape::Square, false, false, MapSymbols::ownerColours(1), "", inLanguage(TORVANE_TEXT("Core", "电脑"))});
    owners.entries.push_back({Shape::Square, false, false, MapSymbols::ownerColours(2), "", inLanguage(TORVANE_TEXT("Core", "中立"))});
    // Any owner other than 0 to 2 gets the same colour, so 3 stands for them all.
    owners.entries.push_back({Shape::Square, false, false, MapSymbols::ownerColours(3), "", inLanguage(TORVANE_TEXT("Core", "其他（保存时丢掉）"))});
    blocks.push_back(std::move(owners));

    LegendBlock shapes{inLanguage(TORVANE_TEXT("Core", "形状")), {}};
    shapes.entries.push_back({Shape::Square, false, false, Slate, "", inLanguage(TORVANE_TEXT("Core", "建筑"))});
    shapes.entries.push_back({Shape::Diamond, false, false, Slate, "", inLanguage(TORVANE_TEXT("Core", "炮塔"))});
    shapes.entries.push_back({Shape::Dot, false, false, Slate, "", inLanguage(TORVANE_TEXT("Core", "单位"))});
    shapes.entries.push_back({Shape::Square, true, false, Slate, "", inLanguage(TORVANE_TEXT("Core", "已删除（保存时丢掉）"))});
    shapes.entries.push_back({Shape::Square, false, true, Slate, "", inLanguage(TORVANE_TEXT("Core", "一格多个建筑"))});
    blocks.push_back(std::move(shapes));

    const auto coded = [&](std::string_view title, Shape shape, std::span<const int> codes) {
        LegendBlock block{inLanguage(title), {}};
        for (const int code : codes) {
            const std::string_view letter =
                shape == Shape::Dot ? MapSymbols::unitLetter(code) : MapSymbols::buildingLetter(code);
            block.entries.push_back({shape, false, false, Slate, std::string(letter), inLanguage(UnitNameTable::name(code))});
        }
        return block;
    };
    static constexpr int BuildingCodes[] = {100, 101, 102, 103, 104, 105, 106, 107, 108};
    static constexpr int TurretCodes[] = {25, 26, 27, 28, 29};
    blocks.push_back(coded(TORVANE_TEXT("Core", "建筑"), Shape::Square, BuildingCodes));
    blocks.push_back(coded(TORVANE_TEXT("Core", "炮塔"), Shape::Diamond, TurretCodes));

    LegendBlock units{inLanguage(TORVANE_TEXT("Core", "单位")), {}};
    // In the order of the code ranges: entry n covers the three codes from 1 + 3n, so reordering
    // would put names beside the wrong letters.
    static constexpr std::string_view Families[] = {TORVANE_TEXT("Core", "防空坦克"), TORVANE_TEXT("Core", "炮兵坦克"),
                                                    TORVANE_TEXT("Core", "装甲坦克"), TORVANE_TEXT("Core", "喷火坦克"),
                                                    TORVANE_TEXT("Core", "特派坦克")};
    for (int family = 0; family < 5; ++family) {
        // The third family, index 2, starts at code 7 and is listed as 7–9 with the letter T,
        // which its three codes share.
        const int first = 1 + 3 * family;
        units.entries.push_back({Shape::Dot, false, false, Slate, std::string(MapSymbols::unitLetter(first)),
                                 inLanguage(Families[family]) + " (" + std::to_string(first) + "–" + std::to_string(first + 2) + ")"});
    }
    for (int code = 40; code <= 46; ++code)
        units.entries.push_back({Shape::Dot, false, false, Slate, std::string(MapSymbols::unitLetter(code)),
                                 inLanguage(UnitNameTable::name(code))});
    units.entries.push_back({Shape::Dot, false, false, Slate, "?", inLanguage(TORVANE_TEXT("Core", "未知代码"))});
    blocks.push_back(std::move(units));

    for (LegendBlock& block : blocks) {
        int widest = font.textWidth(block.title, LegendTextSize);
        for (const LegendEntry& e : block.entries)
            widest = std::max(widest, LegendSwatch + 6 + font.textWidth(e.text, LegendTextSize));
        // Text starts at the block's left edge, so both pads end up on the right as the gap to the
        // next block.
        block.width = widest + 2 * LegendPad;
        block.height = LegendRow * static_cast<int>(1 + block.entries.size());
    }
    return blocks;
}

// Places the blocks in rows within `width`; returns the height they take.
int placeBlocks(std::vector<LegendBlock>& blocks, int width) {
    int x = 0, y = 0, rowHeight = 0;
    for (LegendBlock& block : blocks) {
        // The check on x keeps a block wider than the whole width in its row instead of wrapping
        // before it. With a width of 300 and blocks of 120, two fit and the third starts a new
        // row.
        if (x > 0 && x + block.width > width) {
            x = 0;
            y += rowHeight + LegendPad;
            rowHeight = 0;
        }
        block.x = x;
        block.y = y;
        x += block.width;
        rowHeight = std::max(rowHeight, block.height);
    }
    return y + rowHeight;
}

}  // namespace

MapPicture::MapPicture(const PictureFont* font) : font_(font) {}

void MapPicture::setRecords(std::span<const BuildingRecord> buildings, std::span<const UnitRecord> units) {
    tiles_.rebuild(buildings, units);
}

// Works from sizes alone and draws nothing. The width is that of the rulers and map, widened for
// the title and the widest legend block; the height adds up the parts from top to bottom.
MapPictureLayout MapPicture::layout(const MapView& view, const MapPictureOptions& options) const {
    MapPictureLayout l;
    const int titleHeight = font_ != nullptr && !options.title.empty() ? font_->lineHeight(TitleTextSize) + 10 : 0;
    const int rulerWidth = options.rulers ? RulerWidth : 0;
    const int rulerHeight = options.rulers ? RulerHeight : 0;
    // A negative view size counts as 0, so the other parts still get valid places.
    const int mapWidth = std::max(view.width, 0);
    const int mapHeight = std::max(view.height, 0);
    l.width = rulerWidth + mapWidth;
    if (titleHeight > 0) l.width = std::max(l.width, font_->textWidth(options.title, TitleTextSize) + 16);
    int legendHeight = 0;
    if (options.legend && font_ != nullptr) {
        std::vector<LegendBlock> blocks = legendBlocks(*font_, options);
        // The width must be final before the blocks are placed, because drawLegend() places them
        // again from l.width and has to arrive at the same rows.
        for (const LegendBlock& b : blocks) l.width = std::max(l.width, b.width + 2 * LegendPad);
        legendHeight = placeBlocks(blocks, l.width - 2 * LegendPad) + 2 * LegendPad;
    }
    l.title = {0, 0, titleHeight > 0 ? l.width : 0, titleHeight};
    l.topRuler = {rulerWidth, titleHeight, options.rulers ? mapWidth : 0, rulerHeight};
    l.leftRuler = {0, titleHeight + rulerHeight, rulerWidth, options.rulers ? mapHeight : 0};
    l.map = {rulerWidth, titleHeight + rulerHeight, mapWidth, mapHeight};
    l.legend = {0, l.map.y + mapHeight, legendHeight > 0 ? l.width : 0, legendHeight};
    l.height = l.legend.y + legendHeight;
    return l;
}

RgbaImage MapPicture::render(const MapView& view, const MapPictureOptions& options) const {
    RgbaImage image;
    render(view, options, image);
    return image;
}

void MapPicture::render(const MapView& view, const MapPictureOptions& options, RgbaImage& image) const {
    const MapPictureLayout l = layout(view, options);
    image.reset(l.width, l.height, PictureBackground);
    // An out-of-range scale leaves a picture of the full size with just the background. This must
    // come before drawMap(), whose tile arithmetic divides by the scale.
    if (view.scale < MapView::MinScale || view.scale > MapView::MaxScale) return;
    drawMap(image, view, l.map, options.highlighted);
    if (options.rulers) drawRulers(image, view, l);
    // A title or legend with a height implies a font, as layout() gives them none without one;
    // font_ is used unchecked here and in drawLegend().
    if (l.title.height > 0) {
        image.setClip(l.title);
        font_->draw(image, 8, (l.title.height - font_->lineHeight(TitleTextSize)) / 2, options.title, TitleTextSize, DarkText);
    }
    if (l.legend.height > 0) drawLegend(image, l, options);
    image.clearClip();
}

void MapPicture::drawMap(RgbaImage& image, const MapView& view, PixelRect area,
                         std::span<const RecordRef> highlighted) const {
    // Partly shown tiles, the grid's rectangle and the rings can reach beyond the map area, so
    // drawing is confined to it.
    image.setClip(area);
    const int p = view.scale;
    image.fillRect(area.x, area.y, area.width, area.height, OffGrid);
    const int gridX = area.x + view.pixelX(0);
    const int gridY = area.y + view.pixelY(0);
    const int gridSize = MapTileCount * p;
    image.fillRect(gridX, gridY, gridSize, gridSize, GridBackground);

    const TileArea shown = view.tiles();
    // The view may reach off the grid, while the index is read for tiles 0 to 255 only.
    const int left = std::max(shown.left, 0), right = std::min(shown.right, MapTileCount);
    const int top = std::max(shown.top, 0), bottom = std::min(shown.bottom, MapTileCount);
    // Lines at the left and top edge of tiles; the last closes the grid on the right and below.
    for (int t = std::max(shown.left, 0); t <= std::min(shown.right, MapTileCount); ++t) {
        if (t % 8 != 0 && p < LinesFromScale) continue;
        // The darker lines are one pixel longer, so that the closing lines at tile 256 meet in the
        // bottom right corner.
        image.fillRect(area.x + view.pixelX(t), gridY, 1, gridSize + (t % 8 == 0 ? 1 : 0), t % 8 == 0 ? EighthLine : TileLine);
    }
    for (int t = std::max(shown.top, 0); t <= std::min(shown.bottom, MapTileCount); ++t) {
        if (t % 8 != 0 && p < LinesFromScale) continue;
        image.fillRect(gridX, area.y + view.pixelY(t), gridSize + (t % 8 == 0 ? 1 : 0), 1, t % 8 == 0 ? EighthLine : TileLine);
    }
    // Re-draw the 8-tile lines over the tile lines where they cross.
    if (p >= LinesFromScale)
        for (int t = std::max(shown.left, 0) / 8 * 8; t <= std::min(shown.right, MapTileCount); t += 8)
            image.fillRect(area.x + view.pixelX(t), gridY, 1, gridSize + 1, EighthLine);

    const Masks masks(p);
    for (int y = top; y < bottom; ++y) {
        const int py = area.y + view.pixelY(y);
        for (int x = left; x < right; ++x) {
            const TileIndex::Tile& tile = tiles_.tile(x, y);
            const int px = area.x + view.pixelX(x);
            const TileIndex::Shown& b = tile.building;
            if (b.index != TileIndex::Shown::None) {
                // The building goes first, so that a unit on the same tile lies on top of it.
                drawRecord(image, font_, px, py, p, masks, isTurret(b.code) ? Shape::Diamond : Shape::Square, !b.present,
                           MapSymbols::ownerColours(b.owner), MapSymbols::buildingLetter(b.code));
                if (b.kept >= 2 && p >= LinesFromScale) stackMark(image, px, py, p);
            }
            const TileIndex::Shown& u = tile.unit;
            // Under 4 pixels a tile the dot would cover the building completely, so there a unit
            // is drawn only on a tile without one.
            if (u.index != TileIndex::Shown::None && (p >= 4 || b.index == TileIndex::Shown::None))
                drawRecord(image, font_, px, py, p, masks, Shape::Dot, !u.present, MapSymbols::ownerColours(u.owner),
                           MapSymbols::unitLetter(u.code));
        }
    }
    // Rings come after all records so that no neighbour paints over them. They lie just outside
    // the tile: at 16 pixels a tile, a 20-pixel square starting 2 pixels up and left.
    const int ring = p >= 8 ? 2 : 1;
    for (const RecordRef& record : highlighted) {
        const auto at = tiles_.tileOf(record);
        if (!at || !shown.contains(at->x, at->y)) continue;
        image.strokeRect(area.x + view.pixelX(at->x) - ring, area.y + view.pixelY(at->y) - ring, p + 2 * ring, p + 2 * ring,
                         ring, Highlight);
    }
    image.clearClip();
}

void MapPicture::drawRulers(RgbaImage& image, const MapView& view, const MapPictureLayout& l) const {
    // Starts at 0 rather than at the ruler's own x, to fill the corner where the two rulers meet
    // as well.
    image.fillRect(0, l.topRuler.y, l.topRuler.x + l.topRuler.width, l.topRuler.height, RulerBackground);
    image.fillRect(l.leftRuler.x, l.leftRuler.y, l.leftRuler.width, l.leftRuler.height, RulerBackground);
    image.fillRect(l.topRuler.x, l.topRuler.y + l.topRuler.height - 1, l.topRuler.width, 1, EighthLine);
    image.fillRect(l.leftRuler.x + l.leftRuler.width - 1, l.leftRuler.y, 1, l.leftRuler.height, EighthLine);
    if (font_ == nullptr) return;
    const int p = view.scale;
    // Doubles the step until the numbers have `room` pixels each: for 26 pixels at 16 a tile, 1 is
    // too tight and 2 gives 32. It stops at the grid's size, where only tile 0 is numbered.
    const auto stepFor = [&](int room) {
        int step = 1;
        while (step * p < room && step < MapTileCount) step *= 2;
        return step;
    };
    const TileArea shown = view.tiles();
    // Rounds up to a multiple of the step, from 13 to 16 with a step of 4, so the numbers stay on
    // the same tiles while the view is panned.
    const auto first = [](int from, int step) { return (std::max(from, 0) + step - 1) / step * step; };

    // One step for both rulers: the numbers must not touch in either.
    const int step = std::max(stepFor(font_->textWidth("888", RulerTextSize) + 6), stepFor(font_->lineHeight(RulerTextSize) + 4));
    // Numbers of tiles cut off at the edge are clipped to the ruler instead of running into the
    // corner.
    image.setClip(l.topRuler);
    for (int t = first(shown.left, step); t < std::min(shown.right, MapTileCount); t += step) {
        const int centre = l.map.x + view.pixelX(t) + p / 2;
        font_->drawCentred(image, {centre - 20, l.topRuler.y, 40, l.topRuler.height - 1}, std::to_string(t), RulerTextSize, RulerText);
    }
    image.setClip(l.leftRuler);
    for (int t = first(shown.top, step); t < std::min(shown.bottom, MapTileCount); t += step) {
        const int centre = l.map.y + view.pixelY(t) + p / 2;
        font_->drawCentred(image, {l.leftRuler.x, centre - 10, l.leftRuler.width - 1, 20}, std::to_string(t), RulerTextSize, RulerText);
    }
    image.clearClip();
}

void MapPicture::drawLegend(RgbaImage& image, const MapPictureLayout& l, const MapPictureOptions& options) const {
    // Built anew, as layout() keeps only the legend's rectangle. The options must be those given
    // to layout(), and translate must return the same texts again, or the blocks won't fit the
    // space measured.
    std::vector<LegendBlock> blocks = legendBlocks(*font_, options);
    placeBlocks(blocks, l.width - 2 * LegendPad);
    image.setClip(l.legend);
    image.fillRect(l.legend.x, l.legend.y, l.legend.width, 1, EighthLine);
    const Masks masks(LegendSwatch);
    for (const LegendBlock& block : blocks) {
        const int x = l.legend.x + LegendPad + block.x;
        int y = l.legend.y + LegendPad + block.y;
        const int textTop = (LegendRow - font_->lineHeight(LegendTextSize)) / 2;
        font_->draw(image, x, y + textTop, block.title, LegendTextSize, DarkText);
        for (const LegendEntry& e : block.entries) {
            // Moves down before drawing, since the title has taken the block's first row.
            y += LegendRow;
            const int sx = x, sy = y + (LegendRow - LegendSwatch) / 2;
            drawRecord(image, font_, sx, sy, LegendSwatch, masks, e.shape, e.hollow, e.colours, e.letter);
            if (e.stacked) stackMark(image, sx, sy, LegendSwatch);
            font_->draw(image, x + LegendSwatch + 6, y + textTop, e.text, LegendTextSize, DarkText);
        }
    }
    image.clearClip();
}

}  // namespace torvane
