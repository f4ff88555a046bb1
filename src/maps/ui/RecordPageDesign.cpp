/*
 * Constant data that makes one page class serve for both buildings and units: each design names
 * the controls and says which record cells are visible, where they stand, which help lines follow
 * and which type codes can be chosen. The designs hold spans over the tables here, and the two
 * functions at the end hand out references to them. The Chinese strings are only marked for
 * translation, in the context "RecordPage", so whoever displays one has to look it up in that same
 * context.
 */
#include "maps/ui/RecordPageDesign.h"

#include "maps/RecordLists.h"
#include "maps/UnitNameTable.h"

#include <array>

#include <QCoreApplication>

namespace torvane {

namespace {

// The visible building cells with their place in the grid, in the order of their headings
// Label1(0)-Label1(16).
constexpr std::array<CellPlace, 17> kBuildingCells{{
    {4, 0, 0, QT_TRANSLATE_NOOP("RecordPage", "建筑代码")},
    {8, 0, 1, QT_TRANSLATE_NOOP("RecordPage", "级数")},
    {12, 1, 0, QT_TRANSLATE_NOOP("RecordPage", "单位一")},
    {16, 1, 1, QT_TRANSLATE_NOOP("RecordPage", "单位二")},
    {20, 1, 2, QT_TRANSLATE_NOOP("RecordPage", "单位三")},
    {24, 1, 3, QT_TRANSLATE_NOOP("RecordPage", "单位四")},
    {28, 1, 4, QT_TRANSLATE_NOOP("RecordPage", "单位五")},
    {32, 2, 0, QT_TRANSLATE_NOOP("RecordPage", "单位一升级数")},
    {36, 2, 1, QT_TRANSLATE_NOOP("RecordPage", "单位二升级数")},
    {40, 2, 2, QT_TRANSLATE_NOOP("RecordPage", "单位三升级数")},
    {44, 2, 3, QT_TRANSLATE_NOOP("RecordPage", "单位四升级数")},
    {48, 2, 4, QT_TRANSLATE_NOOP("RecordPage", "单位五升级数")},
    {56, 0, 2, QT_TRANSLATE_NOOP("RecordPage", "建筑所属")},
    {60, 0, 3, QT_TRANSLATE_NOOP("RecordPage", "卫星防御")},
    {64, 0, 4, QT_TRANSLATE_NOOP("RecordPage", "x坐标")},
    {68, 0, 5, QT_TRANSLATE_NOOP("RecordPage", "y坐标")},
    {72, 0, 6, QT_TRANSLATE_NOOP("RecordPage", "生命值")},
}};

// The visible unit cells, headings Label1(17)-Label1(20). Cells 20 and 21 show map tiles.
constexpr std::array<CellPlace, 4> kUnitCells{{
    {4, 0, 0, QT_TRANSLATE_NOOP("RecordPage", "单位代码")},
    {8, 0, 1, QT_TRANSLATE_NOOP("RecordPage", "单位所属")},
    {static_cast<int>(RecordLists::TileXCell), 0, 2, QT_TRANSLATE_NOOP("RecordPage", "X坐标")},
    {static_cast<int>(RecordLists::TileYCell), 0, 3, QT_TRANSLATE_NOOP("RecordPage", "Y坐标")},
}};

// The array size is written out by hand: one string too many does not compile, but one too few
// leaves a null pointer at the end of the list.
constexpr std::array<const char*, 3> kBuildingHelp{QT_TRANSLATE_NOOP("RecordPage", "建筑或单位所属:己方0;电脑1;中立2."), QT_TRANSLATE_NOOP("RecordPage", "卫星防御:关闭0:开启1. "),
                                                   QT_TRANSLATE_NOOP("RecordPage", "建筑物生命值:一般不超过100")};
// The unit page's only help line sits right under its single row of cells.
constexpr std::array<const char*, 1> kUnitHelp{QT_TRANSLATE_NOOP("RecordPage", "建筑或单位所属:己方0;电脑1;中立2.")};

// The type choosers: buildings 100-108 then turrets 25-29; tanks 1-15 then special units 40-46.
const RecordPageDesign kBuildingPage{RecordKind::Building, QT_TRANSLATE_NOOP("RecordPage", "建筑(点击要修改的数值修改)"), "Frame1", "List1", "Cbo1",
                                     "Command3", "Command4", "Command7", "SBud", true, kBuildingCells, 0,
                                     kBuildingHelp, 2400, UnitNameTable::BuildingCodes};
// The headings of both pages share one numbering. The building table has 17 cells, so the unit
// headings start at Label1(17) and its four cells end at Label1(20); another building cell would
// move them all up by one. The help starts at 990 twips, 66 pixels at 96 dots per inch, instead of
// 2400 (160 pixels), because the unit cells fill one grid row and the building cells three.
const RecordPageDesign kUnitPage{RecordKind::Unit, QT_TRANSLATE_NOOP("RecordPage", "单位(点击要修改的数值修改)"), "Frame2", "List2", "Cbo2",
                                 "Command5", "Command6", "Command8", "SUni", false, kUnitCells,
                                 static_cast<int>(kBuildingCells.size()), kUnitHelp, 990, UnitNameTable::UnitCodes};

}  // namespace

// The design and the tables behind its cells and help spans live until the program ends, so a
// caller may keep the reference.
const RecordPageDesign& buildingPageDesign() { return kBuildingPage; }
const RecordPageDesign& unitPageDesign() { return kUnitPage; }

}  // namespace torvane
