/*
 * Shows a grid of unit attributes, one box per unit and attribute, and moves whole columns between
 * the boxes and the running game. Reads fill the boxes column by column; writes and restores first
 * collect their SiteWrites and then hand them over as one batch, and a refused batch is reported
 * through tellRefusal. Beside the grid stand buttons for the live patches, and a frame holds links
 * and the air-support key lock. The lock ticks on a worker thread and has a GameLink of its own,
 * while link_ serves the GUI thread.
 */
#include "advanced/ui/UnitAttributeEditor.h"

#include "ui/InterfaceTranslation.h"

#include "advanced/AirSupportKey.h"
#include "ui/HotkeyService.h"
#include "advanced/LivePatch.h"
#include "advanced/SiteWrites.h"
#include "advanced/UnitAttributeColumn.h"
#include "ui/AppContext.h"
#include "ui/GameAccessMessage.h"
#include "ui/Tick.h"
#include "ui/Twips.h"
#include "ui/UiServices.h"
#include "ui/WrappingButton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <string>
#include <vector>

namespace torvane {
namespace {

constexpr int kClientWidth = 10110;
constexpr int kClientHeight = 7155;

// Left edges in twips, 840 apart while a box is 855 wide, so neighbouring boxes overlap by 15 and
// their borders merge. The rows do the same, being 240 apart and 270 high.
constexpr std::array<int, 4> kColumnLeft{840, 1680, 2520, 3360};
constexpr int kBoxWidth = 855;
constexpr int kBoxHeight = 270;
constexpr int kGridRows = 25;  // rows 23..25 carry no unit
constexpr int kRowTop = 360;
constexpr int kRowStep = 240;

// The order must be that of AttributeColumn, because writeColumns uses the enumeration value as an
// index into this table.
constexpr std::array<const char*, 4> kColumnNames{
    QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "血量"), QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "攻击"),
    QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "速度"), QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "射程")};

QString columnName(std::size_t column) { return UnitAttributeEditor::tr(kColumnNames[column]); }

// The project's own pages behind the about frame's buttons.
struct AboutLink {
    const char* name;
    const char* caption;
    const char* url;  // none: the recruiting notice
};
// The position in the table decides the place in the frame: even entries go to the left column,
// odd ones to the right, two to a row.
constexpr std::array<AboutLink, 6> kAboutLinks{{
    {"Command31", QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "Torvane 主页"), "https://torvane.example/"},
    {"Command32", QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "单位修改说明"), "https://torvane.example/help/unit-attributes"},
    {"Command33", QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "玩家交流区"), "https://torvane.example/community"},
    {"Command34", QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "地图制作交流"), "https://torvane.example/community/maps"},
    {"Command35", QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "问题反馈"), "https://torvane.example/contact"},
    {"Command36", QT_TRANSLATE_NOOP("torvane::UnitAttributeEditor", "招募测试员"), nullptr},
}};

// A text of the core tables in the interface language.
QString fromUtf8(std::string_view text) { return coreText(text); }
// A text of the unit attribute table (row names, notices, placeholders) in the interface language.
QString attributeText(std::string_view text) { return coreText(text, "UnitAttributes"); }

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    // fromLatin1 makes a copy, so callers may pass the buffer of a temporary or local string, as
    // buildGrid does.
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

