/*
 * Lays out a page for the records of one kind: a list with its buttons, a grid of value cells and
 * some help lines, placed from a RecordPageDesign. The list's current line drives the page: a
 * change of it leads to showRecord, which fills the cells and emits recordShown. Changes go
 * through the RecordListModel, so list and cells stay in step, and the edited signal announces
 * them. A click on a cell is only reported by signal; a new value comes in through writeCell.
 */
#include "maps/ui/RecordPage.h"

#include "ui/InterfaceTranslation.h"

#include "maps/UnitNameTable.h"
#include "maps/ui/RecordListModel.h"
#include "maps/ui/RecordPageDesign.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <algorithm>

namespace torvane {

namespace {

// The page's design in twips, relative to the page: the list and its buttons on the left, the
// grid of cells from kCellsLeft, the locate button in the bottom right corner.
constexpr int kPageWidth = 11760;
constexpr int kPageHeight = 3480;
// Tops and lefts are positions on the page, while the layouts need gaps, so the code below
// subtracts. The list ends at 330 + 2190 = 2520 and the chooser starts at 2610, which leaves a gap
// of 90 twips.
constexpr int kListLeft = 150;
constexpr int kListTop = 330;
constexpr int kListWidth = 3000;
constexpr int kListHeight = 2190;
constexpr int kChooserTop = 2610;  // the chooser and Add
constexpr int kChooserWidth = 1950;
constexpr int kAddLeft = 2190;
constexpr int kAddWidth = 960;
constexpr int kDeleteTop = 3030;
constexpr int kButtonHeight = 360;
constexpr int kCellsLeft = 3330;
constexpr int kCellsTop = 300;  // the top of the first row's headings
constexpr int kCellStep = 1170;
constexpr int kCellWidth = 1110;
constexpr int kRowStep = 690;
constexpr int kHeadingHeight = 270;
constexpr int kCellHeight = 330;
constexpr int kHelpWidth = 5700;
constexpr int kHelpHeight = 270;
constexpr int kHelpStep = 300;
constexpr int kLocateLeft = 9900;
constexpr int kLocateWidth = 1650;
constexpr int kCaptionTop = 2430;  // " 辅助功能" over the locate button
constexpr int kCaptionHeight = 270;
constexpr int kLocateTop = 2730;
constexpr int kLocateHeight = 420;

constexpr int px(int twips) { return twipsToPixels(twips); }

// Holds a cell label's number. Headings and the page itself lack the property, which is how
// eventFilter tells them apart.
const char* const kCellProperty = "torvaneCell";

QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int width, int height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(px(width), px(height));
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& caption, int width, int height) {
    auto* label = new QLabel(caption, parent);
    label->setFixedSize(px(width), px(height));
    return label;
}

}  // namespace

RecordPage::RecordPage(const RecordPageDesign& design, RecordLists& records, QWidget* parent)
    : QGroupBox(QCoreApplication::translate("RecordPage", design.title), parent), codes_(design.codes.begin(), design.codes.end()) {
    setObjectName(QLatin1String(design.frameName));
    setMinimumSize(px(kPageWidth), px(kPageHeight));
    setAttribute(Qt::WA_LayoutOnEntireRect);  // the design counts from the page's corner, title included
    // The page filters its own events too, so a press on bare background takes the same path as a
    // press on a heading.
    installEventFilter(this);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // Has to come before buildSide, which needs the model_ created here to count the cells. The
    // stretch of 1 gives extra width to the list column.
    page->addLayout(buildListColumn(design, records), 1);
    page->addLayout(buildSide(design));

    // Items follow codes_ one for one, so addRecord can look up the code by the chooser's index.
    for (const std::uint8_t code : codes_) chooser_->addItem(coreText(UnitNameTable::name(code)));
    chooser_->setCurrentIndex(0);
    // Adding and deleting stay disabled until setEditable(true) is called.
    setEditable(false);
}

// Child widgets are deleted by the QWidget base, after cells_ and codes_ are gone. A
// currentChanged sent at that point would run showRecord on destroyed members.
RecordPage::~RecordPage() {
    // The list and its model go after the records they show; they must not call back on the way.
    list_->selectionModel()->disconnect(this);
}

