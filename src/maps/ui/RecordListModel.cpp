/*
 * Presents building or unit records to a list view by reading RecordLists afresh on each request,
 * with kind_ choosing the list. Paint requests reach line through data; append, toggleDeleted and
 * writeCell change a record and notify the view. Apart from data, the methods use a row unchecked,
 * so callers must pass one below rowCount().
 */
#include "maps/ui/RecordListModel.h"

#include "maps/RecordListText.h"
#include "maps/RecordLists.h"
#include "maps/UnitNameTable.h"
#include "ui/InterfaceTranslation.h"

namespace torvane {

namespace {

std::size_t at(int row) { return static_cast<std::size_t>(row); }

}  // namespace

RecordListModel::RecordListModel(RecordLists& records, RecordKind kind, QObject* parent)
    : QAbstractListModel(parent), records_(records), kind_(kind) {}

// A flat list has no children, so a valid parent gets 0, as Qt's model rules ask.
int RecordListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(kind_ == RecordKind::Building ? records_.buildings.size() : records_.units.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return line(index.row());
}

// RecordListText's line, each name in the interface language.
QString RecordListModel::line(int row) const {
    const bool building = kind_ == RecordKind::Building;
    const int owner = building ? records_.buildings[at(row)].owner() : records_.units[at(row)].owner();
    const int code = building ? records_.buildings[at(row)].code() : records_.units[at(row)].code();
    // A deleted record in row 4 reads as the deleted mark, the owner, the code name and 5, since
    // the shown number starts at 1.
    QString text = present(row) ? QString() : coreText(UnitNameTable::deletedMark());
    text += coreText(UnitNameTable::ownerName(owner));
    text += coreText(building ? RecordListText::buildingCodeName(code) : RecordListText::unitCodeName(code));
    text += QString::number(row + 1);
    return text;
}

// TileXCell is the index of a unit's last cell, hence the + 1 for a count.
int RecordListModel::cellCount() const {
    return static_cast<int>(kind_ == RecordKind::Building ? BuildingRecord::Size : RecordLists::TileXCell + 1);
}

int RecordListModel::cellValue(int row, std::size_t cell) const {
    if (kind_ == RecordKind::Building) return records_.buildings[at(row)].byte(cell);
    const UnitRecord& unit = records_.units[at(row)];
    // The tile cells are not byte indexes, so they are answered before byte() is reached.
    if (cell == RecordLists::TileYCell) return unit.tileY();
    if (cell == RecordLists::TileXCell) return unit.tileX();
    return unit.byte(cell);
}

bool RecordListModel::present(int row) const {
    return kind_ == RecordKind::Building ? records_.buildings[at(row)].present() : records_.units[at(row)].present();
}

int RecordListModel::append(std::uint8_t code) {
    const int row = rowCount();
    // Qt wants this call before the records grow. With 3 records the new row is 3.
    beginInsertRows(QModelIndex(), row, row);
    if (kind_ == RecordKind::Building)
        records_.addBuilding(code);
    else
        records_.addUnit(code);
    endInsertRows();
    return row;
}

void RecordListModel::toggleDeleted(int row) {
    if (kind_ == RecordKind::Building)
        RecordLists::toggleDeleted(records_.buildings[at(row)]);
    else
        RecordLists::toggleDeleted(records_.units[at(row)]);
    lineChanged(row);
}

void RecordListModel::writeCell(int row, std::size_t cell, std::uint8_t value) {
    // Comparing the line before and after spares the list a repaint when the written cell does not
    // appear in it.
    const QString before = line(row);
    if (kind_ == RecordKind::Building)
        RecordLists::writeCell(records_.buildings[at(row)], cell, value);
    else
        RecordLists::writeCell(records_.units[at(row)], cell, value);
    if (line(row) != before) lineChanged(row);
}

void RecordListModel::lineChanged(int row) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

}  // namespace torvane
