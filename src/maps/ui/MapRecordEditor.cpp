#include "maps/ui/MapRecordEditor.h"

#include "ui/InterfaceTranslation.h"

#include "ui/AppContext.h"
#include "ui/FileToolText.h"
#include "ui/SecondCopyCheck.h"
#include "ui/Twips.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordScan.h"
#include "maps/UnitNameTable.h"
#include "maps/ui/CellEditor.h"
#include "maps/ui/RecordListModel.h"
#include "maps/ui/RecordPage.h"
#include "maps/ui/RecordPageDesign.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace torvane {

namespace {

// The window's design in twips: the top bar, the path under it, the pages, the code legend.
// At the design size every control stands where these say; a larger window gives the extra
// width to the status line, the path and the pages, the extra height to the pages.
constexpr int kWidthTwips = 12000;
constexpr int kHeightWithLegend = 6450;
constexpr int kHeightWithoutLegend = 4500;
constexpr int kEdge = 120;  // the margin left, right and above
constexpr int kBarHeight = 420;
constexpr int kOpenWidth = 1560;
constexpr int kSaveLeft = 1770;
constexpr int kSaveWidth = 1080;
constexpr int kPageButtonsLeft = 3060;
constexpr int kPageButtonStep = 1020;
constexpr int kPageButtonWidth = 960;
constexpr int kStatusLeft = 5250;
constexpr int kStatusWidth = 4980;
constexpr int kLegendButtonLeft = 10350;
constexpr int kLegendButtonWidth = 1530;
constexpr int kPathTop = 570;
constexpr int kPathHeight = 300;
constexpr int kContentWidth = 11760;  // the path, the pages and the legend
constexpr int kPagesTop = 930;
constexpr int kPagesHeight = 3480;
constexpr int kLegendTop = 4545;
constexpr int kLegendHeight = 1830;

constexpr int px(int twips) { return twipsToPixels(twips); }

// The code legend, shown in two columns: the three code tables on the left, the three
// one-line lists on the right.
constexpr std::array<const char*, 6> kLegendRows{
    QT_TRANSLATE_NOOP("torvane::MapRecordEditor", "建筑|基地|轻车厂|中车厂|重车厂|雷达|金钱生成|太阳能收集|风力加速|机械工厂     | 100|  101 |  102 |  103 | 104|"
    "   105  |   106    |   107  |  108  |"),
    QT_TRANSLATE_NOOP("torvane::MapRecordEditor", "炮塔代码:防护大炮25;防空炮塔26;离子炮塔27;莱德风暴28;集束炮塔29."),
    QT_TRANSLATE_NOOP("torvane::MapRecordEditor", "建筑单位因素:金币流入16 17 18;研究指数19 20 21;风力加速指数22 23 24"),
    QT_TRANSLATE_NOOP("torvane::MapRecordEditor", "雷达单位因素:轰炸机30;运兵船31;战斗机32;连环轰炸机33;星体炸弹34."),
    QT_TRANSLATE_NOOP("torvane::MapRecordEditor", "坦克代码|防空坦克|炮兵坦克|装甲坦克|喷火坦克|特派坦克|                            |01 02 03|04 05 06|07 08 "
    "09|10 11 12|13 14 15|"),
    QT_TRANSLATE_NOOP("torvane::MapRecordEditor", "特殊单位|飞碟|科迪亚克|空对空复仇者|美洲狮|格林机关炮|阿基里斯|罗根炸弹|          |40  |   41   |     42     |"
    "  43  |    44    |   45   |   46   |"),
};
constexpr std::array<int, 6> kLegendColumn{0, 1, 1, 1, 0, 0};
constexpr std::array<int, 6> kLegendLine{0, 0, 1, 2, 1, 2};

QString notice() { return coreText(UnitNameTable::name(UnitNameTable::Notice)); }

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(px(width), px(kBarHeight));
    return button;
}

}  // namespace