QBoxLayout* RecordPage::buildListColumn(const RecordPageDesign& design, RecordLists& records) {
    list_ = new QListView(this);
    list_->setObjectName(QLatin1String(design.listName));
    list_->setMinimumSize(px(kListWidth), px(kListHeight));
    list_->setUniformItemSizes(true);  // rows of one height: no per-row measuring of big maps
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new RecordListModel(records, design.kind, list_);
    list_->setModel(model_);
    // Connected after setModel, because setModel gives the view a new selection model. An invalid
    // current index leaves the cells as they are; showFirstRecord clears them for an empty list.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid()) showRecord(current.row());
    });

    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QLatin1String(design.chooserName));
    chooser_->setFixedSize(px(kChooserWidth), px(kButtonHeight));
    // Sized for the longer of the two code tables, so either kind's chooser can open without
    // scrolling.
    chooser_->setMaxVisibleItems(static_cast<int>(std::max(UnitNameTable::BuildingCodes.size(),
                                                            UnitNameTable::UnitCodes.size())));
    addButton_ = makeButton(this, design.addName, tr("添加"), kAddWidth, kButtonHeight);
    deleteButton_ = makeButton(this, design.deleteName, tr("删除(Del)"), kListWidth, kButtonHeight);
    connect(addButton_, &QPushButton::clicked, this, &RecordPage::addRecord);
    connect(deleteButton_, &QPushButton::clicked, this, &RecordPage::toggleDeleted);

    // The list takes the page's extra room; the buttons keep their distance from the bottom.
    auto* column = new QVBoxLayout;
    // The bottom margin is what the design leaves under the delete button: 3480 - 3030 - 360 = 90
    // twips.
    column->setContentsMargins(px(kListLeft), px(kListTop), 0, px(kPageHeight - kDeleteTop - kButtonHeight));
    column->setSpacing(0);
    column->addWidget(list_, 1);
    column->addSpacing(px(kChooserTop - kListTop - kListHeight));
    auto* chooserRow = new QHBoxLayout;
    chooserRow->setSpacing(0);
    chooserRow->addWidget(chooser_);
    chooserRow->addSpacing(px(kAddLeft - kListLeft - kChooserWidth));
    chooserRow->addWidget(addButton_);
    chooserRow->addStretch(1);
    column->addLayout(chooserRow);
    column->addSpacing(px(kDeleteTop - kChooserTop - kButtonHeight));
    column->addWidget(deleteButton_, 0, Qt::AlignLeft);
    return column;
}

