#include "EditorSiteStock.h"

namespace torvane::standin {
namespace {

// The game's own addresses, written out here rather than taken from the editors' tables, so
// that a wrong address in a table shows as a wrong value in a test against the stand-in.
constexpr StockByte kStock[] = {
    // Air-support fire types, base edition: carpet bomber, bomber (two), meteors (two),
    // chrysanthemum bomber.
    {0x45AB7E, 18}, {0x45AD7C, 26}, {0x45ADFB, 26}, {0x45ACD8, 24}, {0x45AC73, 25}, {0x45AA82, 17},
    // The same, WarManiac edition.
    {0x4582DE, 18}, {0x4584DC, 26}, {0x45855B, 26}, {0x458438, 24}, {0x4583D3, 25}, {0x4581E2, 17},
    // Unit and turret fire types, base edition.
    {0x46A861, 3},  {0x46A936, 4},  {0x46ADDA, 8},  {0x46AE63, 8},  {0x46AEFA, 9},  {0x46AB8C, 6},
    {0x46AC6E, 6},  {0x46AD40, 6},  {0x46AF78, 27}, {0x46AFF0, 28}, {0x46B102, 33}, {0x46B191, 29},
    {0x46B47A, 34}, {0x46B52D, 30}, {0x46B570, 31}, {0x46B5CC, 3},  {0x46B689, 11}, {0x46B6F0, 28},
    {0x46B74B, 2},  {0x46210E, 19}, {0x46216E, 20}, {0x4621CE, 21}, {0x40970E, 10},
    // Troop ship: tanks of every kind, then special units.
    {0x45AE74, 1},  {0x45AEB5, 2},  {0x45AEBF, 3},  {0x45AECC, 4},  {0x45AEDE, 5},  {0x45AEEB, 6},
    {0x45AEF8, 7},  {0x45AF0D, 8},  {0x45AF15, 9},  {0x45AF1D, 10}, {0x45AF25, 11}, {0x45AF44, 12},
    {0x45AF51, 13}, {0x45AF5E, 14}, {0x45AF70, 15}, {0x45AF92, 40}, {0x45AF9F, 41}, {0x45AFAC, 43},
    {0x45AFCE, 45},
};

}  // namespace

std::span<const StockByte> editorSiteStock() { return kStock; }

}  // namespace torvane::standin
