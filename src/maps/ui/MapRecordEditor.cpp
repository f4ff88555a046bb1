#include "maps/ui/MapRecordEditor.h"

#include "ui/AppContext.h"
#include "ui/FileToolText.h"
#include "ui/SecondCopyCheck.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "maps/EdtImage.h"
#include "maps/MapCoordinates.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordListText.h"
#include "maps/RecordLists.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"
#include "maps/UnitNameTable.h"
#include "maps/ui/RecordListModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace torvane {

namespace {

// Positions are designed in twips; 15 twips make one pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

constexpr int kWidthTwips = 12000;
constexpr int kHeightWithLegend = 6450;
constexpr int kHeightWithoutLegend = 4500;

// The column grid of the cells on both pages (twips, relative to the page).
constexpr int kCellsLeft = 3330;
constexpr int kCellStep = 1170;
constexpr int kCellWidth = 1110;
constexpr int kHeadingHeight = 270;
constexpr int kCellHeight = 330;
constexpr std::array<int, 3> kRowTops{300, 990, 1680};  // top of a row's heading
constexpr int kHelpTop = 2400;
constexpr int kHelpStep = 300;

struct CellPlace {
    int cell;
    int row;
    int column;
    const char* heading;
};

// The visible building cells with their place in the grid, in the order of their headings
// Label1(0)-Label1(16).
constexpr std::array<CellPlace, 17> kBuildingCells{{
    {4, 0, 0, "建筑代码"},
    {8, 0, 1, "级数"},
    {12, 1, 0, "单位一"},
    {16, 1, 1, "单位二"},
    {20, 1, 2, "单位三"},
    {24, 1, 3, "单位四"},
    {28, 1, 4, "单位五"},
    {32, 2, 0, "单位一升级数"},
    {36, 2, 1, "单位二升级数"},
    {40, 2, 2, "单位三升级数"},
    {44, 2, 3, "单位四升级数"},
    {48, 2, 4, "单位五升级数"},
    {56, 0, 2, "建筑所属"},
    {60, 0, 3, "卫星防御"},
    {64, 0, 4, "x坐标"},
    {68, 0, 5, "y坐标"},
    {72, 0, 6, "生命值"},
}};

// The visible unit cells, headings Label1(17)-Label1(20). Cells 20 and 21 show map tiles.
constexpr int kTileYCell = static_cast<int>(RecordLists::TileYCell);
constexpr int kTileXCell = static_cast<int>(RecordLists::TileXCell);
constexpr std::array<CellPlace, 4> kUnitCells{{
    {4, 0, 0, "单位代码"},
    {8, 0, 1, "单位所属"},
    {kTileXCell, 0, 2, "X坐标"},
    {kTileYCell, 0, 3, "Y坐标"},
}};

// The code legend, shown in two columns: the three code tables on the left, the three
// one-line lists on the right.
constexpr std::array<const char*, 6> kLegendRows{
    "建筑|基地|轻车厂|中车厂|重车厂|雷达|金钱生成|太阳能收集|风力加速|机械工厂     | 100|  101 |  102 |  103 | 104|"
    "   105  |   106    |   107  |  108  |",
    "炮塔代码:防护大炮25;防空炮塔26;离子炮塔27;莱德风暴28;集束炮塔29.",
    "建筑单位因素:金币流入16 17 18;研究指数19 20 21;风力加速指数22 23 24",
    "雷达单位因素:轰炸机30;运兵船31;战斗机32;连环轰炸机33;星体炸弹34.",
    "坦克代码|防空坦克|炮兵坦克|装甲坦克|喷火坦克|特派坦克|                            |01 02 03|04 05 06|07 08 "
    "09|10 11 12|13 14 15|",
    "特殊单位|飞碟|科迪亚克|空对空复仇者|美洲狮|格林机关炮|阿基里斯|罗根炸弹|          |40  |   41   |     42     |"
    "  43  |    44    |   45   |   46   |",
};
constexpr std::array<int, 6> kLegendColumn{0, 1, 1, 1, 0, 0};
constexpr std::array<int, 6> kLegendLine{0, 0, 1, 2, 1, 2};

// The type choosers: item i of Cbo1 stands for code i + 100 (i <= 8) or i + 16; item i of
// Cbo2 for code i + 1 (i <= 14) or i + 25.
constexpr int buildingCodeOfItem(int item) { return UnitNameTable::BuildingCodes[static_cast<std::size_t>(item)]; }
constexpr int unitCodeOfItem(int item) { return UnitNameTable::UnitCodes[static_cast<std::size_t>(item)]; }
constexpr int kBuildingItems = static_cast<int>(UnitNameTable::BuildingCodes.size());
constexpr int kUnitItems = static_cast<int>(UnitNameTable::UnitCodes.size());

const char* const kCellProperty = "torvaneCell";
const char* const kPageProperty = "torvanePage";

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
QString notice() { return text(UnitNameTable::name(UnitNameTable::Notice)); }
QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QLabel* makeLabel(QWidget* parent, const QString& caption, const QRect& place) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(place);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

}  // namespace