// The editor's small emblem, drawn by the program: a blue shield with a gear-like ring and
// the letter T.
QPixmap logoPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(1, 1, size.width() - 2, size.height() - 2);
    const qreal w = area.height() * 0.8;
    // The width follows from the height and the shield is centred across the picture. For a size
    // of 102 by 102 the area is 100 by 100, so the shield is 80 wide and starts at x = 51 - 40 =
    // 11.
    const QRectF shield(area.center().x() - w / 2, area.top(), w, area.height());
    QPainterPath outline;
    outline.moveTo(shield.left(), shield.top());
    outline.lineTo(shield.right(), shield.top());
    // The sides run straight down for 55 percent of the height, and from there two mirrored curves
    // meet in the point at the bottom.
    outline.lineTo(shield.right(), shield.top() + shield.height() * 0.55);
    outline.quadTo(shield.right(), shield.bottom() - shield.height() * 0.1, shield.center().x(), shield.bottom());
    outline.quadTo(shield.left(), shield.bottom() - shield.height() * 0.1, shield.left(), shield.top() + shield.height() * 0.55);
    outline.closeSubpath();
    QLinearGradient fill(shield.topLeft(), shield.bottomRight());
    fill.setColorAt(0, QColor(0x3A, 0x7B, 0xD5));
    fill.setColorAt(1, QColor(0x12, 0x2E, 0x6B));
    p.setPen(QPen(QColor(0xE8, 0xC5, 0x4A), 1.5));
    p.setBrush(fill);
    p.drawPath(outline);
    const QPointF centre(shield.center().x(), shield.top() + shield.height() * 0.45);
    // Ring, line width and letter all scale with the shield: at a width of 80 the radius is 24,
    // the ring 6 thick and the letter 31 pixels high.
    const qreal r = shield.width() * 0.3;
    p.setPen(QPen(QColor(0xE8, 0xC5, 0x4A), r * 0.25));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(r * 1.3));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("T"));
    return picture;
}

}  // namespace

UnitAttributeEditor::UnitAttributeEditor(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(context),
      link_(context.platform),
      keyLockLink_(context.platform, GameLink::kContinuousUse) {
    // Must be set before the build methods run, because hotkeyId takes the window's name as the
    // first part of each hotkey's identifier.
    setObjectName(QStringLiteral("进阶2"));
    setWindowTitle(tr("进阶修改Bete2.0 - 单位修改独立版 To 蓝警1"));
    QFont song = font();
    song.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    song.setPointSizeF(9);
    setFont(song);
    // The design's client area; the per-column buttons lie below it, out of reach.
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));

    buildGrid();
    buildGridButtons();
    buildPatchColumn();
    buildAboutFrame();
}

// Members are destroyed before the QWidget base deletes its children, so leaving the timer to the
// base class would be too late for work that uses keyLockLink_.
UnitAttributeEditor::~UnitAttributeEditor() {
    delete keyLockTimer_;  // the lock's work uses this window's members: it ends before they go
}

QPushButton* UnitAttributeEditor::addButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                              int height) {
    auto* button = new WrappingButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(left, top, width, height));
    return button;
}

// Joins window and control name, as in "进阶2.Command27". Renaming either one changes the identifier
// the hotkey is attached under.
QString UnitAttributeEditor::hotkeyId(const QWidget* control) const {
    return objectName() + QLatin1Char('.') + control->objectName();
}

// Makes a hotkey act as a click, so it runs the same handlers as the mouse. Without a hotkey
// service nothing is attached and the button still works by hand.
void UnitAttributeEditor::attachHotkey(QPushButton* button, bool switchesOn) {
    HotkeyService* hotkeys = context_.hotkeys;
    if (!hotkeys) return;
    hotkeys->attach(hotkeyId(button), button, [button, switchesOn]() -> std::optional<bool> {
        // click() does nothing on a disabled button, so without this test the hotkey would report
        // a switch that never took place.
        if (!button->isEnabled()) return std::nullopt;
        button->click();
        // Says which way the button switches, not whether the write succeeded: a refusal has been
        // reported by the click handler and true or false is returned all the same.
        return switchesOn;
    });
}

void UnitAttributeEditor::buildGrid() {
    addLabel(this, "Label1", tr("单位  "), twipsRect(120, 120, 720, 240));
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
        // Numbers run from Label2 to Label5, as Label1 is the heading of the unit names.
        const std::string name = "Label" + std::to_string(2 + c);
        addLabel(this, name.c_str(), columnName(c), twipsRect(kColumnLeft[c] + 240, 120, 615, 240));
    }
    for (int row = 1; row <= kGridRows; ++row) {
        const int top = kRowTop + kRowStep * (row - 1);
        if (row <= UnitAttributeMap::kRows) {
            const std::string name = "UnitLabel(" + std::to_string(row) + ")";
            addLabel(this, name.c_str(), attributeText(UnitAttributeMap::unitLabel(row)), twipsRect(60, top, 780, 255));
        }
        for (int c = 0; c < 4; ++c) {
            // Boxes are numbered from 1, row by row: row 3, column 1 gives 4 * 2 + 1 + 1 = 10, so
            // it is Text10 and sits in attributeBoxes_[9]. box() computes the same index, so both
            // formulas must change together.
            const int n = 4 * (row - 1) + c + 1;
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("Text%1").arg(n));
            box->setGeometry(twipsRect(kColumnLeft[static_cast<std::size_t>(c)], top, kBoxWidth, kBoxHeight));
            // The load handler: rows with a unit start at 0, the rest stand for nothing.
            box->setText(row <= UnitAttributeMap::kRows ? QStringLiteral("0") : attributeText(UnitAttributeMap::kPlaceholderText));
            attributeBoxes_[static_cast<std::size_t>(n - 1)] = box;
        }
    }
}

