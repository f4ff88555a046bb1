/*
 * Runs a window that edits the header fields of one map file through number boxes, check boxes and
 * radio buttons. Opening goes through session_, which hands the bytes to showFile; that keeps them
 * as image_, lets fill put the header into the controls and records in shown_ what collect then
 * reads back. holdsEdits compares a fresh collect with shown_ to find unsaved work. saveFile lays
 * the collected fields over the map now on disk and takes the result as the new image_. The
 * controls must exist before the first open, which happens inside the constructor.
 */
#include "maps/ui/MapSettingsEditor.h"

#include "ui/AppContext.h"
#include "ui/FileToolText.h"
#include "ui/SecondCopyCheck.h"
#include "ui/StatusLine.h"
#include "ui/ToolBanner.h"
#include "ui/UiServices.h"
#include "maps/MapFileLimits.h"
#include "maps/ui/DigitBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace torvane {

namespace {

// Index 0 is the left column and 1 the right, in the control arrays as well as here. Swapping the
// entries would show each side's values under the other side's heading.
constexpr MapSide kSides[] = {MapSide::Player, MapSide::Computer};

constexpr int kByteCap = static_cast<int>(MapHeader::ByteCap);

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The outcome button that stands for byte 268. A byte above 2 has no button of its own; it
// shows as "援军到达", which is also what a save writes for it.
int outcomeIndex(std::uint8_t stored) { return stored <= 2 ? stored : 2; }

QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

QLabel* label(QWidget* parent, const QString& text, QRect geometry,
              Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeft) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

// The "玩家" / "电脑" headings over the two columns of a frame.
void sideHeadings(QWidget* parent, int x0, int x1, int width) {
    label(parent, MapSettingsEditor::tr("玩家"), QRect(x0, 18, width, 18), Qt::AlignCenter);
    label(parent, MapSettingsEditor::tr("电脑"), QRect(x1, 18, width, 18), Qt::AlignCenter);
}

}  // namespace