MapRecordEditor::MapRecordEditor(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("BudUni"));
    setWindowTitle(QStringLiteral("单位建筑编辑 - Torvane"));
    setStyleSheet(QStringLiteral(
        "QLabel[torvaneCell] { background: white; border: 1px solid #7a7a7a; }"
        "QLineEdit#Text1 { color: white; background: #000080; font-weight: bold; border: 1px solid #000080; }"));

    buildTopBar();
    pages_[0] = buildPage(Page::Buildings);
    pages_[1] = buildPage(Page::Units);
    buildLegend();

    editBox_ = new QLineEdit(this);
    editBox_->setObjectName(QStringLiteral("Text1"));
    editBox_->setAlignment(Qt::AlignCenter);
    // At most three digits; pasted text that is not a whole number 0-999 is refused whole.
    editBox_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), editBox_));
    editBox_->hide();
    editBox_->installEventFilter(this);
    connect(editBox_, &QLineEdit::textChanged, this, &MapRecordEditor::editTextChanged);
    connect(editBox_, &QLineEdit::inputRejected, this, [this] { context_.ui.beep(); });

    statusTimer_ = new QTimer(this);
    statusTimer_->setObjectName(QStringLiteral("Timer1"));
    statusTimer_->setSingleShot(true);
    statusTimer_->setInterval(3000);
    connect(statusTimer_, &QTimer::timeout, this, [this] { statusLabel_->setText(notice()); });

    // The Delete key anywhere in the window acts on the page shown. The edit box takes the
    // key itself (it deletes a character there) and passes it on in its key handling.
    auto* deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    deleteKey->setContext(Qt::WindowShortcut);
    connect(deleteKey, &QShortcut::activated, this,
            [this] { toggleDeleted(pages_[0]->isVisibleTo(this) ? Page::Buildings : Page::Units); });

    load();
}

MapRecordEditor::~MapRecordEditor() {
    // The lists and their models go after the record arrays; they must not call back on the way.
    for (QListView* list : lists_) list->selectionModel()->disconnect(this);
}

void MapRecordEditor::buildTopBar() {
    openButton_ = makeButton(this, "Command1", QStringLiteral("打开Edt文件"), twips(120, 120, 1560, 420));
    saveButton_ = makeButton(this, "Command2", QStringLiteral("保存"), twips(1770, 120, 1080, 420));
    pageButtons_[0] = makeButton(this, "CCCg(0)", QStringLiteral("建筑"), twips(3060, 120, 960, 420));
    pageButtons_[1] = makeButton(this, "CCCg(1)", QStringLiteral("单位"), twips(4080, 120, 960, 420));
    pageButtons_[2] = makeButton(this, "CCCg(2)", QStringLiteral("隐藏代码说明"), twips(10350, 120, 1530, 420));

    statusLabel_ = makeLabel(this, QStringLiteral("点击 打开Edt文件 打开要修改的文件！"), twips(5250, 120, 4980, 420));
    statusLabel_->setObjectName(QStringLiteral("Label3"));
    statusLabel_->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    pathLabel_ = makeLabel(this, QString(), twips(120, 570, 11760, 300));
    pathLabel_->setObjectName(QStringLiteral("SS"));
    pathLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    anchor(pageButtons_[2], MoveRight);
    anchor(statusLabel_, Wider);
    anchor(pathLabel_, Wider);

    connect(openButton_, &QPushButton::clicked, this, [this] { session_.askAndOpen(); });
    connect(saveButton_, &QPushButton::clicked, this, &MapRecordEditor::saveFile);
    connect(pageButtons_[0], &QPushButton::clicked, this, [this] { showPage(Page::Buildings); });
    connect(pageButtons_[1], &QPushButton::clicked, this, [this] { showPage(Page::Units); });
    connect(pageButtons_[2], &QPushButton::clicked, this, &MapRecordEditor::toggleLegend);
}