void UnitAttributeEditor::buildGridButtons() {
    connect(addButton(this, "Command28", tr("读取"), 840, 6360, 3375, 375), &QPushButton::clicked, this,
            [this] {
                // Each column is read separately, so one that can't be read keeps its old texts
                // while the others are still filled.
                for (AttributeColumn column : kAttributeColumns) readColumn(column);
            });
    connect(addButton(this, "Command5", tr("修改"), 840, 6720, 3375, 375), &QPushButton::clicked, this,
            [this] { writeColumns({AttributeColumn::HitPoints, AttributeColumn::Attack, AttributeColumn::Speed,
                                   AttributeColumn::Range}); });

    // One button per column and operation, below the client area: the three buttons above
    // are the way to them.
    for (std::size_t c = 0; c < kAttributeColumns.size(); ++c) {
        const AttributeColumn column = kAttributeColumns[c];
        const int left = kColumnLeft[c];
        // The three groups are numbered from 1, 6 and 11: for the third column the names are
        // Command3, Command8 and Command13. Command5 and Command10 fall between the groups and
        // belong to the buttons that act on the whole grid.
        const std::string read = "Command" + std::to_string(1 + c);
        const std::string write = "Command" + std::to_string(6 + c);
        const std::string restore = "Command" + std::to_string(11 + c);
        QPushButton* buttons[] = {
            addButton(this, read.c_str(), tr("%1读取").arg(columnName(c)), left, 7440, kBoxWidth, 255),
            addButton(this, write.c_str(), tr("%1修改").arg(columnName(c)), left, 7680, kBoxWidth, 255),
            addButton(this, restore.c_str(), QString::fromLatin1(restore.c_str()), left, 7920, kBoxWidth, 255)};
        // The buttons start at 7440 twips and the client area ends at 7155. Without this the tab
        // key would move the focus onto controls that can't be seen.
        for (QPushButton* b : buttons) b->setFocusPolicy(Qt::NoFocus);
        // The column is captured by value, because the loop variable is gone by the time the
        // button is clicked.
        connect(buttons[0], &QPushButton::clicked, this, [this, column] { readColumn(column); });
        connect(buttons[1], &QPushButton::clicked, this, [this, column] { writeColumns({column}); });
        connect(buttons[2], &QPushButton::clicked, this, [this, column] { restoreColumn(column); });
    }
}

void UnitAttributeEditor::buildPatchColumn() {
    addLabel(this, "Label29", tr("其他修改"), twipsRect(4440, 120, 975, 240));
    int top = 360;
    // Hands out the next free row and moves on by 480 twips: the restore-all button gets 360, the
    // first patch 840 and 1320.
    const auto next = [&top] { const int t = top; top += 480; return t; };
    QPushButton* restoreAllButton = addButton(this, "Command27", tr("全部还原"), 4200, next(), 1215, 495);
    connect(restoreAllButton, &QPushButton::clicked, this, [this] { restoreAll(); });
    attachHotkey(restoreAllButton, false);
    for (const LivePatch& patch : LivePatch::all()) {
        const std::string on(patch.onButton);
        const std::string restore(patch.restoreButton);
        QPushButton* onButton = addButton(this, on.c_str(), fromUtf8(patch.onCaption), 4200, next(), 1215, 495);
        // The handler keeps a reference to the patch, so the entries of LivePatch::all() must live
        // at least as long as this window.
        connect(onButton, &QPushButton::clicked, this, [this, &patch] { tellRefusal(patch.switchOn(link_)); });
        attachHotkey(onButton, true);
        QPushButton* restoreButton = addButton(this, restore.c_str(), fromUtf8(patch.restoreCaption), 4200, next(), 1215, 495);
        connect(restoreButton, &QPushButton::clicked, this, [this, &patch] { tellRefusal(patch.restore(link_)); });
        attachHotkey(restoreButton, false);
    }
    // Stands at a fixed place and not at next(). Six patches fill the rows up to 6120; the first
    // button of a seventh would get 6600 and cover this one.
    connect(addButton(this, "Command10", tr("单位一键还原"), 4200, 6600, 1215, 495), &QPushButton::clicked,
            this, [this] { restoreUnits(); });
}