MapRecordEditor::MapRecordEditor(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("BudUni"));
    setWindowTitle(tr("单位建筑编辑 - Torvane"));
    setStyleSheet(QStringLiteral(
        "QLabel[torvaneCell] { background: white; border: 1px solid #7a7a7a; }"
        "QLineEdit#Text1 { color: white; background: #000080; font-weight: bold; border: 1px solid #000080; }"));

    buildTopBar();
    pages_[0] = buildPage(Page::Buildings);
    pages_[1] = buildPage(Page::Units);
    buildLegend();
    layOut();

    editBox_ = new CellEditor(context_.ui, this);
    connect(editBox_, &CellEditor::valueEdited, this,
            [this](std::uint8_t value) { pages_[static_cast<std::size_t>(editPage_)]->writeCell(editCell_, value); });
    connect(editBox_, &CellEditor::deletePressed, this,
            [this] { pages_[static_cast<std::size_t>(editPage_)]->toggleDeleted(); });

    statusTimer_ = new QTimer(this);
    statusTimer_->setObjectName(QStringLiteral("Timer1"));
    statusTimer_->setSingleShot(true);
    statusTimer_->setInterval(3000);
    connect(statusTimer_, &QTimer::timeout, this, [this] { statusLabel_->setText(notice()); });

    // The Delete key anywhere in the window acts on the page shown. The edit box takes the
    // key itself (it deletes a character there) and passes it on.
    auto* deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    deleteKey->setContext(Qt::WindowShortcut);
    connect(deleteKey, &QShortcut::activated, this,
            [this] { pages_[static_cast<std::size_t>(shownPage())]->toggleDeleted(); });

    load();
}

MapRecordEditor::~MapRecordEditor() = default;

void MapRecordEditor::buildTopBar() {
    openButton_ = makeButton(this, "Command1", tr("打开Edt文件"), kOpenWidth);
    saveButton_ = makeButton(this, "Command2", tr("保存"), kSaveWidth);
    pageButtons_[0] = makeButton(this, "CCCg(0)", tr("建筑"), kPageButtonWidth);
    pageButtons_[1] = makeButton(this, "CCCg(1)", tr("单位"), kPageButtonWidth);
    pageButtons_[2] = makeButton(this, "CCCg(2)", tr("隐藏代码说明"), kLegendButtonWidth);

    statusLabel_ = new QLabel(tr("点击 打开Edt文件 打开要修改的文件！"), this);
    statusLabel_->setObjectName(QStringLiteral("Label3"));
    statusLabel_->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    statusLabel_->setMinimumWidth(px(kStatusWidth));
    statusLabel_->setFixedHeight(px(kBarHeight));
    pathLabel_ = new QLabel(this);
    pathLabel_->setObjectName(QStringLiteral("SS"));
    pathLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pathLabel_->setMinimumWidth(px(kContentWidth));
    pathLabel_->setFixedHeight(px(kPathHeight));

    connect(openButton_, &QPushButton::clicked, this, [this] { session_.askAndOpen(); });
    connect(saveButton_, &QPushButton::clicked, this, &MapRecordEditor::saveFile);
    connect(pageButtons_[0], &QPushButton::clicked, this, [this] { showPage(Page::Buildings); });
    connect(pageButtons_[1], &QPushButton::clicked, this, [this] { showPage(Page::Units); });
    connect(pageButtons_[2], &QPushButton::clicked, this, &MapRecordEditor::toggleLegend);
}

RecordPage* MapRecordEditor::buildPage(Page page) {
    auto* recordPage = new RecordPage(page == Page::Buildings ? buildingPageDesign() : unitPageDesign(), records_, this);
    connect(recordPage, &RecordPage::cellClicked, this, [this, page](int cell) { editCell(page, cell); });
    connect(recordPage, &RecordPage::backgroundClicked, this, &MapRecordEditor::hideEditBox);
    connect(recordPage, &RecordPage::recordShown, this, &MapRecordEditor::hideEditBox);
    connect(recordPage, &RecordPage::edited, this, [this] { edited_ = true; });
    connect(recordPage, &RecordPage::locateClicked, this, [this] { context_.windows.show(QStringLiteral("dingwei")); });
    return recordPage;
}

