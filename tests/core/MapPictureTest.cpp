/*
 * Draws maps built in memory and checks single pixels, tile contents and view arithmetic against
 * values worked out by hand. Records go from MapBuilder through RecordScan into MapPicture, whose
 * tile index decides what a tile shows; a MapView then says which map pixels are rendered and at
 * what scale. Without a font and rulers the image starts at the view's own corner, otherwise the
 * layout tells where the map lies inside it. The last tests run the map-picture command, decode
 * the PNG it writes and look up the same colours through the positions in its JSON answer.
 */
#include "CliRun.h"
#include "MapBuilder.h"

#include "common/PictureFont.h"
#include "maps/MapPicture.h"
#include "maps/RecordScan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace torvane {
namespace {

using test::MapBuilder;
using test::TempFolder;
using Json = nlohmann::json;

// The colours the pictures use, written out here.
constexpr Rgb Player{47, 111, 214};
constexpr Rgb Computer{46, 155, 69};
constexpr Rgb Neutral{140, 140, 140};
// Used for owners other than 0, 1 and 2; the tests draw owners 5 and 3 with it.
constexpr Rgb OtherOwner{210, 60, 60};
constexpr Rgb Ground{244, 241, 230};
constexpr Rgb OffGrid{214, 210, 200};
constexpr Rgb TileLine{228, 223, 208};
constexpr Rgb EighthLine{190, 183, 162};
constexpr Rgb Highlight{255, 140, 0};
constexpr Rgb StackMark{176, 32, 31};
constexpr Rgb White{255, 255, 255};

// The 16 is needed because a unit at pixel 0 lies on no tile. Tile 0 gives 16 and tile 255 gives
// 8176, so grid tiles fit the 16 bits.
std::uint16_t pixelOf(int tile) { return static_cast<std::uint16_t>(tile * 32 + 16); }

// Buildings 0-5 and units 0-1 (list places), on the tiles named.
RecordScan fixture() {
    // Nothing is marked as deleted yet, since that is done on the scanned records afterwards. The
    // comments count list places from 0, and the last three buildings take places 5 to 7 on the
    // same tile.
    return RecordScan::run(MapBuilder()
                               .placedBuilding(100, 0, 2, 3)     // 0 player base
                               .placedBuilding(27, 1, 4, 3)      // 1 computer ion cannon
                               .placedBuilding(105, 2, 6, 3)     // 2 neutral money building
                               .placedBuilding(101, 5, 8, 3)     // 3 owner 5
                               .placedBuilding(100, 1, 10, 3)    // 4 computer base, marked deleted below
                               .placedBuilding(25, 1, 14, 5)     // 5 - three on one tile
                               .placedBuilding(25, 1, 14, 5)
                               .placedBuilding(26, 0, 14, 5)
                               .placedUnit(7, 0, pixelOf(2), pixelOf(5))    // 0
                               .placedUnit(1, 1, pixelOf(12), pixelOf(3))   // 1, marked deleted below
                               .endMarker()
                               .bytes());
}

// `at` fits one setup: 16 pixels a tile, a view that starts at tile (0, 0) and no rulers. dx may
// be negative to look just outside a tile.
struct Drawn {
    RecordScan scan = fixture();
    RgbaImage image;
    Rgb at(int tileX, int tileY, int dx, int dy) const { return image.pixel(tileX * 16 + dx, tileY * 16 + dy); }
};

Drawn drawnWithoutFont(std::span<const RecordRef> highlighted = {}) {
    Drawn d;
    // The records are marked before setRecords, so that the picture takes them in as deleted.
    d.scan.buildings[4].setPresent(false);
    d.scan.units[1].setPresent(false);
    // No font means no letters on the buildings, so the middle of a tile shows its plain colour.
    MapPicture picture(nullptr);
    picture.setRecords(d.scan.buildings, d.scan.units);
    MapPictureOptions options;
    options.rulers = false;
    options.highlighted = highlighted;
    d.image = picture.render(MapView::ofArea({0, 0, 16, 8}, 16), options);
    return d;
}

void expectColour(Rgb got, Rgb want, const char* what) {
    // The unary plus turns the byte-sized channels into ints; without it the stream would print
    // them as characters.
    EXPECT_EQ(got, want) << what << ": " << +got.r << "," << +got.g << "," << +got.b;
}

TEST(MapPicture, OwnersByColourKindsByShapeDeletedHollow) {
    const RecordRef highlighted[] = {{RecordKind::Building, 0}};
    const Drawn d = drawnWithoutFont(highlighted);
    ASSERT_EQ(d.image.width(), 256);
    ASSERT_EQ(d.image.height(), 128);
    // Squares fill their tile but a 2-pixel margin (at 16 pixels a tile); a diamond leaves the
    // corners; a dot is 10 pixels across.
    expectColour(d.at(2, 3, 8, 8), Player, "player base, middle");
    // Pixel 3 lies just inside the 2-pixel margin. A square covers it and a diamond does not, so
    // the same spot on the turret's tile has to show the ground.
    expectColour(d.at(2, 3, 3, 3), Player, "player base, near its corner");
    expectColour(d.at(4, 3, 8, 8), Computer, "computer turret, middle");
    expectColour(d.at(4, 3, 3, 3), Ground, "computer turret, the tile's corner");
    expectColour(d.at(6, 3, 8, 8), Neutral, "neutral building");
    expectColour(d.at(8, 3, 8, 8), OtherOwner, "building of owner 5");
    expectColour(d.at(2, 5, 8, 8), Player, "player unit, middle");
    expectColour(d.at(2, 5, 2, 8), White, "player unit, its rim");
    expectColour(d.at(2, 5, 1, 8), Ground, "player unit, beside the dot");
    expectColour(d.at(10, 3, 8, 8), Ground, "deleted base: hollow");
    expectColour(d.at(10, 3, 2, 8), Computer, "deleted base: its outline");
    expectColour(d.at(12, 3, 8, 8), Ground, "deleted unit: hollow");
    expectColour(d.at(12, 3, 3, 8), Computer, "deleted unit: its ring");
    // Places 5 and 6 belong to the computer and place 7 to the player, so the player's colour
    // shows that the last record wins.
    expectColour(d.at(14, 5, 8, 8), Player, "three on one tile: the last is drawn");
    expectColour(d.at(14, 5, 13, 2), StackMark, "three on one tile: the mark");
    EXPECT_NE(d.at(6, 3, 13, 2), StackMark) << "one on its tile: no mark";
    // One pixel left of tile 2 is already part of tile 1, so the ring is drawn outside the
    // record's own tile.
    expectColour(d.at(2, 3, -1, 8), Highlight, "the highlighted base's ring");
    expectColour(d.at(4, 3, -1, 8), Ground, "no ring around others");
    // x = 16 is the left edge of tile 1 and x = 128 that of tile 8. y = 120 lies in row 7, which
    // holds no records.
    expectColour(d.image.pixel(16, 120), TileLine, "a tile's edge");
    expectColour(d.image.pixel(128, 120), EighthLine, "every 8th tile's edge");
}

TEST(MapPicture, FarOutViewsAndHostileRecords) {
    // 60,000 buildings on one tile, codes 0 and 255, units off the grid both ways.
    MapBuilder map;
    // The last round, i = 59999, gives code 255 and owner 3, which is why the crowded tile is
    // expected in the colour for other owners.
    for (int i = 0; i < 60000; ++i) map.placedBuilding(i % 2 == 0 ? 0 : 255, static_cast<std::uint8_t>(i % 4), 255, 255);
    map.placedUnit(0, 1, 0, 0).placedUnit(255, 9, 65535, 65535).placedUnit(3, 0, pixelOf(255), pixelOf(0));
    const RecordScan scan = RecordScan::run(map.endMarker().bytes());
    MapPicture picture(nullptr);
    picture.setRecords(scan.buildings, scan.units);
    EXPECT_EQ(picture.tiles().recordsAt(255, 255).size(), 60000u);
    EXPECT_EQ(picture.tiles().tile(255, 255).building.index, 59999);
    // These two units lie off the grid, so they have no tile and do not widen the extent below.
    EXPECT_FALSE(picture.tiles().tileOf({RecordKind::Unit, 0}));
    EXPECT_FALSE(picture.tiles().tileOf({RecordKind::Unit, 1}));
    // The records that count stand on tiles (255, 255) and (255, 0). Two tiles of margin give 253
    // on the left, and the other sides are cut off at the grid. Right and bottom are exclusive,
    // hence 256.
    EXPECT_EQ(picture.tiles().extent(2), (TileArea{253, 0, 256, 256}));

    MapPictureOptions options;
    options.rulers = false;
    // At 1 pixel a tile the whole grid and what lies around it; at 64 the far corner.
    RgbaImage image = picture.render({1, -20, -20, 300, 300}, options);
    expectColour(image.pixel(5, 5), OffGrid, "left of and above the grid");
    expectColour(image.pixel(20 + 255, 20 + 255), OtherOwner, "the crowded tile (last: owner 3)");
    expectColour(image.pixel(20 + 255, 20 + 0), Player, "the unit on the last tile of the first row");
    // Tile 255 starts at image pixel 10 and ends before 10 + 64 = 74, so pixel 95 is past the
    // grid.
    image = picture.render({64, 255 * 64 - 10, 255 * 64 - 10, 100, 100}, options);
    expectColour(image.pixel(10 + 32, 10 + 50), OtherOwner, "the crowded tile at 64 pixels a tile");
    expectColour(image.pixel(95, 95), OffGrid, "beyond the last tile");
}

TEST(TileIndex, WhatEachTileShowsAndHolds) {
    RecordScan scan = RecordScan::run(MapBuilder()
                                          .placedBuilding(100, 0, 10, 20)
                                          .placedBuilding(101, 1, 10, 20)
                                          .placedUnit(7, 2, pixelOf(10), pixelOf(20))
                                          .placedBuilding(25, 2, 94, 60)
                                          .endMarker()
                                          .bytes());
    // Deleted after the scan, so it stays in the list and keeps its index.
    scan.buildings[1].setPresent(false);
    TileIndex tiles;
    tiles.rebuild(scan.buildings, scan.units);
    const TileIndex::Tile& t = tiles.tile(10, 20);
    EXPECT_EQ(t.building.index, 0);  // the deleted one after it does not cover it
    EXPECT_TRUE(t.building.present);
    // `kept` counts the buildings that are not deleted: one of the two on this tile.
    EXPECT_EQ(t.building.kept, 1);
    EXPECT_EQ(t.unit.index, 0);
    EXPECT_EQ(t.unit.owner, 2);
    // Buildings come before units, each in list order. The deleted building is included here,
    // although the tile does not show it.
    const std::vector<RecordRef> expected{{RecordKind::Building, 0}, {RecordKind::Building, 1}, {RecordKind::Unit, 0}};
    EXPECT_EQ(tiles.recordsAt(10, 20), expected);
    // The right and bottom edges are exclusive, so 95 and 61 just take in the building on tile
    // (94, 60).
    EXPECT_EQ(tiles.recordsIn({0, 0, 95, 61}).size(), 4u);
    EXPECT_TRUE(tiles.recordsAt(-1, 0).empty());
    EXPECT_EQ(tiles.tileOf({RecordKind::Building, 2}), (TileIndex::TilePosition{94, 60}));
    // The list has three buildings, so index 3 names none, and the answer is empty instead of a
    // read past the end.
    EXPECT_FALSE(tiles.tileOf({RecordKind::Building, 3}));
    // The records reach from (10, 20) to (94, 60). The margin of 2 gives 8 and 18, and on the
    // exclusive side 94 + 1 + 2 = 97 and 60 + 1 + 2 = 63.
    EXPECT_EQ(tiles.extent(2), (TileArea{8, 18, 97, 63}));

    scan.buildings[0].setPresent(false);
    // The index is built again after the change, before the tile is read.
    tiles.rebuild(scan.buildings, scan.units);
    EXPECT_EQ(tiles.tile(10, 20).building.index, 1);  // both deleted: the last one
    EXPECT_FALSE(tiles.tile(10, 20).building.present);
    tiles.rebuild({}, {});
    // Without records there is nothing to measure, and a fixed area of 32 by 32 tiles is used, so
    // a view of an empty map still has a size.
    EXPECT_EQ(tiles.extent(2), (TileArea{0, 0, 32, 32}));
}

TEST(MapView, ZoomKeepsThePointUnderThePointer) {
    // The fields are scale, left, top, width and height, all but the scale in map pixels. Pointer
    // position (123, 77) is on tile (223 / 16, 127 / 16) = (13, 7), and has to stay there at the
    // other scales.
    const MapView view{16, 100, 50, 400, 300};
    for (const int scale : {1, 4, 15, 64}) {
        const MapView zoomed = view.zoomedAt(123, 77, scale);
        EXPECT_EQ(zoomed.scale, scale);
        EXPECT_EQ(zoomed.tileX(123), view.tileX(123)) << scale;
        EXPECT_EQ(zoomed.tileY(77), view.tileY(77)) << scale;
    }
    // A scale above the limit is cut down to it.
    EXPECT_EQ(view.zoomedAt(0, 0, 99).scale, MapView::MaxScale);
    const MapView fit = MapView::fitting({0, 0, 94, 61}, 800, 600);
    // 800 / 94 is about 8.5 and 600 / 61 about 9.8; the smaller one rounded down is the largest
    // whole scale at which both sides fit.
    EXPECT_EQ(fit.scale, 8);
    EXPECT_EQ(fit.tileX(0), -3);  // centred: 24 pixels to spare on the left, 56 above
    EXPECT_EQ(fit.tileX(24), 0);
    EXPECT_EQ(fit.tileY(56), 0);
    // The view starts at map pixel (-24, -56), which is tile (-3, -7), and ends at (776, 544),
    // which is (97, 68) at 8 pixels a tile.
    EXPECT_EQ(fit.tiles(), (TileArea{-3, -7, 97, 68}));
    // A view without width shows no tiles, even though its height is not zero.
    EXPECT_EQ((MapView{16, -17, 0, 0, 10}).tiles(), TileArea{});
}

std::unique_ptr<PictureFont> chineseFont() {
    auto font = PictureFont::loadChinese();
    // EXPECT is used because ASSERT cannot return from a function that has a result. The callers
    // therefore assert the pointer again before they use it.
    EXPECT_NE(font, nullptr) << "no font with Chinese characters on this system (Linux: fonts-noto-cjk)";
    return font;
}

int inkIn(const RgbaImage& image, PixelRect box, Rgb background) {
    int ink = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) ink += image.pixel(x, y) != background;
    // Counts pixels of a different colour, so the blended edges of a letter count too. The tests
    // compare with rough lower limits, since the shapes depend on the installed font.
    return ink;
}