void UnitAttributeEditor::buildAboutFrame() {
    // The doubled ampersand shows as a single one; a lone "&" would be taken as the mark of a
    // shortcut key.
    auto* frame = new QGroupBox(tr("关于&&说明"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(5400, 0, 4695, 7095));

    QLabel* notes = addLabel(
        frame, "Label28",
        tr("本窗口为测试版本，使用中发现错误请反馈给作者。") + QStringLiteral("      \n") +
            tr("大部分数据修改都限制在-231-231之间.") + QStringLiteral("      \n") +
            tr("如(攻击、速度、射程，阿基里斯的攻击例外)") + QStringLiteral("      \n") +
            tr("血量最多也就65535。") + QStringLiteral("      \n") +
            tr("其他显示缺省的都是没找到或者是没有的数据.所以用缺省代替位置。"),
        twipsRect(120, 240, 4455, 1935));
    notes->setWordWrap(true);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel* warning = addLabel(frame, "Label34", tr("注意：过多的修改会使程序错误！娱乐为主~请慎用！"),
                               twipsRect(120, 2280, 4455, 495));
    warning->setWordWrap(true);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    warning->setPalette(red);

    QLabel* credits = addLabel(frame, "Label30",
                               tr("模块合作：Torvane 项目组\n数据整理：参与测试的玩家"),
                               twipsRect(120, 2880, 3135, 615));
    credits->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect logoPlace = twipsRect(3480, 2760, 975, 855);
    QLabel* logo = addLabel(frame, "Image1", QString(), logoPlace);
    logo->setPixmap(logoPicture(logoPlace.size()));
    logo->setToolTip(QStringLiteral("Torvane"));

    UiServices& ui = context_.ui;
    for (std::size_t i = 0; i < kAboutLinks.size(); ++i) {
        const AboutLink& link = kAboutLinks[i];
        const int left = i % 2 == 0 ? 120 : 2400;
        // Entry 3 is odd and in the second pair, so it goes to left 2400, top 3720 + 540 = 4260.
        const int top = 3720 + 540 * static_cast<int>(i / 2);
        QPushButton* button = addButton(frame, link.name, tr(link.caption), left, top, 2175, 435);
        if (link.url) {
            // The address is turned into a QUrl once and copied into the handler, which therefore
            // doesn't depend on the table entry.
            const QUrl url(QString::fromLatin1(link.url));
            connect(button, &QPushButton::clicked, this, [&ui, url] { ui.openUrl(url); });
        } else {
            connect(button, &QPushButton::clicked, this, [this, &ui] {
                ui.message(this,
                           tr("Torvane 项目欢迎玩家参与测试：找出单位数据、报告错误、整理说明。"
                                          "有意者请在项目主页留言。"),
                           tr("招募"));
            });
        }
    }
    buildKeyLock(frame);
}

// Builds the controls that choose an air-support key code and keep its flag written. The code box
// and the two command buttons are hidden: the radio buttons put a code into the box and call
// writeKeyCode, so the box is the one place the code is taken from.
void UnitAttributeEditor::buildKeyLock(QWidget* frame) {
    keyCodeBox_ = new QLineEdit(frame);
    keyCodeBox_->setObjectName(QStringLiteral("Text101"));
    keyCodeBox_->hide();
    writeCodeButton_ = addButton(frame, "Command30", QString(), 0, 0, 0, 0);
    writeCodeButton_->hide();
    connect(writeCodeButton_, &QPushButton::clicked, this, &UnitAttributeEditor::writeKeyCode);
    holdFlagButton_ = addButton(frame, "Command29", QString(), 0, 0, 0, 0);
    holdFlagButton_->hide();
    connect(holdFlagButton_, &QPushButton::clicked, this, [this] { holdKeyFlag(link_); });

    // Only creates the timer; ticking begins when the box below is ticked. It is given
    // keyLockLink_ because the ticks run on a worker thread, where using link_ would share it with
    // the button handlers. The hidden button above runs on the GUI thread and so passes link_.
    keyLockTimer_ = context_.ticks.offThread(std::chrono::milliseconds(kKeyLockMs), this,
                                             [this] { holdKeyFlag(keyLockLink_); }, QStringLiteral("Timer1"));

    keyLockBox_ = new QCheckBox(tr("空中支援按键锁"), frame);
    keyLockBox_->setObjectName(QStringLiteral("Check1"));
    keyLockBox_->setGeometry(twipsRect(120, 5520, 2175, 255));
    // toggled fires for the mouse, the hotkey and setChecked alike, so the timer follows the box
    // however it is changed.
    connect(keyLockBox_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) {
            keyLockTimer_->start();  // in step with the locator's reads: one wakeup serves them
        } else
            keyLockTimer_->stop();
    });

    int top = 5760;
    if (HotkeyService* hotkeys = context_.hotkeys)
        hotkeys->attach(hotkeyId(keyLockBox_), keyLockBox_, [this]() -> std::optional<bool> {
            if (!keyLockBox_->isEnabled()) return std::nullopt;
            keyLockBox_->click();
            // Read after the click, so it gives the state the box has ended in. The patch buttons
            // return a fixed value instead, as each of them switches one way only.
            return keyLockBox_->isChecked();
        });
    for (const AirSupportChoice& choice : AirSupportKey::choices()) {
        auto* option = new QRadioButton(fromUtf8(choice.caption), frame);
        option->setObjectName(QString::fromLatin1(choice.button));
        option->setGeometry(twipsRect(120, top, 1455, 255));
        top += 240;
        const QString code = QString::number(choice.code);
        // Uses clicked and not toggled: radio buttons in one parent exclude each other, so toggled
        // would also fire for the option losing its mark. Clicking the marked option again writes
        // its code again.
        connect(option, &QRadioButton::clicked, this, [this, option, code] {
            if (!option->isChecked()) return;
            keyCodeBox_->setText(code);
            writeKeyCode();
        });
    }
}