// Right of the list: the cells at the top, the help lines under them, the locate button with
// its caption in the bottom right corner.
QGridLayout* RecordPage::buildSide(const RecordPageDesign& design) {
    locateButton_ = makeButton(this, design.locateName, tr("坐标定位"), kLocateWidth, kLocateHeight);
    connect(locateButton_, &QPushButton::clicked, this, &RecordPage::locateClicked);
    QLabel* caption = makeLabel(this, tr(" 辅助功能"), kLocateWidth, kCaptionHeight);
    auto* corner = new QVBoxLayout;
    corner->setContentsMargins(0, 0, 0, px(kPageHeight - kLocateTop - kLocateHeight));
    corner->setSpacing(0);
    corner->addStretch(1);
    corner->addWidget(caption);
    corner->addSpacing(px(kLocateTop - kCaptionTop - kCaptionHeight));
    corner->addWidget(locateButton_);

    // The highest row index plus one. design.cells must not be empty, since the result of
    // max_element is dereferenced.
    const int rows = 1 + std::max_element(design.cells.begin(), design.cells.end(), [](const auto& a, const auto& b) {
                             return a.row < b.row;
                         })->row;
    const int cellsBottom = kCellsTop + kRowStep * (rows - 1) + kHeadingHeight + kCellHeight;
    auto* help = new QVBoxLayout;
    // helpTop counts from the top of the page, so the cells' bottom is taken off. Two rows of
    // cells end at 300 + 690 + 270 + 330 = 1590, and a helpTop of 1800 would leave a gap of 210
    // twips.
    help->setContentsMargins(0, px(design.helpTop - cellsBottom), 0, 0);
    help->setSpacing(px(kHelpStep - kHelpHeight));
    for (const char* line : design.help)
        help->addWidget(makeLabel(this, QCoreApplication::translate("RecordPage", line), kHelpWidth, kHelpHeight), 0, Qt::AlignLeft);
    help->addStretch(1);

    auto* side = new QGridLayout;
    side->setContentsMargins(px(kCellsLeft - kListLeft - kListWidth), px(kCellsTop),
                             px(kPageWidth - kLocateLeft - kLocateWidth), 0);
    side->setSpacing(0);
    side->addLayout(buildCells(design), 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    side->addLayout(help, 1, 0);
    side->addLayout(corner, 1, 1);
    // Keeps the locate button 9900 - 3330 = 6570 twips right of the cells' left edge, although the
    // help lines are only 5700 wide.
    side->setColumnMinimumWidth(0, px(kLocateLeft - kCellsLeft));
    side->setRowStretch(1, 1);
    return side;
}

// Every cell of the record, and the grid of those shown: a heading over each, rows of
// headings and cells kRowStep apart.
QGridLayout* RecordPage::buildCells(const RecordPageDesign& design) {
    // A label is made for each cell the model has, shown or not, so that cells_[n] is cell n.
    // Hidden ones are filled as well, and cellText can read them.
    for (int cell = 0; cell < model_->cellCount(); ++cell) {
        auto* label = new QLabel(this);  // empty while there is no record to show
        label->setObjectName(indexed(design.cellName, cell));
        label->setAlignment(Qt::AlignCenter);
        label->setProperty(kCellProperty, cell);
        label->installEventFilter(this);
        label->hide();
        // Two digits at least: cell 7 gets the tip 07.
        if (design.cellTips) label->setToolTip(QStringLiteral("%1").arg(cell, 2, 10, QLatin1Char('0')));
        cells_.push_back(label);
    }
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(px(kCellStep - kCellWidth));
    grid->setVerticalSpacing(0);
    for (std::size_t i = 0; i < design.cells.size(); ++i) {
        const CellPlace& place = design.cells[i];
        QLabel* heading = makeLabel(this, QCoreApplication::translate("RecordPage", place.heading), kCellWidth, kHeadingHeight);
        heading->setObjectName(indexed("Label1", design.firstHeading + static_cast<int>(i)));
        heading->setAlignment(Qt::AlignCenter);
        heading->installEventFilter(this);
        QLabel* cell = cells_[static_cast<std::size_t>(place.cell)];
        cell->setFixedSize(px(kCellWidth), px(kCellHeight));
        cell->show();
        // Each design row takes three grid rows: heading, cell and a gap. Row 1 has its heading in
        // grid row 3 and its cell in 4, and the gap above it is grid row 2, which is 3 * 1 - 1.
        grid->addWidget(heading, 3 * place.row, place.column);
        grid->addWidget(cell, 3 * place.row + 1, place.column);
        if (place.row > 0) grid->setRowMinimumHeight(3 * place.row - 1, px(kRowStep - kHeadingHeight - kCellHeight));
    }
    return grid;
}

// Applies the layout at once instead of waiting for the event loop. cellPlace depends on this, as
// it reads positions that the layout sets.
void RecordPage::layOutNow() {
    layout()->invalidate();
    layout()->activate();
}

// Gives -1 when no line is current; toggleDeleted and writeCell then do nothing.
int RecordPage::selectedRow() const {
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A new current line reaches showRecord through the currentChanged connection, so that branch does
// not call it. The row must exist, because showRecord reads the record unchecked.
void RecordPage::selectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (list_->currentIndex() == index)
        showRecord(row);  // already the current line: selecting it again still shows it anew
    else
        list_->setCurrentIndex(index);
    list_->scrollTo(index);
}

void RecordPage::showFirstRecord() {
    if (model_->rowCount() > 0) {
        selectRow(0);
        return;
    }
    // No records: none of the previous map's values stay behind.
    for (QLabel* cell : cells_) cell->clear();
}

void RecordPage::setEditable(bool editable) {
    addButton_->setEnabled(editable);
    deleteButton_->setEnabled(editable);
}

// recordShown goes out last, so a listener that reads cellText gets the new record's values.
// writeCell calls showCells alone and does not send it.
void RecordPage::showRecord(int row) {
    showCells(row);
    deleteButton_->setText(model_->present(row) ? tr("删除(Del)") : tr("恢复(Del)"));
    emit recordShown();
}

// Rewrites the whole row of cells, as a unit's tile cells are read through tileY() and tileX() and
// not as a byte of their own.
void RecordPage::showCells(int row) {
    for (std::size_t cell = 0; cell < cells_.size(); ++cell)
        cells_[cell]->setText(QString::number(model_->cellValue(row, cell)));
}

void RecordPage::addRecord() {
    // A chooser without a current item reports -1, which is raised to 0 and so adds the first
    // code.
    const std::size_t item = static_cast<std::size_t>(std::max(chooser_->currentIndex(), 0));
    const int row = model_->append(codes_[item]);
    emit edited();
    selectRow(row);
}

// edited is emitted before the record changes, so a directly connected listener still finds the
// old state; addRecord emits it after the append. showRecord then switches the button between
// delete and restore.
void RecordPage::toggleDeleted() {
    const int row = selectedRow();
    if (row < 0) return;
    emit edited();
    model_->toggleDeleted(row);
    showRecord(row);
}

// Writes to the current record and emits edited first, as toggleDeleted does. `cell` is an index
// into cells_, the same number that cellClicked reports.
void RecordPage::writeCell(int cell, std::uint8_t value) {
    const int row = selectedRow();
    if (row < 0) return;
    emit edited();
    model_->writeCell(row, static_cast<std::size_t>(cell), value);
    showCells(row);
}

// The labels are children of the page, so adding the page's own pos() gives a rectangle in the
// coordinates of the page's parent. A page at (10, 200) with a label at (220, 40) gives (230,
// 240).
QRect RecordPage::cellPlace(int cell) const {
    const QLabel* label = cells_[static_cast<std::size_t>(cell)];
    return {pos() + label->pos(), label->size()};
}

QString RecordPage::cellText(int cell) const { return cells_[static_cast<std::size_t>(cell)]->text(); }

// Sees events of the page, its cells and its headings. Only mouse presses are handled and
// consumed; other events go on to QGroupBox.
bool RecordPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return QGroupBox::eventFilter(watched, event);
    // Taken here, so that a click on a cell does not travel on to the page behind it.
    const QVariant cell = watched->property(kCellProperty);
    // Tested with isValid because cell 0 is a real cell, and its number would read as false. A
    // press on a cell while the list is empty is consumed without a signal, as there is no record
    // to edit.
    if (!cell.isValid())
        emit backgroundClicked();
    else if (model_->rowCount() > 0)
        emit cellClicked(cell.toInt());
    return true;
}

}  // namespace torvane