TEST(PictureFont, DrawsChineseAndLatin) {
    const auto font = chineseFont();
    ASSERT_NE(font, nullptr);
    RgbaImage image(200, 40, White);
    const int end = font->draw(image, 4, 4, "基地 B12", 16, {0, 0, 0});
    EXPECT_GT(end, 4 + 3 * 16);
    // draw returns the x at which the text ends, and textWidth has to predict the same distance
    // without drawing.
    EXPECT_EQ(end, 4 + font->textWidth("基地 B12", 16));
    EXPECT_GT(inkIn(image, {4, 4, 32, 24}, White), 40);  // the two Chinese characters
    // Two pixels of slack for a letter that leans over its end; beyond that the image has to be
    // untouched.
    EXPECT_EQ(inkIn(image, {end + 2, 0, 200 - end - 2, 40}, White), 0);
    // The stray byte 0xFF and the character cut off at the end each become one replacement
    // character, and the valid z between them survives.
    EXPECT_EQ(decodeUtf8("a\xE5\x9F\xBA\xFFz\xE5"), (std::u32string{U'a', U'基', U'\uFFFD', U'z', U'\uFFFD'}));
}

// The map window draws a view of its own size and position; the exported picture the records'
// extent with title and legend. Where both show the same part of the map they agree.
TEST(MapPicture, WindowAndFileAgreePixelForPixel) {
    const auto font = chineseFont();
    ASSERT_NE(font, nullptr);
    const RecordScan scan = fixture();
    MapPicture picture(font.get());
    picture.setRecords(scan.buildings, scan.units);
    // The larger scale has letters on the buildings and the smaller one has none, so both ways of
    // drawing are compared.
    for (const int scale : {16, 5}) {
        MapPictureOptions fileOptions;
        fileOptions.legend = true;
        fileOptions.title = "M05.edt";
        const MapView fileView = MapView::ofArea(picture.tiles().extent(2), scale);
        const RgbaImage file = picture.render(fileView, fileOptions);
        const MapPictureLayout fileLayout = picture.layout(fileView, fileOptions);

        // The shift of 40 and 23 pixels makes the window start in the middle of a tile, and its
        // left part lies outside the file's view. Drawing that depended on the view's corner would
        // show up as a difference.
        const MapView windowView{scale, fileView.left - 40, fileView.top + 23, 333, 211};
        const RgbaImage window = picture.render(windowView, {});
        const MapPictureLayout windowLayout = picture.layout(windowView, {});
        ASSERT_EQ(window.width(), MapPicture::RulerWidth + 333);
        ASSERT_EQ(window.height(), MapPicture::RulerHeight + 211);

        int compared = 0;
        for (int py = 0; py < windowView.height; ++py)
            for (int px = 0; px < windowView.width; ++px) {
                // Turns a window pixel into a pixel of the file's map: column 40 of the window is
                // column 0 of the file, and row 0 is row 23.
                const int fx = windowView.left + px - fileView.left;
                const int fy = windowView.top + py - fileView.top;
                if (fx < 0 || fy < 0 || fx >= fileView.width || fy >= fileView.height) continue;
                // Both images have rulers and the file has a title above them as well, so each
                // pixel is found through the map position in its own layout.
                ASSERT_EQ(window.pixel(windowLayout.map.x + px, windowLayout.map.y + py),
                          file.pixel(fileLayout.map.x + fx, fileLayout.map.y + fy))
                    << "scale " << scale << ", map pixel " << fx << "," << fy;
                ++compared;
            }
        // Guards against views that barely overlap. At scale 5 the file's map is 85 by 35 pixels,
        // of which 85 * 12 = 1020 are compared, above the limit of 500.
        EXPECT_GT(compared, 100 * scale) << scale;
        // The file has its title line and legend, the window has neither.
        EXPECT_GT(inkIn(file, fileLayout.title, {250, 250, 247}), 50) << scale;
        EXPECT_GT(inkIn(file, fileLayout.legend, {250, 250, 247}), 2000) << scale;
        EXPECT_EQ(windowLayout.title.height + windowLayout.legend.height, 0);
    }
    // Letters from 12 pixels a tile: white in the player's base.
    const RgbaImage large = picture.render(MapView::ofArea({2, 3, 3, 4}, 16), {});
    // The view holds just the base's tile, and the box lies inside its square, so pixels that are
    // not the player's blue belong to the letter.
    EXPECT_GT(inkIn(large, {MapPicture::RulerWidth + 3, MapPicture::RulerHeight + 3, 10, 10}, Player), 5);
}

