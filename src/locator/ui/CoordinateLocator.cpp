#include "locator/ui/CoordinateLocator.h"

#include "locator/CameraReading.h"
#include "locator/CoordinateText.h"
#include "locator/ui/LocatorAbout.h"
#include "locator/ui/LocatorBanner.h"
#include "ui/AppContext.h"
#include "ui/ScreenPlacement.h"
#include "ui/Tick.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace torvane {
namespace {

constexpr int kClientWidth = 5145;
constexpr int kClientHeight = 4065;
constexpr int kBannerHeight = 2085;

GameEdition otherEdition(GameEdition edition) {
    return edition == GameEdition::Base ? GameEdition::WarManiac : GameEdition::Base;
}

// Boxes keep their text (and whatever the user has selected in it) while the value stays.
void showText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

}  // namespace

CoordinateLocator::CoordinateLocator(AppContext& context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      context_(context),
      link_(context.platform),
      continuousLink_(context.platform, GameLink::kContinuousUse) {
    setObjectName(QStringLiteral("dingwei"));
    setWindowTitle(tr("蓝警坐标定位器"));

    QAction* author = menuBar()->addAction(tr("作者"));
    author->setObjectName(QStringLiteral("作者"));
    connect(author, &QAction::triggered, this, &CoordinateLocator::showAbout);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    buildControls(client);

    const auto makeTimer = [this](const char* name, GameEdition edition) {
        return context_.ticks.offThreadPaced(std::chrono::milliseconds(kReadIntervalMs), this,
                                             [this, edition] { return continuousRead(edition); }, QLatin1String(name));
    };
    baseReadTimer_ = makeTimer("Timer1", GameEdition::Base);
    warManiacReadTimer_ = makeTimer("Timer2", GameEdition::WarManiac);
    // Ticked runs the timer, unticked stops it, however the tick changed.
    connect(baseContinuous_, &QCheckBox::toggled, this, [this](bool on) { setContinuous(GameEdition::Base, on); });
    connect(warManiacContinuous_, &QCheckBox::toggled, this,
            [this](bool on) { setContinuous(GameEdition::WarManiac, on); });
}

CoordinateLocator::~CoordinateLocator() {
    // The reads' work uses this window's members: it ends before they go.
    delete baseReadTimer_;
    delete warManiacReadTimer_;
}

void CoordinateLocator::buildControls(QWidget* client) {
    auto* banner = new QLabel(client);
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setGeometry(twipsRect(0, 0, kClientWidth, kBannerHeight));
    banner->setPixmap(LocatorBanner::picture(banner->size()));

    const char* const boxNames[] = {"Text1", "Text2", "Text3", "Text4"};
    const QString captions[] = {tr("16进制X轴"), tr("16进制Y轴"),
                                tr("10进制X轴"), tr("10进制Y轴")};
    for (int i = 0; i < 4; ++i) {
        const int top = 2235 + i * 450;
        auto* label = new QLabel(captions[i], client);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(twipsRect(120, top, 1020, 300));
        auto* box = new QLineEdit(client);
        box->setObjectName(QLatin1String(boxNames[i]));
        box->setGeometry(twipsRect(1140, top, 1455, 300));
        box->setReadOnly(true);  // shows the game's value; selecting and copying it still works
        box->setFocusPolicy(Qt::ClickFocus);  // the keyboard starts on the buttons
        label->setBuddy(box);
        boxes_[static_cast<std::size_t>(i)] = box;
    }

    auto* command1 = new QPushButton(tr("读取蓝警1坐标"), client);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(twipsRect(2760, 2220, 2265, 405));
    connect(command1, &QPushButton::clicked, this, [this] { read(GameEdition::Base); });
    auto* command2 = new QPushButton(tr("读取蓝警2坐标"), client);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setGeometry(twipsRect(2760, 2700, 2265, 405));
    connect(command2, &QPushButton::clicked, this, [this] { read(GameEdition::WarManiac); });

    auto* frame = new QGroupBox(tr("连续读取"), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(2760, 3150, 2265, 855));
    const auto checkRow = [this, frame](const char* name, const QString& caption, int top, QLabel*& label) {
        auto* check = new QCheckBox(frame);
        check->setObjectName(QLatin1String(name));
        check->setGeometry(twipsRect(150, top, 270, 270));
        label = new QLabel(caption, frame);
        label->setObjectName(QStringLiteral("%1Label").arg(QLatin1String(name)));
        label->setGeometry(twipsRect(435, top, 1770, 270));
        label->installEventFilter(this);  // a click on the words ticks the box, as on a check box's own caption
        return check;
    };
    baseContinuous_ = checkRow("Check1", tr("连续读取蓝警1坐标"), 270, baseContinuousLabel_);
    warManiacContinuous_ = checkRow("Check2", tr("连续读取蓝警2坐标"), 555, warManiacContinuousLabel_);
}

std::size_t CoordinateLocator::slot(GameEdition edition) { return edition == GameEdition::Base ? 0 : 1; }

void CoordinateLocator::setContinuous(GameEdition edition, bool on) {
    Tick* timer = edition == GameEdition::Base ? baseReadTimer_ : warManiacReadTimer_;
    Tick* other = edition == GameEdition::Base ? warManiacReadTimer_ : baseReadTimer_;
    if (on) {
        {
            const std::lock_guard lock(readingsMutex_);
            continuous_[slot(edition)] = true;
        }
        timer->start();  // in step with the other read and the key lock: one wakeup serves them all
    } else {
        timer->stop();  // a read under way ends first
        const std::lock_guard lock(readingsMutex_);
        continuous_[slot(edition)] = false;
    }
    // The other edition's read waited as long as the time between readings was: it looks
    // again at its next tick, now that the time between readings changed.
    if (other->isActive()) other->start();
}

CoordinateLocator::Clock::duration CoordinateLocator::showInterval() const {
    const bool both = continuous_[0] && continuous_[1];
    return std::chrono::milliseconds(both ? kTurnIntervalMs : kShowIntervalMs);
}

CoordinateLocator::Clock::duration CoordinateLocator::idleAfter(Clock::time_point now) const {
    return lastShown_ ? *lastShown_ + showInterval() - now : Clock::duration::zero();
}

bool CoordinateLocator::readingDue(GameEdition edition, Clock::time_point now) const {
    if (idleAfter(now) > Clock::duration::zero()) return false;
    return !continuous_[0] || !continuous_[1] || edition == turn_;
}

CoordinateLocator::Clock::duration CoordinateLocator::continuousRead(GameEdition edition) {
    // A reading is taken when it can be shown: the game is read every period until one is,
    // and not before the time between readings has gone by.
    {
        const std::lock_guard lock(readingsMutex_);
        const Clock::time_point now = Clock::now();
        if (!readingDue(edition, now)) return idleAfter(now);
    }
    const std::optional<CameraPosition> camera = readCamera(continuousLink_, edition);
    Clock::duration idle;
    {
        const std::lock_guard lock(readingsMutex_);
        // Both editions read: they take turns on screen, so the boxes show one edition's
        // reading, then the other's. A game gone away leaves the boxes as they are, and an
        // edition that could not be read gives its turn to the other.
        turn_ = otherEdition(edition);
        if (!camera) return Clock::duration::zero();
        lastShown_ = Clock::now();
        idle = showInterval();
        // The boxes show it already: the GUI thread is not woken for nothing.
        if (std::exchange(shownCamera_, *camera) == *camera) return idle;
    }
    // Run at once on the GUI thread, posted to it from the worker thread.
    QMetaObject::invokeMethod(this, [this, camera = *camera] { showInBoxes(camera); });
    return idle;
}

void CoordinateLocator::read(GameEdition edition) {
    // No game, or nothing readable: the boxes keep what they show.
    if (const std::optional<CameraPosition> camera = readCamera(link_, edition)) showReading(edition, *camera);
}

void CoordinateLocator::showReading(GameEdition edition, CameraPosition camera) {
    {
        const std::lock_guard lock(readingsMutex_);
        turn_ = otherEdition(edition);
        lastShown_ = Clock::now();
        shownCamera_ = camera;
    }
    showInBoxes(camera);
}

void CoordinateLocator::showInBoxes(CameraPosition camera) {
    showText(boxes_[0], QString::fromStdString(coordinateHexText(camera.x)));
    showText(boxes_[1], QString::fromStdString(coordinateHexText(camera.y)));
    showText(boxes_[2], QString::number(camera.x));
    showText(boxes_[3], QString::number(camera.y));
}

void CoordinateLocator::showAbout() {
    if (!about_) about_ = new LocatorAbout(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

bool CoordinateLocator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == baseContinuousLabel_) baseContinuous_->click();
        if (watched == warManiacContinuousLabel_) warManiacContinuous_->click();
    }
    return QMainWindow::eventFilter(watched, event);
}

void CoordinateLocator::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        centreOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

void CoordinateLocator::closeEvent(QCloseEvent* event) {
    // Closing stops the continuous reads, also when the window is only hidden, not deleted.
    baseContinuous_->setChecked(false);
    warManiacContinuous_->setChecked(false);
    QMainWindow::closeEvent(event);
}

}  // namespace torvane
