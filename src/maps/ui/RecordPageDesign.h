#pragma once

#include "maps/RecordScan.h"

#include <cstdint>
#include <span>

namespace torvane {

// A cell shown on a record page: which cell of the record (RecordListModel::cellValue), its
// row and column in the page's grid, and the heading above it.
struct CellPlace {
    int cell;
    int row;
    int column;
    const char* heading;
};

// What tells the building page from the unit page: its controls' names, the cells it shows
// and where, its help lines and the codes its type chooser offers.
struct RecordPageDesign {
    RecordKind kind;
    const char* title;
    const char* frameName;
    const char* listName;
    const char* chooserName;
    const char* addName;
    const char* deleteName;
    const char* locateName;
    const char* cellName;  // the cells are cellName(0), cellName(1), ...
    bool cellTips;         // whether a cell's tooltip names its byte
    std::span<const CellPlace> cells;
    int firstHeading;      // the headings are Label1(firstHeading), Label1(firstHeading + 1), ...
    std::span<const char* const> help;
    int helpTop;           // twips from the top of the page
    std::span<const std::uint8_t> codes;  // the type chooser's items, in their order
};

const RecordPageDesign& buildingPageDesign();
const RecordPageDesign& unitPageDesign();

}  // namespace torvane