// ---- torvane-cli map-picture ---------------------------------------------------------------

struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Rgb at(int x, int y) const {
        // Four bytes a pixel, row by row. The alpha byte is skipped, since the colours are
        // compared as Rgb.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

Png decode(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = TempFolder::read(path);
    Png png;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, which the size of the copy below
    // relies on.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &png.width, &png.height, &channels, 4);
    // A picture that cannot be decoded comes back with no pixels. The tests assert the sizes
    // before calling `at`, which would otherwise read an empty vector.
    if (pixels == nullptr) return png;
    png.rgba.assign(pixels, pixels + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 4);
    stbi_image_free(pixels);
    return png;
}

TEST(MapPictureCli, PngWithTheOwnersColoursAtTheirTiles) {
    TempFolder folder;
    const std::string map = test::utf8Path(folder.write("m.edt", MapBuilder()
                                                                     .placedBuilding(100, 0, 40, 22)
                                                                     .placedBuilding(27, 1, 50, 30)
                                                                     .placedUnit(7, 2, pixelOf(45), pixelOf(25))
                                                                     .endMarker()
                                                                     .bytes()));
    for (const int scale : {16, 6}) {
        const std::string out = test::utf8Path(folder / ("m" + std::to_string(scale) + ".png"));
        const test::ProgramRun r =
            test::cliProgram({"map-picture", map, "-o", out, "--scale", std::to_string(scale), "--json"}, folder);
        ASSERT_EQ(r.exit, 0) << r.err;
        const Json j = Json::parse(r.out);
        // The corners are inclusive here: 50 + 2 = 52 and 30 + 2 = 32. That makes 52 - 38 + 1 = 15
        // tiles across, the number used for the width below.
        EXPECT_EQ(j["tiles"], Json::parse(R"({"left":38,"top":20,"right":52,"bottom":32})"));
        EXPECT_TRUE(j["notes"].empty()) << j["notes"];  // a font was found
        const Png png = decode(folder / ("m" + std::to_string(scale) + ".png"));
        ASSERT_EQ(png.width, j["width"]) << scale;
        ASSERT_EQ(png.height, j["height"]) << scale;
        const int mapX = j["map-area"]["x"], mapY = j["map-area"]["y"];
        EXPECT_EQ(j["map-area"]["width"], 15 * scale);
        // Tile (38, 20) is the first one drawn, so it is subtracted before scaling, and the map's
        // own position skips the title and the ruler.
        const auto tile = [&](int x, int y, int dx, int dy) { return png.at(mapX + (x - 38) * scale + dx, mapY + (y - 20) * scale + dy); };
        const int c = scale / 2;
        // At scale 16 this samples 4 pixels from the tile's left side to miss the letter. At scale
        // 6 there are no letters and the middle, pixel 3, is used.
        const int beside = scale >= 12 ? 4 : c;  // beside the letter in the middle
        expectColour(tile(40, 22, scale / 4, scale / 4), Player, "the player's base");
        expectColour(tile(50, 30, beside, c), Computer, "the computer's ion cannon");
        expectColour(tile(45, 25, beside, c), Neutral, "the neutral unit");
        expectColour(tile(44, 25, c, c), Ground, "an empty tile");
    }
}

TEST(MapPictureCli, LanguageChangesTheLegendOnly) {
    TempFolder folder;
    const std::string map = test::utf8Path(folder.write("m.edt", MapBuilder().placedBuilding(100, 0, 4, 4).endMarker().bytes()));
    const auto zh = folder / "zh.png";
    const auto en = folder / "en.png";
    ASSERT_EQ(test::cli({"map-picture", map, "-o", test::utf8Path(zh)}).exit, 0);
    const test::CliRun r = test::cli({"map-picture", map, "-o", test::utf8Path(en), "--lang", "en", "--json"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const Json j = Json::parse(r.out);
    const Png a = decode(zh), b = decode(en);
    ASSERT_GT(a.width, 0);
    ASSERT_GT(b.width, 0);
    // The images have to differ somewhere, or the comparison below would also pass if the language
    // were ignored.
    EXPECT_NE(a.rgba, b.rgba);
    const int mapY = j["map-area"]["y"];
    // Compares the map's rows from the left edge of the image, so the ruler beside the map is
    // included. The map's position comes from the English run and is used for both pictures.
    for (int y = mapY; y < mapY + static_cast<int>(j["map-area"]["height"]); ++y)
        for (int x = 0; x < static_cast<int>(j["map-area"]["width"]) + static_cast<int>(j["map-area"]["x"]); ++x)
            ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
}

TEST(MapPictureCli, RefusalsWriteNothing) {
    TempFolder folder;
    // Records in opposite corners make the extent the whole grid. At scale 64 that is 256 * 64 =
    // 16384 pixels a side, so a scale that is itself allowed is still refused for this map.
    const std::string map = test::utf8Path(folder.write("m.edt", MapBuilder().placedBuilding(100, 0, 0, 0).placedBuilding(100, 1, 255, 255).endMarker().bytes()));
    const std::string junk = test::utf8Path(folder.write("junk.edt", std::vector<std::uint8_t>(600, 'x')));
    const std::string small = test::utf8Path(folder.write("small.edt", MapBuilder().placedBuilding(100, 0, 0, 0).endMarker().bytes()));
    const std::string out = test::utf8Path(folder / "out.png");
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* says;
    };
    // Exit 2 marks faults in the command line, including a picture that would be too large, and
    // exit 1 a map that cannot be read or an output that cannot be written.
    const Case cases[] = {
        {{"map-picture", map}, 2, "needs -o OUT.png"},
        {{"map-picture", map, map, "-o", out}, 2, "takes one FILE"},
        {{"map-picture", map, "-o", out, "--scale", "0"}, 2, "--scale takes"},
        {{"map-picture", map, "-o", out, "--scale", "65"}, 2, "--scale takes"},
        {{"map-picture", map, "-o", out, "--scale=x"}, 2, "--scale takes"},
        {{"map-picture", map, "-o", out, "--scale", "64"}, 2, "more than 8192 a side"},
        {{"map-picture", junk, "-o", out}, 1, "not a map"},
        {{"map-picture", small, "-o", test::utf8Path(folder / "no-such-folder" / "out.png")}, 1, "torvane-cli: "},
    };
    for (const Case& c : cases) {
        const test::CliRun r = test::cli(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args.back() << "\n" << r.err;
        EXPECT_TRUE(test::has(r.err, c.says)) << c.args.back() << "\n" << r.err;
    }
    // The three maps written above and nothing else, so no refused run left a picture or a partial
    // file behind.
    EXPECT_EQ(folder.entries().size(), 3u);
}

}  // namespace
}  // namespace torvane
