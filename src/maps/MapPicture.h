#pragma once

#include "common/PictureFont.h"
#include "common/RgbaImage.h"
#include "maps/BuildingRecord.h"
#include "maps/MapView.h"
#include "maps/RecordRef.h"
#include "maps/TileIndex.h"
#include "maps/UnitRecord.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace torvane {

// What a picture of the map holds besides the map itself.
struct MapPictureOptions {
    bool rulers = true;   // the tile numbers along the top and left edges
    bool legend = false;  // the legend below the map
    std::string title;    // a title line above (the map's file name); none when empty
    std::span<const RecordRef> highlighted;  // records ringed as selected
    // The text of the legend in the language wanted: the translation of a Chinese text of the
    // core (context "Core"); the Chinese itself when empty.
    std::function<std::string(std::string_view)> translate;
};

// Where the parts of a picture go (pixels of the picture); a part left out has no size.
struct MapPictureLayout {
    int width = 0;
    int height = 0;
    PixelRect title;
    PixelRect topRuler;   // x tile numbers
    PixelRect leftRuler;  // y tile numbers
    PixelRect map;        // the view's map area: view.width x view.height
    PixelRect legend;
};

// Draws pictures of a map's buildings, turrets and units into an RgbaImage: the map window's
// view and the exported PNG are the same drawing, so at the same scale and position their
// pixels agree. The map area shows the tile grid 0-255 (a line at every tile from 6 pixels a
// tile, a darker one every 8 tiles), every record at its tile in its owner's colour and its
// kind's shape with a letter per code (from 12 pixels a tile; MapSymbols), records marked
// deleted hollow, a mark on tiles with several buildings, rings on the highlighted records.
// Texts need a font; without one the picture has no text, no title and no legend.
//
// setRecords() takes the records once per change of them (TileIndex); drawing then costs the
// view's tiles, not the map's records.
class MapPicture {
public:
    static constexpr int RulerWidth = 28;   // the left ruler
    static constexpr int RulerHeight = 16;  // the top ruler
    // The picture to share (map-picture, the map window's export): the tiles the records cover
    // with this many tiles around them, with rulers, title and legend, at most this big a side.
    static constexpr int ExportMargin = 2;
    static constexpr int LargestExportSide = 8192;

    explicit MapPicture(const PictureFont* font);

    void setRecords(std::span<const BuildingRecord> buildings, std::span<const UnitRecord> units);
    const TileIndex& tiles() const { return tiles_; }
    // The view of the picture to share at a scale: the records' extent with ExportMargin.
    MapView exportView(int scale) const { return MapView::ofArea(tiles_.extent(ExportMargin), scale); }

    MapPictureLayout layout(const MapView& view, const MapPictureOptions& options) const;
    // Draws the picture into `image`, which becomes layout().width x height (its room reused).
    void render(const MapView& view, const MapPictureOptions& options, RgbaImage& image) const;
    RgbaImage render(const MapView& view, const MapPictureOptions& options) const;

private:
    void drawMap(RgbaImage& image, const MapView& view, PixelRect area, std::span<const RecordRef> highlighted) const;
    void drawRulers(RgbaImage& image, const MapView& view, const MapPictureLayout& layout) const;
    void drawLegend(RgbaImage& image, const MapPictureLayout& layout, const MapPictureOptions& options) const;

    const PictureFont* font_;
    TileIndex tiles_;
};

}  // namespace torvane
