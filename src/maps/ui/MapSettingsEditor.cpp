#include "maps/ui/MapSettingsEditor.h"

#include "ui/AppContext.h"
#include "ui/FileToolQuestions.h"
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
    label(parent, QStringLiteral("玩家"), QRect(x0, 18, width, 18), Qt::AlignCenter);
    label(parent, QStringLiteral("电脑"), QRect(x1, 18, width, 18), Qt::AlignCenter);
}

}  // namespace

MapSettingsEditor::MapSettingsEditor(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("Money2"));
    setWindowTitle(QStringLiteral("修改器测试版"));
    buildControls();

    context_.ui.message(this, QStringLiteral("注意~此功能将改变地图数据~请注意备份~"));
    if (endIfAnotherCopyRuns(context_, this)) {
        abandoned_ = true;
        return;
    }
    open();
    loading_ = false;
}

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
    makeToolBanner(this, QStringLiteral("地图关卡设置"), kWidth, 56);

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
    QGroupBox* money = frame(this, "Frame1", QStringLiteral("金钱、研究指数"), QRect(8, 64, 288, 100));
    sideHeadings(money, 96, 192, 88);
    label(money, QStringLiteral("金钱："), QRect(10, 40, 82, 24));
    label(money, QStringLiteral("研究指数："), QRect(10, 70, 82, 24));
    for (int s = 0; s < 2; ++s) {
        JJJ_[at(s)] = digitBox(money, indexed("JJJ", s), static_cast<int>(MapHeader::MoneyCap),
                               QRect(96 + 96 * s, 40, 88, 24));
        YYY_[at(s)] = digitBox(money, indexed("YYY", s), static_cast<int>(MapHeader::ResearchCap),
                               QRect(96 + 96 * s, 70, 88, 24));
    }

    // UFOs.
    QGroupBox* ufo = frame(this, "Frame2", QStringLiteral("飞碟"), QRect(8, 170, 288, 100));
    sideHeadings(ufo, 96, 192, 88);
    label(ufo, QStringLiteral("可否生产："), QRect(10, 40, 82, 24));
    label(ufo, QStringLiteral("攻击力："), QRect(10, 70, 82, 24));
    for (int s = 0; s < 2; ++s) {
        Disk_[at(s)] =
            checkBox(ufo, indexed("Disk", s), QStringLiteral("可以生产"), QRect(100 + 96 * s, 40, 84, 24));
        M255_[at(20 + s)] = digitBox(ufo, indexed("M255", 20 + s), kByteCap, QRect(96 + 96 * s, 70, 88, 24));
    }

    // Time limit.
    QGroupBox* time = frame(this, "Frame5", QStringLiteral("时间限制"), QRect(8, 276, 288, 124));
    Check1_ = checkBox(time, QStringLiteral("Check1"), QStringLiteral("时间限制"), QRect(12, 26, 86, 24));
    TT_ = digitBox(time, QStringLiteral("TT"), kByteCap, QRect(104, 26, 60, 24));
    minutesLabel_ = label(time, QStringLiteral("分钟"), QRect(170, 26, 40, 24));
    minutesLabel_->setObjectName(QStringLiteral("Label2"));
    outcomes_ = new QButtonGroup(this);
    const QString outcomeCaptions[] = {QStringLiteral("任务完成"), QStringLiteral("任务失败"),
                                       QStringLiteral("援军到达(如果有的话)")};
    const QRect outcomeGeometry[] = {QRect(12, 60, 120, 24), QRect(140, 60, 120, 24), QRect(12, 90, 260, 24)};
    for (int k = 0; k < 3; ++k) {
        auto* option = new QRadioButton(outcomeCaptions[k], time);
        option->setObjectName(indexed("Option1", k));
        option->setGeometry(outcomeGeometry[k]);
        outcomes_->addButton(option, k);
        Option1_[at(k)] = option;
    }
    connect(Check1_, &QCheckBox::toggled, this, &MapSettingsEditor::timeLimitToggled);
    timeLimitToggled(false);

    // Air force, by air type.
    QGroupBox* air = frame(this, "Frame3", QStringLiteral("空军数量"), QRect(304, 64, 288, 180));
    sideHeadings(air, 108, 196, 80);
    const QString airTypes[] = {QStringLiteral("轰炸机："), QStringLiteral("星体炸弹："), QStringLiteral("运兵船："),
                                QStringLiteral("连环轰炸机："), QStringLiteral("战斗机：")};
    for (int i = 0; i < 5; ++i) {
        const int y = 40 + 27 * i;
        label(air, airTypes[i], QRect(10, y, 94, 24));
        M255_[at(i)] = digitBox(air, indexed("M255", i), kByteCap, QRect(108, y, 80, 24));
        M255_[at(i + 5)] = digitBox(air, indexed("M255", i + 5), kByteCap, QRect(196, y, 80, 24));
    }

    // Turrets the sides may build.
    QGroupBox* turrets = frame(this, "Frame4", QStringLiteral("炮塔限制"), QRect(304, 250, 288, 150));
    sideHeadings(turrets, 12, 152, 124);
    const QString turretTypes[] = {QStringLiteral("防护大炮"), QStringLiteral("防空设施"), QStringLiteral("离子炮塔"),
                                   QStringLiteral("莱德风暴"), QStringLiteral("集束炮塔")};
    for (int j = 0; j < 5; ++j) {
        const int y = 38 + 22 * j;
        AirF_[at(j)] = checkBox(turrets, indexed("AirF", j), turretTypes[j], QRect(24, y, 112, 22));
        AirF_[at(j + 5)] =
            checkBox(turrets, indexed("AirF", j + 5), turretTypes[j], QRect(164, y, 112, 22));
    }

    Command1_ = new QPushButton(QStringLiteral("打开Edt文件"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(8, 410, 130, 32);
    Command2_ = new QPushButton(QStringLiteral("保存"), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    Command2_->setGeometry(146, 410, 100, 32);
    Command2_->setEnabled(false);
    Command3_ = new QPushButton(QStringLiteral("本修改器作者"), this);
    Command3_->setObjectName(QStringLiteral("Command3"));
    Command3_->setGeometry(462, 410, 130, 32);

    SS_ = new QLineEdit(this);
    SS_->setObjectName(QStringLiteral("SS"));
    SS_->setGeometry(8, 450, 584, 24);
    SS_->setReadOnly(true);
    status_ = new StatusLine(this, QRect(8, 480, 584, 22));

    connect(Command1_, &QPushButton::clicked, this, &MapSettingsEditor::open);
    connect(Command2_, &QPushButton::clicked, this, &MapSettingsEditor::save);
    connect(Command3_, &QPushButton::clicked, this, [this] {
        context_.ui.message(this,
                            QStringLiteral("地图关卡设置编辑器\nTorvane 项目开发组编写，随 Torvane 一同发布。"),
                            QStringLiteral("作者"));
    });
}

void MapSettingsEditor::timeLimitToggled(bool on) {
    TT_->setEnabled(on);
    minutesLabel_->setEnabled(on);
    for (QRadioButton* option : Option1_) option->setEnabled(on);
    if (on) {
        const std::uint8_t minutes = image_ ? image_->header().timeLimitMinutes() : 0;
        const std::uint8_t outcome = image_ ? image_->header().timeOutcomeByte() : 0;
        TT_->setCapping(true);
        TT_->setText(QString::number(minutes == 0 ? 5 : minutes));
        Option1_[at(outcomeIndex(outcome))]->setChecked(true);
        return;
    }
    TT_->setCapping(false);
    TT_->clear();
    outcomes_->setExclusive(false);
    for (QRadioButton* option : Option1_) option->setChecked(false);
    outcomes_->setExclusive(true);
}

void MapSettingsEditor::open() {
    if (!loading_ && !settleEdits()) return;
    const OpenFileRequest request{QStringLiteral("选择要打开的edt或者net文件！"),
                                  QStringLiteral("edt,net文件(*.edt *.net)"), context_.programFolder};
    const QString chosen = context_.ui.openFileName(this, request);
    // A cancelled dialog or a refused file ends at most this window: while it loads there is
    // nothing to show, later the open map stays as it was.
    if (chosen.isEmpty() || !loadFrom(chosen)) abandoned_ = loading_;
}

bool MapSettingsEditor::loadFrom(const QString& chosen) {
    LoadResult<EdtImage> loaded = EdtImage::load(toFilePath(chosen), MapFileLimits::MapSettingsEditor);
    if (!loaded.ok()) {
        reportOpenRefusal(context_.ui, this, loaded.status);
        return false;
    }
    fingerprint_ = FileFingerprint::of(loaded.value.bytes());
    image_ = std::move(loaded.value);
    path_ = chosen;
    SS_->setText(chosen);
    fill();
    shown_ = collect(image_->header());
    Command2_->setEnabled(true);
    return true;
}

bool MapSettingsEditor::edited() const { return image_ && collect(image_->header()) != shown_; }

bool MapSettingsEditor::settleEdits() {
    return settleUnsavedEdits(context_.ui, this, path_, edited(), [this] { return save(); });
}

void MapSettingsEditor::closeEvent(QCloseEvent* event) {
    if (settleEdits())
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void MapSettingsEditor::fill() {
    const MapHeader header = image_->header();
    for (int s = 0; s < 2; ++s) {
        const MapSide side = kSides[s];
        JJJ_[at(s)]->setText(QString::number(header.money(side)));
        YYY_[at(s)]->setText(QString::number(header.research(side)));
        for (int i = 0; i < AirTypeCount; ++i) {
            M255_[at(i + 5 * s)]->setText(QString::number(header.airForce(side, static_cast<AirType>(i))));
            AirF_[at(i + 5 * s)]->setChecked(header.turret(side, static_cast<TurretType>(i)));
        }
        Disk_[at(s)]->setChecked(!header.ufoProductionBarred(side));
        M255_[at(20 + s)]->setText(QString::number(header.ufoAttack(side)));
    }
    Check1_->setChecked(header.timeLimitActive());
    if (Check1_->isChecked()) {
        const std::uint8_t minutes = header.timeLimitMinutes();
        TT_->setText(minutes == 0 ? QString() : QString::number(minutes));
        Option1_[at(outcomeIndex(header.timeOutcomeByte()))]->setChecked(true);
    }
}

MapHeader MapSettingsEditor::collect(MapHeader header) const {
    auto byteOf = [](const DigitBox* box) { return static_cast<std::uint8_t>(box->value()); };
    for (int s = 0; s < 2; ++s) {
        const MapSide side = kSides[s];
        header.setMoney(side, static_cast<std::uint32_t>(JJJ_[at(s)]->value()));
        header.setResearch(side, static_cast<std::uint32_t>(YYY_[at(s)]->value()));
        for (int i = 0; i < AirTypeCount; ++i) {
            header.setAirForce(side, static_cast<AirType>(i), byteOf(M255_[at(i + 5 * s)]));
            header.setTurret(side, static_cast<TurretType>(i), AirF_[at(i + 5 * s)]->isChecked());
        }
        header.setUfoProductionBarred(side, !Disk_[at(s)]->isChecked());
        header.setUfoAttack(side, byteOf(M255_[at(20 + s)]));
    }
    const TimeOutcome outcome = Option1_[0]->isChecked()   ? TimeOutcome::Accomplished
                                : Option1_[1]->isChecked() ? TimeOutcome::Failed
                                                           : TimeOutcome::Reinforcements;
    header.storeTimeLimit(Check1_->isChecked(), byteOf(TT_), outcome);
    return header;
}

bool MapSettingsEditor::save() {
    if (!image_) return false;
    // The file must still be the one this window opened (or last saved): the building editor,
    // the side swap or another program may have changed it since.
    if (!mayWriteOver(context_.ui, this, path_, fingerprint_, [this] { loadFrom(path_); })) return false;
    // Overwriting writes this window's header fields onto the map as it is on disk now, so
    // the records another tool saved (and the new length) stay. When the file on disk is no
    // map this window can read (gone, or shrunk below 533 bytes), the map as it was opened
    // is written with the fields.
    LoadResult<EdtImage> current = EdtImage::load(toFilePath(path_), MapFileLimits::MapSettingsEditor);
    EdtImage updated = current.ok() ? std::move(current.value) : *image_;
    updated.setHeader(collect(updated.header()));
    if (!reportSave(context_.ui, this, updated.save(toFilePath(path_)))) return false;
    fingerprint_ = FileFingerprint::of(updated.bytes());
    image_ = std::move(updated);
    shown_ = collect(image_->header());
    status_->showForAWhile(QStringLiteral("保存完毕！"));
    return true;
}

}  // namespace torvane
