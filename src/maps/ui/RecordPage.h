#pragma once

#include <QGroupBox>

#include <cstdint>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QListView;
class QPushButton;

namespace torvane {

class RecordLists;
class RecordListModel;
struct RecordPageDesign;

// One page of the building and unit editor, for buildings or for units: the list of the
// records, a type chooser with Add, Delete (which marks a record deleted or restores it), the
// locate button, help lines, and the cells of the selected record under their headings. Every
// byte of a record has a cell; those without a place in the page's grid exist but stay hidden.
// Made larger than its design size, the page gives the room to its list: the cells and the
// help lines keep their distance from the right edge, the buttons theirs from the bottom.
class RecordPage final : public QGroupBox {
    Q_OBJECT
public:
    RecordPage(const RecordPageDesign& design, RecordLists& records, QWidget* parent);
    ~RecordPage() override;

    RecordListModel& model() const { return *model_; }
    int selectedRow() const;
    // Selects the record of `row` and shows it; selecting the selected one shows it anew.
    void selectRow(int row);
    // After an open: the first record, or no values at all when the list is empty.
    void showFirstRecord();
    // Add and Delete work only while a map is open.
    void setEditable(bool editable);

    // Add: a record of the chosen type at the end of the list, selected.
    void addRecord();
    // Delete: the selected record is marked deleted, or restored.
    void toggleDeleted();
    // Writes `value` into a cell of the selected record; the cells show the record anew.
    void writeCell(int cell, std::uint8_t value);

    // Where a cell stands, in the coordinates of the page's parent, and what it shows.
    QRect cellPlace(int cell) const;
    QString cellText(int cell) const;
    // Lays the page out at its size now, also while it is hidden (Qt lays out a hidden
    // widget only once it is shown).
    void layOutNow();

signals:
    // A cell was clicked while the list has records.
    void cellClicked(int cell);
    // The page itself or a heading was clicked.
    void backgroundClicked();
    // A record was selected (or selected again) and its cells show it.
    void recordShown();
    // The records were changed.
    void edited();
    void locateClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QBoxLayout* buildListColumn(const RecordPageDesign& design, RecordLists& records);
    QGridLayout* buildCells(const RecordPageDesign& design);
    QGridLayout* buildSide(const RecordPageDesign& design);
    void showRecord(int row);
    void showCells(int row);

    std::vector<std::uint8_t> codes_;  // the chooser's items
    RecordListModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* locateButton_ = nullptr;
    std::vector<QLabel*> cells_;
};

}  // namespace torvane