// Takes the code from the hidden box, so the box must be filled before this is called.
void UnitAttributeEditor::writeKeyCode() {
    tellRefusal(AirSupportKey::writeCode(link_, keyCodeBox_->text().toStdString()));
}

// Runs on the GUI thread for the hidden button and on the worker thread for the lock, each with
// its own link. The flag that silences repeated refusals is shared by both and is therefore set
// with an atomic exchange. Two refusals, a successful write and another refusal give two messages:
// the first refusal speaks, the second is silent, and the write clears the flag for the last. When
// no game is found the flag stays as it is.
void UnitAttributeEditor::holdKeyFlag(GameLink& link) {
    const WriteOutcome outcome = AirSupportKey::holdFlag(link);
    if (outcome == WriteOutcome::Written) keyFlagRefusalShown_ = false;
    // Said once while the writes keep being refused, not on every tick of the lock; marked
    // before the box, as the lock goes on ticking under it.
    if (outcome != WriteOutcome::Refused || keyFlagRefusalShown_.exchange(true)) return;
    // Run at once on the GUI thread, posted to it from the worker thread.
    QMetaObject::invokeMethod(this, [this, problem = link.accessProblem(AccessFailure::Write)] {
        showGameAccessProblem(context_.ui, this, AccessFailure::Write, problem);
    });
}

// Only a refusal is reported. A finished write and a missing game both pass in silence, so callers
// can hand over any outcome.
void UnitAttributeEditor::tellRefusal(WriteOutcome outcome) {
    if (outcome == WriteOutcome::Refused) showWriteRefused(context_.ui, this, link_);
}

// Rows count from 1 and columns from 0, with no range check: row 3 and the column of value 1 give
// index 9, the box buildGrid named Text10.
QLineEdit* UnitAttributeEditor::box(int row, AttributeColumn column) const {
    return attributeBoxes_[static_cast<std::size_t>(4 * (row - 1) + static_cast<int>(column))];
}