void MapRecordEditor::buildLegend() {
    legend_ = new QFrame(this);
    legend_->setObjectName(QStringLiteral("Legend"));
    legend_->setFixedSize(px(kContentWidth), px(kLegendHeight));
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
        auto* label = new QLabel(tr(kLegendRows[row]), legend_);
        label->setGeometry(twipsRect(left ? 0 : kLeftWidth - 15, kRowHeight * kLegendLine[row],
                                     left ? kLeftWidth : kContentWidth - kLeftWidth + 15, kRowHeight + 15));
        label->setObjectName(QStringLiteral("LegendRow%1").arg(row));
        label->setWordWrap(true);
        label->setFont(tableFont);
        label->setFrameShape(QFrame::Box);
        label->setMargin(2);
    }
}

// Top to bottom: the bar, the path, the pages (one over the other, one shown), the legend.
void MapRecordEditor::layOut() {
    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    bar->addWidget(openButton_);
    bar->addSpacing(px(kSaveLeft - kEdge - kOpenWidth));
    bar->addWidget(saveButton_);
    bar->addSpacing(px(kPageButtonsLeft - kSaveLeft - kSaveWidth));
    bar->addWidget(pageButtons_[0]);
    bar->addSpacing(px(kPageButtonStep - kPageButtonWidth));
    bar->addWidget(pageButtons_[1]);
    bar->addSpacing(px(kStatusLeft - kPageButtonsLeft - kPageButtonStep - kPageButtonWidth));
    bar->addWidget(statusLabel_, 1);
    bar->addSpacing(px(kLegendButtonLeft - kStatusLeft - kStatusWidth));
    bar->addWidget(pageButtons_[2]);

    auto* pages = new QStackedLayout;
    pages->setStackingMode(QStackedLayout::StackAll);  // both laid out; showPage shows one
    for (RecordPage* page : pages_) pages->addWidget(page);

    auto* legendRow = new QVBoxLayout;
    legendRow->setContentsMargins(0, px(kLegendTop - kHeightWithoutLegend), 0,
                                  px(kHeightWithLegend - kLegendTop - kLegendHeight));
    legendRow->addWidget(legend_, 0, Qt::AlignLeft);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(px(kEdge), px(kEdge), px(kWidthTwips - kEdge - kContentWidth), 0);
    window->setSpacing(0);
    window->addLayout(bar);
    window->addSpacing(px(kPathTop - kEdge - kBarHeight));
    window->addWidget(pathLabel_);
    window->addSpacing(px(kPagesTop - kPathTop - kPathHeight));
    window->addLayout(pages, 1);
    window->addSpacing(px(kHeightWithoutLegend - kPagesTop - kPagesHeight));
    window->addLayout(legendRow);
}

void MapRecordEditor::load() {
    if (endIfAnotherCopyRuns(context_, this)) return;
    showPage(Page::Buildings);
    legendShown_ = false;
    toggleLegend();  // shows the legend at the full window height
}

// The design size is the smallest; a larger window gives the extra room to the lists. Showing
// or hiding the legend changes the height by the legend's and keeps any extra height.
void MapRecordEditor::setWindowHeight(int heightTwips) {
    const bool sized = minimumHeight() > 0;  // false the first time, while the window is made
    const int extra = sized ? std::max(0, height() - minimumHeight()) : 0;
    const QSize design(px(kWidthTwips), px(heightTwips));
    setMinimumSize(design);
    resize(sized ? std::max(width(), design.width()) : design.width(), design.height() + extra);
    layOutNow();
    hideEditBox();  // its cell may have moved
}

// Lays the window out at its size now, the page not shown and a window not yet shown included.
void MapRecordEditor::layOutNow() {
    layout()->invalidate();
    layout()->activate();
    for (RecordPage* page : pages_) page->layOutNow();
}

void MapRecordEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (RecordPage* page : pages_) page->layOutNow();  // the window's layout has placed them
    hideEditBox();  // its cell may have moved
}

// ---- open and save ----------------------------------------------------------------------