// loading_ is still true while the constructor calls open(), and that is what lets a failed open
// mark the window as abandoned. Once it is false, a failed open leaves the window in place.
MapSettingsEditor::MapSettingsEditor(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      session_(context.ui, this, *this,
               {tr("选择要打开的edt或者net文件！"), tr("edt,net文件(*.edt *.net)"),
                context.programFolder, MapFileLimits::MapSettingsEditor, context.preferences,
                QStringLiteral("Money2")}) {
    setObjectName(QStringLiteral("Money2"));
    setWindowTitle(tr("修改器测试版"));
    buildControls();

    context_.ui.message(this, tr("注意~此功能将改变地图数据~请注意备份~"));
    // When this returns true no map is asked for, image_ stays empty and setVisible keeps the
    // window from appearing.
    if (endIfAnotherCopyRuns(context_, this)) {
        abandoned_ = true;
        return;
    }
    open();
    loading_ = false;
}

// show() ends up here, so an abandoned window can refuse to appear although its creator got a
// finished object and still calls show(). The deletion is deferred because that caller may go on
// using the pointer.
void MapSettingsEditor::setVisible(bool visible) {
    if (visible && abandoned_) {
        // Nothing to show: the window goes instead (a window of the registry is deleted).
        if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
        return;
    }
    QWidget::setVisible(visible);
}

MapSettingsEditor::~MapSettingsEditor() = default;

void MapSettingsEditor::buildControls() {
    constexpr int kWidth = 600;
    setFixedSize(kWidth, 510);
    makeToolBanner(this, tr("地图关卡设置"), kWidth, 56);

    auto digitBox = [this](QWidget* parent, const QString& name, int cap, QRect geometry) {
        auto* box = new DigitBox(context_.ui, cap, parent);
        box->setObjectName(name);
        box->setGeometry(geometry);
        box->setText(QStringLiteral("0"));
        return box;
    };
    auto checkBox = [](QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
        auto* box = new QCheckBox(caption, parent);
        box->setObjectName(name);
        box->setGeometry(geometry);
        return box;
    };

    // Money and research.
    QGroupBox* money = frame(this, "Frame1", tr("金钱、研究指数"), QRect(8, 64, 288, 100));
    sideHeadings(money, 96, 192, 88);
    label(money, tr("金钱："), QRect(10, 40, 82, 24));
    label(money, tr("研究指数："), QRect(10, 70, 82, 24));
    // s is the side, as in kSides. The boxes of side 1 start at x = 96 + 96 * 1 = 192, the second
    // x given to sideHeadings above.
    for (int s = 0; s < 2; ++s) {
        money_[at(s)] = digitBox(money, indexed("JJJ", s), static_cast<int>(MapHeader::MoneyCap),
                               QRect(96 + 96 * s, 40, 88, 24));
        research_[at(s)] = digitBox(money, indexed("YYY", s), static_cast<int>(MapHeader::ResearchCap),
                               QRect(96 + 96 * s, 70, 88, 24));
    }

    // UFOs.
    QGroupBox* ufo = frame(this, "Frame2", tr("飞碟"), QRect(8, 170, 288, 100));
    sideHeadings(ufo, 96, 192, 88);
    label(ufo, tr("可否生产："), QRect(10, 40, 82, 24));
    label(ufo, tr("攻击力："), QRect(10, 70, 82, 24));
    for (int s = 0; s < 2; ++s) {
        ufoProduction_[at(s)] =
            checkBox(ufo, indexed("Disk", s), tr("可以生产"), QRect(100 + 96 * s, 40, 84, 24));
        // Side s has its UFO attack in slot 20 + s, the same sum as in fill and collect. Slots 10
        // to 19 stay null, so a loop over the whole array would have to test the pointers.
        byteBoxes_[at(20 + s)] = digitBox(ufo, indexed("M255", 20 + s), kByteCap, QRect(96 + 96 * s, 70, 88, 24));
    }

    // Time limit.
    QGroupBox* time = frame(this, "Frame5", tr("时间限制"), QRect(8, 276, 288, 124));
    timeLimit_ = checkBox(time, QStringLiteral("Check1"), tr("时间限制"), QRect(12, 26, 86, 24));
    minutes_ = digitBox(time, QStringLiteral("TT"), kByteCap, QRect(104, 26, 60, 24));
    minutesLabel_ = label(time, tr("分钟"), QRect(170, 26, 40, 24));
    minutesLabel_->setObjectName(QStringLiteral("Label2"));
    outcomes_ = new QButtonGroup(this);
    const QString outcomeCaptions[] = {tr("任务完成"), tr("任务失败"),
                                       tr("援军到达(如果有的话)")};
    const QRect outcomeGeometry[] = {QRect(12, 60, 120, 24), QRect(140, 60, 120, 24), QRect(12, 90, 260, 24)};
    for (int k = 0; k < 3; ++k) {
        auto* option = new QRadioButton(outcomeCaptions[k], time);
        option->setObjectName(indexed("Option1", k));
        option->setGeometry(outcomeGeometry[k]);
        // The id equals the button's place in outcomeOptions_, and outcomeIndex uses a stored 0, 1
        // or 2 directly as that place. The captions therefore cannot be reordered on their own.
        outcomes_->addButton(option, k);
        outcomeOptions_[at(k)] = option;
    }
    connect(timeLimit_, &QCheckBox::toggled, this, &MapSettingsEditor::timeLimitToggled);
    // The check box starts unticked, and unticking it again would send no toggled signal, so the
    // disabled and empty state is set by hand.
    timeLimitToggled(false);

    // Air force, by air type.
    QGroupBox* air = frame(this, "Frame3", tr("空军数量"), QRect(304, 64, 288, 180));
    sideHeadings(air, 108, 196, 80);
    const QString airTypes[] = {tr("轰炸机："), tr("星体炸弹："), tr("运兵船："),
                                tr("连环轰炸机："), tr("战斗机：")};
    for (int i = 0; i < 5; ++i) {
        const int y = 40 + 27 * i;
        label(air, airTypes[i], QRect(10, y, 94, 24));
        // Side s keeps air type i in slot i + 5 * s: type 3 is slot 3 for the player and slot 8
        // for the computer. fill and collect cast i to AirType, so the captions must follow that
        // enum's order.
        byteBoxes_[at(i)] = digitBox(air, indexed("M255", i), kByteCap, QRect(108, y, 80, 24));
        byteBoxes_[at(i + 5)] = digitBox(air, indexed("M255", i + 5), kByteCap, QRect(196, y, 80, 24));
    }

    // Turrets the sides may build.
    QGroupBox* turrets = frame(this, "Frame4", tr("炮塔限制"), QRect(304, 250, 288, 150));
    sideHeadings(turrets, 12, 152, 124);
    const QString turretTypes[] = {tr("防护大炮"), tr("防空设施"), tr("离子炮塔"),
                                   tr("莱德风暴"), tr("集束炮塔")};
    for (int j = 0; j < 5; ++j) {
        const int y = 38 + 22 * j;
        // Same slot rule as the air force boxes, with the row number standing for the TurretType.
        turrets_[at(j)] = checkBox(turrets, indexed("AirF", j), turretTypes[j], QRect(24, y, 112, 22));
        turrets_[at(j + 5)] =
            checkBox(turrets, indexed("AirF", j + 5), turretTypes[j], QRect(164, y, 112, 22));
    }

    openButton_ = new QPushButton(tr("打开Edt文件"), this);
    openButton_->setObjectName(QStringLiteral("Command1"));
    openButton_->setGeometry(8, 410, 130, 32);
    saveButton_ = new QPushButton(tr("保存"), this);
    saveButton_->setObjectName(QStringLiteral("Command2"));
    saveButton_->setGeometry(146, 410, 100, 32);
    // Saving needs an open map; showFile enables the button once there is one.
    saveButton_->setEnabled(false);
    authorButton_ = new QPushButton(tr("本修改器作者"), this);
    authorButton_->setObjectName(QStringLiteral("Command3"));
    authorButton_->setGeometry(462, 410, 130, 32);

    pathBox_ = new QLineEdit(this);
    pathBox_->setObjectName(QStringLiteral("SS"));
    pathBox_->setGeometry(8, 450, 584, 24);
    pathBox_->setReadOnly(true);
    status_ = new StatusLine(this, QRect(8, 480, 584, 22));

    connect(openButton_, &QPushButton::clicked, this, &MapSettingsEditor::open);
    connect(saveButton_, &QPushButton::clicked, this, &MapSettingsEditor::saveFile);
    connect(authorButton_, &QPushButton::clicked, this, [this] {
        context_.ui.message(this,
                            tr("地图关卡设置编辑器\nTorvane 项目开发组编写，随 Torvane 一同发布。"),
                            tr("作者"));
    });
}

// Runs for a user's click and for the setChecked in fill alike. Ticking brings back what the open
// map stores, not what was typed before the last untick, because unticking empties the box.
void MapSettingsEditor::timeLimitToggled(bool on) {
    minutes_->setEnabled(on);
    minutesLabel_->setEnabled(on);
    for (QRadioButton* option : outcomeOptions_) option->setEnabled(on);
    if (on) {
        const std::uint8_t minutes = image_ ? image_->header().timeLimitMinutes() : 0;
        const std::uint8_t outcome = image_ ? image_->header().timeOutcomeByte() : 0;
        minutes_->setCapping(true);
        // A stored 30 shows as 30, while a stored 0, or no open map, is offered as 5 minutes.
        minutes_->setText(QString::number(minutes == 0 ? 5 : minutes));
        outcomeOptions_[at(outcomeIndex(outcome))]->setChecked(true);
        return;
    }
    minutes_->setCapping(false);
    minutes_->clear();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all three are cleared and then put back.
    outcomes_->setExclusive(false);
    for (QRadioButton* option : outcomeOptions_) option->setChecked(false);
    outcomes_->setExclusive(true);
}

void MapSettingsEditor::open() {
    // A cancelled dialog or a refused file ends at most this window: while it loads there is
    // nothing to show, later the open map stays as it was.
    if (!session_.askAndOpen()) abandoned_ = loading_;
}

// image_ must be replaced before fill runs, since fill and timeLimitToggled both read it. shown_
// is taken from the filled controls and not from the raw header, so a value the controls show
// differently is no edit: an outcome byte of 7 selects the third button and is compared as that
// button's outcome both times.
void MapSettingsEditor::showFile(const QString& path, std::vector<std::uint8_t> bytes) {
    image_ = EdtImage(std::move(bytes));
    pathBox_->setText(path);
    fill();
    shown_ = collect(image_->header());
    saveButton_->setEnabled(true);
}

// Both headers are built over image_'s header, so fields without a control are equal in them and
// only the controls can make a difference. Without an open map there are no edits.
bool MapSettingsEditor::holdsEdits() const { return image_ && collect(image_->header()) != shown_; }

void MapSettingsEditor::closeEvent(QCloseEvent* event) { session_.answerClose(event); }

void MapSettingsEditor::fill() {
    const MapHeader header = image_->header();
    for (int s = 0; s < 2; ++s) {
        const MapSide side = kSides[s];
        money_[at(s)]->setText(QString::number(header.money(side)));
        research_[at(s)]->setText(QString::number(header.research(side)));
        // One loop serves air force and turrets, so AirTypeCount has to match the 5 slots per side
        // in both arrays.
        for (int i = 0; i < AirTypeCount; ++i) {
            byteBoxes_[at(i + 5 * s)]->setText(QString::number(header.airForce(side, static_cast<AirType>(i))));
            turrets_[at(i + 5 * s)]->setChecked(header.turret(side, static_cast<TurretType>(i)));
        }
        // The header stores a ban while the box shows a permission; the value is inverted here and
        // inverted back in collect.
        ufoProduction_[at(s)]->setChecked(!header.ufoProductionBarred(side));
        byteBoxes_[at(20 + s)]->setText(QString::number(header.ufoAttack(side)));
    }
    // A change of state runs timeLimitToggled inside this call. When the previous map had a limit
    // too, no signal is sent, and only the lines below replace its minutes and outcome.
    timeLimit_->setChecked(header.timeLimitActive());
    if (timeLimit_->isChecked()) {
        const std::uint8_t minutes = header.timeLimitMinutes();
        // An active limit of 0 minutes shows as an empty box. This overwrites the 5 that
        // timeLimitToggled may just have put there, which the next save would otherwise pick up.
        minutes_->setText(minutes == 0 ? QString() : QString::number(minutes));
        outcomeOptions_[at(outcomeIndex(header.timeOutcomeByte()))]->setChecked(true);
    }
}

// The header comes in by value, so the caller's map stays untouched and fields without a control
// pass through as given. The edit check and the save share this method and so agree on what the
// controls mean.
MapHeader MapSettingsEditor::collect(MapHeader header) const {
    auto byteOf = [](const DigitBox* box) { return static_cast<std::uint8_t>(box->value()); };
    for (int s = 0; s < 2; ++s) {
        const MapSide side = kSides[s];
        header.setMoney(side, static_cast<std::uint32_t>(money_[at(s)]->value()));
        header.setResearch(side, static_cast<std::uint32_t>(research_[at(s)]->value()));
        for (int i = 0; i < AirTypeCount; ++i) {
            header.setAirForce(side, static_cast<AirType>(i), byteOf(byteBoxes_[at(i + 5 * s)]));
            header.setTurret(side, static_cast<TurretType>(i), turrets_[at(i + 5 * s)]->isChecked());
        }
        header.setUfoProductionBarred(side, !ufoProduction_[at(s)]->isChecked());
        header.setUfoAttack(side, byteOf(byteBoxes_[at(20 + s)]));
    }
    // While the time limit is off no button is checked, and the choice falls through to
    // Reinforcements.
    const TimeOutcome outcome = outcomeOptions_[0]->isChecked()   ? TimeOutcome::Accomplished
                                : outcomeOptions_[1]->isChecked() ? TimeOutcome::Failed
                                                           : TimeOutcome::Reinforcements;
    header.storeTimeLimit(timeLimit_->isChecked(), byteOf(minutes_), outcome);
    return header;
}

// On a false result image_ and shown_ are unchanged, so holdsEdits still reports the edits.
bool MapSettingsEditor::saveFile() {
    if (!image_) return false;
    // Once the file on disk may be written over (the building editor, the side swap or
    // another program may have changed it since), this window's header fields go onto the map
    // as it is on disk now, so the records another tool saved (and the new length) stay. When
    // the file on disk is no map this window can read (gone, or shrunk below 533 bytes), the
    // map as it was opened is written with the fields.
    std::optional<EdtImage> updated;
    // `updated` lives outside the lambda so that the map built inside can become image_, but only
    // after the session reports success.
    const bool saved = session_.save([this, &updated] {
        LoadResult<EdtImage> current = EdtImage::load(toFilePath(session_.path()), MapFileLimits::MapSettingsEditor);
        // The fallback copies image_ and does not move from it, because the opened map must
        // survive a save that fails.
        updated = current.ok() ? std::move(current.value) : *image_;
        updated->setHeader(collect(updated->header()));
        return std::optional(updated->bytes());
    });
    if (!saved) return false;
    image_ = std::move(updated);
    // Collected again over the saved header, whose other fields may have come from disk. Comparing
    // with the old shown_ could report edits right after a save.
    shown_ = collect(image_->header());
    status_->showForAWhile(tr("保存完毕！"));
    return true;
}

}  // namespace torvane