QGroupBox* MapRecordEditor::buildPage(Page page) {
    const bool buildings = page == Page::Buildings;
    const int index = static_cast<int>(page);
    auto* frame = new QGroupBox(buildings ? QStringLiteral("建筑(点击要修改的数值修改)")
                                          : QStringLiteral("单位(点击要修改的数值修改)"),
                                this);
    frame->setObjectName(buildings ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
    frame->setGeometry(twips(120, 930, 11760, 3480));  // both pages in the same place
    frame->setProperty(kPageProperty, index);
    frame->installEventFilter(this);
    anchor(frame, Wider | Taller);

    auto* list = new QListView(frame);
    list->setObjectName(buildings ? QStringLiteral("List1") : QStringLiteral("List2"));
    list->setGeometry(twips(150, 330, 3000, 2190));
    list->setUniformItemSizes(true);  // rows of one height: no per-row measuring of big maps
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    anchor(list, Wider | Taller);
    auto* model = new RecordListModel(
        buildings ? RecordListModel::LineOf([this](int row) { return buildingLine(row); })
                  : RecordListModel::LineOf([this](int row) { return unitLine(row); }),
        list);
    list->setModel(model);
    lists_[static_cast<std::size_t>(index)] = list;
    models_[static_cast<std::size_t>(index)] = model;
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, page](const QModelIndex& current) {
                if (!current.isValid()) return;
                if (page == Page::Buildings) {
                    selectBuilding(current.row());
                } else {
                    selectUnit(current.row());
                }
            });

    auto* chooser = new QComboBox(frame);
    chooser->setObjectName(buildings ? QStringLiteral("Cbo1") : QStringLiteral("Cbo2"));
    chooser->setGeometry(twips(150, 2610, 1950, 360));
    chooser->setMaxVisibleItems(kUnitItems);
    typeChoosers_[static_cast<std::size_t>(index)] = chooser;

    addButtons_[static_cast<std::size_t>(index)] =
        makeButton(frame, buildings ? "Command3" : "Command5", QStringLiteral("添加"), twips(2190, 2610, 960, 360));
    deleteButtons_[static_cast<std::size_t>(index)] = makeButton(frame, buildings ? "Command4" : "Command6",
                                                                 QStringLiteral("删除(Del)"), twips(150, 3030, 3000, 360));
    auto* locate = makeButton(frame, buildings ? "Command7" : "Command8", QStringLiteral("坐标定位"),
                              twips(9900, 2730, 1650, 420));
    anchor(locate, MoveRight | MoveDown);
    anchor(makeLabel(frame, QStringLiteral(" 辅助功能"), twips(9900, 2430, 1650, 270)), MoveRight | MoveDown);
    for (QWidget* below : std::initializer_list<QWidget*>{chooser, addButtons_[static_cast<std::size_t>(index)],
                                                          deleteButtons_[static_cast<std::size_t>(index)]})
        anchor(below, MoveDown);
    connect(addButtons_[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
            buildings ? &MapRecordEditor::addBuilding : &MapRecordEditor::addUnit);
    connect(deleteButtons_[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
            [this, page] { toggleDeleted(page); });
    connect(locate, &QPushButton::clicked, this, [this] { context_.windows.show(QStringLiteral("dingwei")); });

    const QStringList help = buildings ? QStringList{QStringLiteral("建筑或单位所属:己方0;电脑1;中立2."),
                                                     QStringLiteral("卫星防御:关闭0:开启1. "),
                                                     QStringLiteral("建筑物生命值:一般不超过100")}
                                       : QStringList{QStringLiteral("建筑或单位所属:己方0;电脑1;中立2.")};
    for (qsizetype line = 0; line < help.size(); ++line) {
        // The unit page's only help line sits right under its single row of cells.
        const int top = (buildings ? kHelpTop : kRowTops[1]) + kHelpStep * static_cast<int>(line);
        anchor(makeLabel(frame, help[line], twips(kCellsLeft, top, 5700, 270)), MoveRight);
    }

    // Cells: every byte has one; those without a place in the grid exist but stay hidden.
    const auto placeCell = [&](QLabel* cell, const CellPlace& place, int headingIndex) {
        const int left = kCellsLeft + kCellStep * place.column;
        const int top = kRowTops[static_cast<std::size_t>(place.row)];
        auto* heading = makeLabel(frame, QString::fromUtf8(place.heading), twips(left, top, kCellWidth, kHeadingHeight));
        heading->setObjectName(indexed("Label1", headingIndex));
        heading->setAlignment(Qt::AlignCenter);
        heading->installEventFilter(this);
        headings_.push_back(heading);
        cell->setGeometry(twips(left, top + kHeadingHeight, kCellWidth, kCellHeight));
        cell->show();
        anchor(heading, MoveRight);
        anchor(cell, MoveRight);
    };
    const auto makeCell = [&](const char* name, int cell) {
        auto* label = new QLabel(frame);  // empty while there is no record to show
        label->setObjectName(indexed(name, cell));
        label->setAlignment(Qt::AlignCenter);
        label->setProperty(kCellProperty, cell);
        label->setProperty(kPageProperty, index);
        label->installEventFilter(this);
        label->hide();
        return label;
    };
    if (buildings) {
        for (int cell = 0; cell < static_cast<int>(BuildingRecord::Size); ++cell) {
            QLabel* label = makeCell("SBud", cell);
            label->setToolTip(QStringLiteral("%1").arg(cell, 2, 10, QLatin1Char('0')));
            buildingCells_[static_cast<std::size_t>(cell)] = label;
        }
        for (std::size_t i = 0; i < kBuildingCells.size(); ++i) {
            placeCell(buildingCells_[static_cast<std::size_t>(kBuildingCells[i].cell)], kBuildingCells[i],
                      static_cast<int>(i));
        }
    } else {
        for (int cell = 0; cell < static_cast<int>(unitCells_.size()); ++cell) {
            unitCells_[static_cast<std::size_t>(cell)] = makeCell("SUni", cell);
        }
        for (std::size_t i = 0; i < kUnitCells.size(); ++i) {
            placeCell(unitCells_[static_cast<std::size_t>(kUnitCells[i].cell)], kUnitCells[i],
                      static_cast<int>(kBuildingCells.size() + i));
        }
    }
    return frame;
}

void MapRecordEditor::buildLegend() {
    legend_ = new QFrame(this);
    legend_->setObjectName(QStringLiteral("Legend"));
    legend_->setGeometry(twips(120, 4545, 11760, 1830));
    anchor(legend_, MoveDown);
    // A font where a Chinese character is exactly two letters wide, so that the codes of the
    // tables' second lines stand roughly under their names.
    QFont tableFont;
    tableFont.setFamilies({QStringLiteral("NSimSun"), QStringLiteral("SimSun"), QStringLiteral("Noto Sans Mono CJK SC"),
                           QStringLiteral("monospace")});
    tableFont.setStyleHint(QFont::TypeWriter);
    tableFont.setPixelSize(12);
    constexpr int kLeftWidth = 6900;
    constexpr int kRowHeight = 600;
    for (std::size_t row = 0; row < kLegendRows.size(); ++row) {
        const bool left = kLegendColumn[row] == 0;
        // Neighbouring rows overlap by one pixel so that their borders make single grid lines.
        auto* label = makeLabel(legend_, QString::fromUtf8(kLegendRows[row]),
                                twips(left ? 0 : kLeftWidth - 15, kRowHeight * kLegendLine[row],
                                      left ? kLeftWidth : 11760 - kLeftWidth + 15, kRowHeight + 15));
        label->setObjectName(QStringLiteral("LegendRow%1").arg(row));
        label->setWordWrap(true);
        label->setFont(tableFont);
        label->setFrameShape(QFrame::Box);
        label->setMargin(2);
    }
}

void MapRecordEditor::load() {
    if (endIfAnotherCopyRuns(context_, this)) return;
    showPage(Page::Buildings);
    legendShown_ = false;
    toggleLegend();  // shows the legend at the full window height
    for (int item = 0; item < kBuildingItems; ++item) {
        typeChoosers_[0]->addItem(text(UnitNameTable::name(buildingCodeOfItem(item))));
    }
    for (int item = 0; item < kUnitItems; ++item) {
        typeChoosers_[1]->addItem(text(UnitNameTable::name(unitCodeOfItem(item))));
    }
    typeChoosers_[0]->setCurrentIndex(0);
    typeChoosers_[1]->setCurrentIndex(0);
    for (QPushButton* button : {addButtons_[0], addButtons_[1], deleteButtons_[0], deleteButtons_[1]}) {
        button->setEnabled(false);
    }
}

// The design size is the smallest; a larger window gives the extra room to the lists. Showing
// or hiding the legend changes the height by the legend's and keeps any extra height.
void MapRecordEditor::setWindowHeight(int heightTwips) {
    const bool sized = minimumHeight() > 0;  // false the first time, while the window is made
    const int extra = sized ? std::max(0, height() - minimumHeight()) : 0;
    const QSize design(kWidthTwips / 15, heightTwips / 15);
    setMinimumSize(design);
    resize(sized ? std::max(width(), design.width()) : design.width(), design.height() + extra);
    applyLayout();
}

void MapRecordEditor::anchor(QWidget* widget, int stretch) { anchored_.push_back({widget, widget->geometry(), stretch}); }

void MapRecordEditor::applyLayout() {
    if (size() == laidOutFor_) return;
    laidOutFor_ = size();
    const int dw = std::max(0, width() - kWidthTwips / 15);
    const int dh = std::max(0, height() - minimumHeight());
    for (const Anchored& a : anchored_) {
        QRect r = a.design;
        r.translate((a.stretch & MoveRight) ? dw : 0, (a.stretch & MoveDown) ? dh : 0);
        if (a.stretch & Wider) r.setWidth(r.width() + dw);
        if (a.stretch & Taller) r.setHeight(r.height() + dh);
        a.widget->setGeometry(r);
    }
    hideEditBox();  // its cell may have moved
}

void MapRecordEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

// ---- open and save ----------------------------------------------------------------------

FileSession MapRecordEditor::fileSession() {
    // A cancelled dialog or a refused file leaves everything as it was, the path included:
    // the map shown stays the one a Save writes, and it is only ever written to its own file.
    return {context_.ui, this, *this,
            {QStringLiteral("选择要打开的edt或者net文件！"), QStringLiteral("edt,net文件(*.edt *.net)"),
             context_.programFolder, MapFileLimits::BuildingUnitEditor}};
}

void MapRecordEditor::showFile(const QString& path, std::vector<std::uint8_t> bytes) {
    hideEditBox();
    edited_ = false;
    header_ = MapHeader(bytes);
    RecordScan scan = RecordScan::run(bytes);
    buildings_ = std::move(scan.buildings);
    units_ = std::move(scan.units);
    models_[0]->reset(static_cast<int>(buildings_.size()));
    models_[1]->reset(static_cast<int>(units_.size()));

    for (QPushButton* button : {addButtons_[0], addButtons_[1], deleteButtons_[0], deleteButtons_[1]}) {
        button->setEnabled(true);
    }
    // A page without records shows no values: none of the previous map's stay behind.
    if (units_.empty()) clearCells(Page::Units); else selectRow(Page::Units, 0);
    if (buildings_.empty()) clearCells(Page::Buildings); else selectRow(Page::Buildings, 0);
    pathLabel_->setText(QDir::toNativeSeparators(path));
    pathLabel_->setToolTip(pathLabel_->text());
    statusLabel_->setText(notice());
}

bool MapRecordEditor::holdsEdits() const { return edited_; }

bool MapRecordEditor::saveFile() {
    if (!session_.isOpen()) {
        context_.ui.message(this, QStringLiteral("错误！文件没找到！"), QStringLiteral("错误"), MessageIcon::Warning);
        return false;
    }
    const bool saved = session_.save(
        [this]() -> std::optional<std::vector<std::uint8_t>> {
            // Records the rebuild cannot carry (an owner or a building code without a name,
            // "(未知)" in the lists) are left out of the file; the user hears how many before
            // anything is written.
            const auto dropped =
                std::count_if(buildings_.begin(), buildings_.end(),
                              [](const BuildingRecord& b) { return b.present() && !SaveOrder::keeps(b); }) +
                std::count_if(units_.begin(), units_.end(),
                              [](const UnitRecord& u) { return u.present() && !SaveOrder::keeps(u); });
            if (dropped > 0) {
                const int answer = context_.ui.ask(
                    this, {QStringLiteral("有 %1 条记录的代码或所属无法保存（列表中显示为“(未知)”），保存时会被丢掉。\n"
                                          "仍要保存吗？")
                               .arg(dropped),
                           QStringLiteral("注意"), MessageIcon::Warning,
                           {QStringLiteral("保存"), QStringLiteral("取消")}, 1, 1});
                if (answer != 0) return std::nullopt;
            }
            // The header is taken as it stands in the file now (RecordLists::saveBytes).
            return RecordLists::saveBytes(toFilePath(session_.path()), header_, buildings_, units_);
        },
        [this] {
            statusTimer_->stop();  // an earlier "保存完毕！" must not stand beside a failed save
            statusLabel_->setText(notice());
        });
    if (!saved) return false;
    edited_ = false;
    statusLabel_->setText(QStringLiteral("保存完毕！"));
    statusTimer_->start();
    return true;
}

void MapRecordEditor::closeEvent(QCloseEvent* event) { session_.answerClose(event); }

// ---- lists and cells --------------------------------------------------------------------

QString MapRecordEditor::buildingLine(int row) const {
    return text(RecordListText::building(buildings_[static_cast<std::size_t>(row)], static_cast<std::size_t>(row) + 1));
}

QString MapRecordEditor::unitLine(int row) const {
    return text(RecordListText::unit(units_[static_cast<std::size_t>(row)], static_cast<std::size_t>(row) + 1));
}

int MapRecordEditor::selectedRow(Page page) const {
    const QModelIndex current = lists_[static_cast<std::size_t>(page)]->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MapRecordEditor::selectRow(Page page, int row) {
    QListView* list = lists_[static_cast<std::size_t>(page)];
    const QModelIndex index = list->model()->index(row, 0);
    if (list->currentIndex() == index) {
        // Already the current line: selecting it again still refreshes the cells.
        if (page == Page::Buildings) {
            selectBuilding(row);
        } else {
            selectUnit(row);
        }
    } else {
        list->setCurrentIndex(index);
    }
    list->scrollTo(index);
}

void MapRecordEditor::selectBuilding(int row) {
    showBuildingCells(row);
    deleteButtons_[0]->setText(buildings_[static_cast<std::size_t>(row)].present() ? QStringLiteral("删除(Del)")
                                                                                  : QStringLiteral("恢复(Del)"));
    hideEditBox();
}

void MapRecordEditor::selectUnit(int row) {
    showUnitCells(row);
    deleteButtons_[1]->setText(units_[static_cast<std::size_t>(row)].present() ? QStringLiteral("删除(Del)")
                                                                              : QStringLiteral("恢复(Del)"));
    hideEditBox();
}

void MapRecordEditor::showBuildingCells(int row) {
    const BuildingRecord& building = buildings_[static_cast<std::size_t>(row)];
    for (std::size_t cell = 0; cell < BuildingRecord::Size; ++cell) {
        buildingCells_[cell]->setText(QString::number(building.byte(cell)));
    }
}

void MapRecordEditor::clearCells(Page page) {
    if (page == Page::Buildings) {
        for (QLabel* cell : buildingCells_) cell->clear();
    } else {
        for (QLabel* cell : unitCells_) cell->clear();
    }
}

void MapRecordEditor::showUnitCells(int row) {
    const UnitRecord& unit = units_[static_cast<std::size_t>(row)];
    for (std::size_t cell = 0; cell < UnitRecord::Size; ++cell) {
        unitCells_[cell]->setText(QString::number(unit.byte(cell)));
    }
    unitCells_[kTileYCell]->setText(QString::number(unit.tileY()));
    unitCells_[kTileXCell]->setText(QString::number(unit.tileX()));
}

// ---- the edit box -----------------------------------------------------------------------

void MapRecordEditor::cellClicked(Page page, int cell) {
    const bool buildings = page == Page::Buildings;
    if (buildings ? buildings_.empty() : units_.empty()) return;
    QLabel* label = buildings ? buildingCells_[static_cast<std::size_t>(cell)] : unitCells_[static_cast<std::size_t>(cell)];
    const QWidget* frame = pages_[static_cast<std::size_t>(page)];
    editBox_->setGeometry(QRect(frame->pos() + label->pos(), label->size()));
    editArmed_ = false;
    editBox_->setText(label->text());
    editArmed_ = true;
    editBox_->show();
    editBox_->raise();
    editBox_->setFocus();
    editBox_->selectAll();
    editPage_ = page;
    editCell_ = cell;
}

void MapRecordEditor::hideEditBox() { editBox_->hide(); }

bool MapRecordEditor::editKeyPressed(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Delete) {
        // Deletes in the box, and like anywhere else in the window marks the entry.
        editBox_->del();
        toggleDeleted(editPage_);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        hideEditBox();
        context_.ui.beep();
        return true;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    // Copy, cut, paste, select all, undo: pasted text is checked by the box's validator.
    for (const auto standard : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                                QKeySequence::Undo, QKeySequence::Redo}) {
        if (event->matches(standard)) return false;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) return false;  // cursor and other keys that type nothing
    if (typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9')) return false;
    context_.ui.beep();
    return true;
}

void MapRecordEditor::editTextChanged(const QString& boxText) {
    bool numeric = false;
    int value = boxText.toInt(&numeric);
    if (!numeric) value = 0;
    if (value > RecordLists::CellCap) {
        editBox_->setText(QString::number(RecordLists::CellCap));  // runs this again with 255
        return;
    }
    if (!editArmed_) return;
    // The box only ever holds digits the user typed; a value the window put there itself (a
    // tile left of the map shows -1) is brought into range before it is stored.
    value = RecordLists::capped(value);
    if (editPage_ == Page::Buildings) {
        writeBuildingCell(editCell_, value);
    } else {
        writeUnitCell(editCell_, value);
    }
}

void MapRecordEditor::writeBuildingCell(int cell, int value) {
    const int row = selectedRow(Page::Buildings);
    if (row < 0) return;
    BuildingRecord& building = buildings_[static_cast<std::size_t>(row)];
    const auto byte = static_cast<std::uint8_t>(value);
    edited_ = true;
    RecordLists::writeCell(building, static_cast<std::size_t>(cell), byte);
    if (cell == static_cast<int>(BuildingRecord::CodeOffset)) {
        buildingCells_[BuildingRecord::TypeWordOffset]->setText(QString::number(building.byte(BuildingRecord::TypeWordOffset)));
        buildingCells_[BuildingRecord::TypeWordOffset + 1]->setText(
            QString::number(building.byte(BuildingRecord::TypeWordOffset + 1)));
    }
    if (cell == static_cast<int>(BuildingRecord::CodeOffset) || cell == static_cast<int>(BuildingRecord::OwnerOffset)) {
        models_[0]->refreshRow(row);
    }
    buildingCells_[static_cast<std::size_t>(cell)]->setText(QString::number(value));
}

void MapRecordEditor::writeUnitCell(int cell, int value) {
    const int row = selectedRow(Page::Units);
    if (row < 0) return;
    UnitRecord& unit = units_[static_cast<std::size_t>(row)];
    const auto byte = static_cast<std::uint8_t>(value);
    edited_ = true;
    const auto refresh = [&](std::size_t offset) {
        unitCells_[offset]->setText(QString::number(unit.byte(offset)));
        unitCells_[offset + 1]->setText(QString::number(unit.byte(offset + 1)));
    };
    RecordLists::writeCell(unit, static_cast<std::size_t>(cell), byte);
    if (cell == kTileYCell) refresh(UnitRecord::YPixelOffset);
    if (cell == kTileXCell) refresh(UnitRecord::XPixelOffset);
    if (cell == static_cast<int>(UnitRecord::CodeOffset) || cell == static_cast<int>(UnitRecord::OwnerOffset)) {
        models_[1]->refreshRow(row);
    }
    unitCells_[static_cast<std::size_t>(cell)]->setText(QString::number(value));
}

// ---- add, delete, pages, legend ---------------------------------------------------------

void MapRecordEditor::addBuilding() {
    const auto code = static_cast<std::uint8_t>(buildingCodeOfItem(std::max(typeChoosers_[0]->currentIndex(), 0)));
    buildings_.push_back(BuildingRecord::makeNew(code));
    edited_ = true;
    models_[0]->appendRow();
    selectRow(Page::Buildings, static_cast<int>(buildings_.size()) - 1);
}

void MapRecordEditor::addUnit() {
    const auto code = static_cast<std::uint8_t>(unitCodeOfItem(std::max(typeChoosers_[1]->currentIndex(), 0)));
    units_.push_back(UnitRecord::makeNew(code));
    edited_ = true;
    models_[1]->appendRow();
    selectRow(Page::Units, static_cast<int>(units_.size()) - 1);
}

void MapRecordEditor::toggleDeleted(Page page) {
    const int row = selectedRow(page);
    if (row < 0) return;
    edited_ = true;
    if (page == Page::Buildings) {
        BuildingRecord& building = buildings_[static_cast<std::size_t>(row)];
        RecordLists::toggleDeleted(building);
        models_[0]->refreshRow(row);
        selectBuilding(row);
    } else {
        UnitRecord& unit = units_[static_cast<std::size_t>(row)];
        RecordLists::toggleDeleted(unit);
        models_[1]->refreshRow(row);
        selectUnit(row);
    }
}

void MapRecordEditor::showPage(Page page) {
    const bool buildings = page == Page::Buildings;
    pageButtons_[0]->setEnabled(!buildings);
    pageButtons_[1]->setEnabled(buildings);
    pages_[0]->setVisible(buildings);
    pages_[1]->setVisible(!buildings);
    hideEditBox();
}

void MapRecordEditor::toggleLegend() {
    legendShown_ = !legendShown_;
    legend_->setVisible(legendShown_);
    setWindowHeight(legendShown_ ? kHeightWithLegend : kHeightWithoutLegend);
    pageButtons_[2]->setText(legendShown_ ? QStringLiteral("隐藏代码说明") : QStringLiteral("显示代码说明"));
}

bool MapRecordEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editBox_) {
        if (event->type() == QEvent::KeyPress) return editKeyPressed(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut) {
            // Focus going to another control closes the box; the box's own context menu (for
            // a paste) or a switch to another window does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) hideEditBox();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Taken here, so that a click on a cell does not travel on to the page behind it.
        const QVariant cell = watched->property(kCellProperty);
        if (cell.isValid()) {
            cellClicked(static_cast<Page>(watched->property(kPageProperty).toInt()), cell.toInt());
        } else {
            hideEditBox();  // a page frame or a column heading
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace torvane