FileSession MapRecordEditor::fileSession() {
    // A cancelled dialog or a refused file leaves everything as it was, the path included:
    // the map shown stays the one a Save writes, and it is only ever written to its own file.
    return {context_.ui, this, *this,
            {tr("选择要打开的edt或者net文件！"), tr("edt,net文件(*.edt *.net)"),
             context_.programFolder, MapFileLimits::BuildingUnitEditor, context_.preferences,
             QStringLiteral("BudUni")}};
}

void MapRecordEditor::showFile(const QString& path, std::vector<std::uint8_t> bytes) {
    hideEditBox();
    edited_ = false;
    RecordScan scan = RecordScan::run(bytes);
    showRecords(RecordLists{MapHeader(bytes), std::move(scan.buildings), std::move(scan.units)});
    pathLabel_->setText(QDir::toNativeSeparators(path));
    pathLabel_->setToolTip(pathLabel_->text());
    statusLabel_->setText(notice());
}

bool MapRecordEditor::holdsEdits() const { return edited_; }

bool MapRecordEditor::saveFile() {
    if (!session_.isOpen()) {
        context_.ui.message(this, tr("错误！文件没找到！"), tr("错误"), MessageIcon::Warning);
        return false;
    }
    const bool saved = session_.save(
        [this]() -> std::optional<std::vector<std::uint8_t>> {
            // Records the rebuild cannot carry (an owner or a building code without a name,
            // "(未知)" in the lists) are left out of the file; the user hears how many before
            // anything is written.
            const std::size_t dropped = records_.leftOutBySave().total();
            if (dropped > 0) {
                const int answer = context_.ui.ask(
                    this, {tr("有 %1 条记录的代码或所属无法保存（列表中显示为“(未知)”），保存时会被丢掉。\n"
                                          "仍要保存吗？")
                               .arg(dropped),
                           tr("注意"), MessageIcon::Warning,
                           {tr("保存"), tr("取消")}, 1, 1});
                if (answer != 0) return std::nullopt;
            }
            // The header is taken as it stands in the file now (RecordLists::saveBytes).
            return records_.saveBytes(toFilePath(session_.path()));
        },
        [this] {
            statusTimer_->stop();  // an earlier "保存完毕！" must not stand beside a failed save
            statusLabel_->setText(notice());
        });
    if (!saved) return false;
    edited_ = false;
    statusLabel_->setText(tr("保存完毕！"));
    statusTimer_->start();
    return true;
}

void MapRecordEditor::closeEvent(QCloseEvent* event) { session_.answerClose(event); }

// ---- records, the edit box, pages, legend ----------------------------------------------

void MapRecordEditor::showRecords(RecordLists records) {
    for (RecordPage* page : pages_) page->model().beginReload();
    records_ = std::move(records);
    for (RecordPage* page : pages_) page->model().endReload();
    for (RecordPage* page : {pages_[1], pages_[0]}) {
        page->setEditable(true);
        page->showFirstRecord();
    }
}

void MapRecordEditor::editCell(Page page, int cell) {
    const RecordPage* recordPage = pages_[static_cast<std::size_t>(page)];
    editPage_ = page;
    editCell_ = cell;
    editBox_->open(recordPage->cellPlace(cell), recordPage->cellText(cell));
}

void MapRecordEditor::hideEditBox() { editBox_->hide(); }

void MapRecordEditor::showPage(Page page) {
    const bool buildings = page == Page::Buildings;
    pageButtons_[0]->setEnabled(!buildings);
    pageButtons_[1]->setEnabled(buildings);
    pages_[0]->setVisible(buildings);
    pages_[1]->setVisible(!buildings);
    hideEditBox();
}

MapRecordEditor::Page MapRecordEditor::shownPage() const {
    return pages_[0]->isVisibleTo(this) ? Page::Buildings : Page::Units;
}

void MapRecordEditor::toggleLegend() {
    legendShown_ = !legendShown_;
    legend_->setVisible(legendShown_);
    setWindowHeight(legendShown_ ? kHeightWithLegend : kHeightWithoutLegend);
    pageButtons_[2]->setText(legendShown_ ? tr("隐藏代码说明") : tr("显示代码说明"));
}

}  // namespace torvane
