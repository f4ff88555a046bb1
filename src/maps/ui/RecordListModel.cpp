#include "maps/ui/RecordListModel.h"

#include <utility>

namespace torvane {

RecordListModel::RecordListModel(LineOf lineOf, QObject* parent)
    : QAbstractListModel(parent), lineOf_(std::move(lineOf)) {}

int RecordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
    return lineOf_(index.row());
}

void RecordListModel::reset(int rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void RecordListModel::appendRow() {
    beginInsertRows(QModelIndex(), rows_, rows_);
    ++rows_;
    endInsertRows();
}

void RecordListModel::refreshRow(int row) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

}  // namespace torvane
