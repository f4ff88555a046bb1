/*
 * Draws a map's scanned records as a PNG file and reports where it was saved, how large it is and
 * which tiles it shows. The records go into a MapPicture, which yields a view (scale and tiles),
 * then a layout (pixel sizes), then the pixels for the encoder. Layout and rendering must get the
 * same view and options, or the size checked and reported would not be that of the saved picture.
 * Bad arguments and an oversized picture are refused before the output file is touched.
 */
#include "MapPictureCommand.h"

#include "CodeNames.h"
#include "CommandFiles.h"
#include "Utf8Path.h"
#include "common/PictureFont.h"
#include "common/PngEncoder.h"
#include "common/WholeFile.h"
#include "maps/MapFileLimits.h"
#include "maps/MapPicture.h"
#include "maps/RecordScan.h"

namespace torvane::cli {
namespace {

// The help text and its default of 16 are written by hand, so a change here needs one there too.
constexpr int DefaultScale = 16;

// Without --scale the default applies. A given value must parse as a whole number and lie within
// MapView's limits, both ends included; the parse result is tested first because the comparisons
// read it. A value out of range is refused, not brought down to the limit as map-set does with its
// numbers.
int readScale(const CommandLine& line) {
    const auto it = line.named.find("scale");
    if (it == line.named.end()) return DefaultScale;
    const auto n = parseWholeNumber(it->second);
    if (!n || *n < MapView::MinScale || *n > MapView::MaxScale)
        throw usageError("--scale takes a whole number of pixels a tile, " + std::to_string(MapView::MinScale) + " to " +
                         std::to_string(MapView::MaxScale) + ", not \"" + it->second + "\"");
    return static_cast<int>(*n);
}

}  // namespace

std::string_view MapPictureCommand::summary() const { return "draw a map's buildings, turrets and units as a PNG picture"; }

std::string_view MapPictureCommand::help() const {
    return R"(Draws a picture of a map to share: the tiles its records cover (with a margin of 2 tiles)
with the tile grid, a darker line every 8 tiles and the tile numbers along the edges; every
building, turret and unit at its tile (units at the tile of their pixel position) in its
owner's colour (player blue, computer green, neutral grey, any other owner red) and its
kind's shape (building square, turret diamond, unit dot) with a letter for its code; a mark
on tiles where several buildings stand; the map's file name above and the legend below. The
map window's picture is the same drawing: at the same scale their pixels agree. The legend
and the title are in the language of the run (--lang zh|en); the letters are the same in
both. Text needs a font with Chinese characters (Linux: fonts-noto-cjk; Windows: Microsoft
YaHei or SimSun); without one the picture has no text, and a note says so.

FILE must be a map of at least 380 bytes; it is only read.
  -o OUT.png   where the picture goes (replaced whole, or left as it was when writing fails)
  --scale N    pixels a tile, 1 to 64 (default 16); a picture may be at most 8192 pixels a side
)";
}

int MapPictureCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() != 1) throw usageError("map-picture takes one FILE");
    // There is no default output name, so a missing -o ends the run before the map is read.
    if (!line.output) throw usageError("map-picture needs -o OUT.png");
    const int scale = readScale(line);
    const std::string& file = line.words.front();
    const std::string& output = *line.output;
    const EdtImage image = readMap(name(), file, MapFileLimits::BuildingUnitEditor, true);
    const RecordScan scan = RecordScan::run(image.bytes());

    // The picture gets only a raw pointer to the font, so this owner must be declared before it
    // and live until rendering is done. A missing font is no error: the pointer is null, a note is
    // added and the run goes on.
    const std::unique_ptr<PictureFont> font = PictureFont::loadChinese();
    if (!font) answer.note("no font with Chinese characters found (Linux: install fonts-noto-cjk): the picture has no text");
    MapPicture picture(font.get());
    // The records have to be set before exportView, since the tiles to show depend on them.
    picture.setRecords(scan.buildings, scan.units);
    const MapView view = picture.exportView(scale);
    const TileArea area = view.tiles();
    MapPictureOptions options;
    options.legend = true;
    // Only the last part of the path becomes the title: maps/M05.edt gives M05.edt.
    options.title = utf8FromPath(pathFromUtf8(file).filename());
    // The picture's texts reach this function in Chinese. In any other language setting no
    // translator is set and they stay as they are.
    if (CodeNames::language() == InterfaceLanguage::English)
        options.translate = [](std::string_view chinese) { return std::string(CodeNames::english(chinese)); };
    // The layout gives the full size before any pixel is drawn, so a picture too large on either
    // side is refused early. At --scale 64, a map area of 128 tiles takes 128 x 64 = 8192 pixels,
    // the whole limit named in the help, before anything is placed around it.
    const MapPictureLayout layout = picture.layout(view, options);
    constexpr int Largest = MapPicture::LargestExportSide;
    if (layout.width > Largest || layout.height > Largest)
        throw usageError("the picture would be " + std::to_string(layout.width) + " x " + std::to_string(layout.height) +
                         " pixels, more than " + std::to_string(Largest) + " a side: take a smaller --scale");

    const std::vector<std::uint8_t> png = encodePng(picture.render(view, options));
    const auto path = pathFromUtf8(output);
    const FileStatus saved = WholeFile::writeSafely(path, png);
    // Throwing here comes before any answer is begun, so "written" is reported only for a file
    // that was saved.
    if (!saved.ok()) throw fileError(name(), path, saved, {}, true);

    if (answer.json()) {
        JsonWriter& json = answer.begin();
        json.key("file").value(file);
        json.key("output").value(output);
        json.key("written").value(true);
        json.key("size").number(png.size());
        json.key("width").number(layout.width);
        json.key("height").number(layout.height);
        json.key("scale").number(scale);
        json.key("tiles").beginObject();
        json.key("left").number(area.left);
        json.key("top").number(area.top);
        // right and bottom lie one past the last tile, so 1 is taken off to name the last tile
        // shown: left 0 and right 20 are reported as 0 to 19.
        json.key("right").number(area.right - 1);
        json.key("bottom").number(area.bottom - 1);
        json.endObject();
        json.key("map-area").beginObject();  // where the tiles are drawn in the picture
        json.key("x").number(layout.map.x);
        json.key("y").number(layout.map.y);
        json.key("width").number(layout.map.width);
        json.key("height").number(layout.map.height);
        json.endObject();
        return answer.end();
    }
    answer.out() << "saved " << output << " (" << layout.width << " x " << layout.height << " pixels, " << png.size()
                 << " bytes): tiles x " << area.left << "-" << area.right - 1 << ", y " << area.top << "-"
                 << area.bottom - 1 << " at " << scale << " pixels a tile\n";
    return ExitOk;
}

}  // namespace torvane::cli
