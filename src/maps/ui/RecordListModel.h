#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>

namespace torvane {

// A list of map records shown one line per record. It holds no lines of its own: the line of
// a row is asked for when the view paints it, so a map with hundreds of thousands of records
// lists at once and a changed record only repaints its row.
class RecordListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using LineOf = std::function<QString(int row)>;

    explicit RecordListModel(LineOf lineOf, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The records behind the list were replaced; the list now has `rows` lines.
    void reset(int rows);
    // One record was appended behind the list.
    void appendRow();
    // The record of `row` changed; its line is built anew.
    void refreshRow(int row);

private:
    LineOf lineOf_;
    int rows_ = 0;
};

}  // namespace torvane