void UnitAttributeEditor::readColumn(AttributeColumn column) {
    const auto texts = UnitAttributeColumn::read(link_, column);
    // Without a result the boxes keep what they show, including numbers typed but not yet written.
    if (!texts) return;
    for (int row = 1; row <= UnitAttributeMap::kRows; ++row) {
        QLineEdit* b = box(row, column);
        // The texts count from 0 and the rows from 1. Only unit rows are filled; the boxes below
        // them keep the placeholder.
        b->setText(attributeText((*texts)[static_cast<std::size_t>(row - 1)]));
        b->setCursorPosition(0);  // a notice wider than its box shows its beginning
    }
}

// Works in two stages: the texts of all requested columns are turned into writes without touching
// the game, then everything is sent at once. Values that don't fit are left out and listed by
// unit, attribute and text, while the rest are still written.
void UnitAttributeEditor::writeColumns(std::initializer_list<AttributeColumn> columns) {
    std::vector<SiteWrite> writes;
    QStringList outOfRange;
    for (AttributeColumn column : columns) {
        std::vector<std::string> texts;
        // Fills the vector in row order, so its entry 0 belongs to row 1. The rows that come back
        // in outOfRange count from 1 again.
        for (int row = 1; row <= UnitAttributeMap::kRows; ++row) texts.push_back(box(row, column)->text().toStdString());
        const UnitAttributeColumn::Writes columnWrites = UnitAttributeColumn::write(column, texts);
        writes.insert(writes.end(), columnWrites.writes.begin(), columnWrites.writes.end());
        for (int row : columnWrites.outOfRange)
            outOfRange << tr("%1 %2：%3").arg(attributeText(UnitAttributeMap::unitLabel(row)),
                                                          columnName(static_cast<std::size_t>(column)),
                                                          box(row, column)->text());
    }
    const WriteOutcome outcome = writeAllOrNothing(link_, writes);
    // With no game running nothing was tried, so the list of values out of range isn't shown
    // either.
    if (outcome == WriteOutcome::NoGame) return;
    // Doesn't end the method: after a refusal the list of values out of range is still shown.
    tellRefusal(outcome);
    // A number that does not fit its site would land in the game cut to other bytes.
    if (!outOfRange.isEmpty())
        context_.ui.message(this, tr("以下数值超出范围，没有写入游戏：\n") + outOfRange.join(QLatin1Char('\n')));
}

// Leaves the boxes alone, so they go on showing the old texts until the column is read. Restoring
// all units does read them again.
void UnitAttributeEditor::restoreColumn(AttributeColumn column) {
    tellRefusal(writeAllOrNothing(link_, UnitAttributeMap::restoreWrites(column)));
}

void UnitAttributeEditor::restoreUnits() { restoreUnitsAfter({}); }

// Collects the writes that switch every patch off and passes them on, so that patches and unit
// values are restored in one batch.
void UnitAttributeEditor::restoreAll() {
    std::vector<SiteWrite> patchWrites;
    for (const LivePatch& patch : LivePatch::all()) {
        const std::vector<SiteWrite> stock = patch.writes(false);
        patchWrites.insert(patchWrites.end(), stock.begin(), stock.end());
    }
    restoreUnitsAfter(patchWrites);
}

// Takes the vector by value because it appends to it; the writes passed in come first, then those
// of the four columns.
void UnitAttributeEditor::restoreUnitsAfter(std::vector<SiteWrite> writes) {
    for (AttributeColumn column : kAttributeColumns) {
        const std::vector<SiteWrite> stock = UnitAttributeMap::restoreWrites(column);
        writes.insert(writes.end(), stock.begin(), stock.end());
    }
    tellRefusal(writeAllOrNothing(link_, writes));
    // Reads again whatever the outcome was, so after a refusal too the boxes show what the game
    // holds and not what was asked for.
    for (AttributeColumn column : kAttributeColumns) readColumn(column);
}

// Qt only hides a closed window unless it is set to be deleted on closing, so the timer would go
// on ticking behind it. Clearing the box emits toggled, whose handler stops the timer; if it was
// clear already, nothing is emitted and nothing was running.
void UnitAttributeEditor::closeEvent(QCloseEvent* event) {
    // Closing ends the key lock.
    keyLockBox_->setChecked(false);
    QWidget::closeEvent(event);
}

}  // namespace torvane
