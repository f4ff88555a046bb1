#pragma once

#include "maps/RecordScan.h"

#include <QAbstractListModel>

#include <cstddef>
#include <cstdint>

namespace torvane {

class RecordLists;

// One list of an open map's records (its buildings or its units), one line per record, bound
// to the records themselves. It holds no lines of its own: the line of a row is built when the
// view paints it, so a map with hundreds of thousands of records lists at once and a changed
// record only repaints its row. The edits of a record page go through it, so that the list
// always hears of them.
class RecordListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    RecordListModel(RecordLists& records, RecordKind kind, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    RecordKind kind() const { return kind_; }
    // The record's cells as its page shows them: its bytes, and after a unit's bytes its two
    // map tiles (RecordLists::TileYCell, TileXCell).
    int cellCount() const;
    int cellValue(int row, std::size_t cell) const;
    bool present(int row) const;

    // A new record of `code` at the end of the list; returns its row.
    int append(std::uint8_t code);
    // Marks the record deleted, or restores it.
    void toggleDeleted(int row);
    // Writes one cell of the record (RecordLists::writeCell).
    void writeCell(int row, std::size_t cell, std::uint8_t value);

    // Around replacing the records wholesale (an open): the list lets go of its rows first, and
    // takes the new ones after.
    void beginReload() { beginResetModel(); }
    void endReload() { endResetModel(); }

private:
    QString line(int row) const;
    void lineChanged(int row);

    RecordLists& records_;
    RecordKind kind_;
};

}  // namespace torvane
