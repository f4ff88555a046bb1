/*
 * Builds the trainer's main window and keeps its controls in step with the game. The constructor
 * lays out the widgets and the lock features, ties hotkeys and remembered settings to them, and
 * only then starts two ticks. The watch tick looks for the game, perhaps on a worker thread, and
 * posts what it found to applyWatch on the GUI thread. There the process id is stored for the
 * locks, the locks are enabled or disabled, and their timers are started or stopped. The box sync
 * likewise checks on its tick and changes widgets on the GUI thread.
 */
#include "app/TrainerWindow.h"

#include "app/LockFeature.h"
#include "app/LockFeatureTable.h"
#include "app/TrainerArt.h"
#include "common/NumberText.h"
#include "common/Version.h"
#include "ui/GameAccessMessage.h"
#include "ui/Tick.h"
#include "ui/HotkeyService.h"
#include "ui/Preferences.h"
#include "ui/LanguageChoice.h"
#include "ui/Twips.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "ui/WrappingButton.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QUrl>

#include <chrono>

namespace torvane {
namespace {

// The project's own pages behind the two link buttons.
const char* const kProductPage = "https://torvane.example/releases";
const char* const kContactPage = "https://torvane.example/contact";

// In twips, like the other positions and sizes here: at 15 twips to a pixel, as at 96 dpi, the
// client area is 419 by 501 pixels.
constexpr int kClientWidth = 6285;
constexpr int kClientHeight = 7515;

QFont songFont(qreal pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(pointSize);
    return font;
}

// The parent owns the label. A picture of another size than place would be stretched to fit it.
QLabel* pictureLabel(const char* name, const QPixmap& picture, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setScaledContents(true);
    label->setPixmap(picture);
    return label;
}

void startIfIdle(Tick* timer) {
    // A running timer keeps its rhythm: restarting it on every watch tick would delay its ticks.
    if (!timer->isActive()) timer->start();
}

}  // namespace

// The build steps depend on each other. buildLockFeatures reads the edition buttons made by
// buildStatusRow, attachHotkeys walks the finished features_, and rememberSettings looks up the
// value boxes by name and relies on the edition signal being connected already.
TrainerWindow::TrainerWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      context_(context),
      link_(context.platform) {
    setObjectName(QStringLiteral("tyxgq"));
    setWindowTitle(tr("蓝色警戒双版本TorvaneV") + QLatin1String(kVersion));
    setWindowIcon(TrainerArt::windowIcon());
    setFont(songFont(9));
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));

    // Creation order is stacking order: the pictures and the contact picture lie below the
    // controls that reach over them.
    buildPictures();
    buildStatusRow();
    buildLockFeatures();
    buildButtons();
    buildFooter();
    attachHotkeys();
    rememberSettings();

    using std::chrono::milliseconds;
    watch_ = context_.ticks.offThread(milliseconds(kWatchMs), this, [this] { watchTick(); }, QStringLiteral("Timer1"));
    // The box sync runs from the start until the first watch tick that finds no game.
    boxSync_ = context_.ticks.offThread(milliseconds(kBoxSyncMs), this, [this] { boxSyncCheck(); },
                                        QStringLiteral("Timer23"));
    // Started last: the ticks' work walks features_ and syncedFeatures_ without a mutex, maybe on
    // the worker thread, so both lists must be complete by now and stay unchanged afterwards.
    watch_->start();
    boxSync_->start();
}

TrainerWindow::~TrainerWindow() {
    // The ticks' work uses the link and the copies kept here: it ends before those go.
    delete watch_;
    delete boxSync_;
    // Members such as link_ and gamePid_ are destroyed right after this body, but child widgets
    // only later, in QWidget's destructor. Ticks left to end with the children would outlast what
    // they use.
    for (LockFeature* feature : features_) feature->endTicks();
}

void TrainerWindow::buildPictures() {
    // The frame is 45 twips wider and 60 twips taller than the banner laid over it, so it shows as
    // a rim on the right and below.
    const QRect frame = twipsRect(0, 0, 6300, 2055);
    const QRect banner = twipsRect(0, 0, 6255, 1995);
    pictureLabel("Image2", TrainerArt::bannerFrame(frame.size()), frame, this);
    buildLanguageMenu(pictureLabel("Image1", TrainerArt::banner(banner.size()), banner, this));

    const QRect contact = twipsRect(4200, 5040, 1215, 495);
    QLabel* contactLink = pictureLabel("Scriptlet2", TrainerArt::contactPicture(contact.size()), contact, this);
    contactLink->setToolTip(tr("联系我们"));
}

void TrainerWindow::buildLanguageMenu(QWidget* banner) {
    // Both languages named in their own words, so a user who can't read the current one finds it.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    QMenu* languages = menu->addMenu(QStringLiteral("语言 / Language"));
    auto* group = new QActionGroup(menu);
    const auto add = [&](const char* name, const QString& caption, InterfaceLanguage language) {
        QAction* action = languages->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        // The mark shows the language now running, not a choice stored for the next start.
        action->setChecked(language == context_.language);
        group->addAction(action);
        // triggered is not emitted by setChecked, so building the menu stores nothing. The
        // language is copied into the handler because it outlives this call.
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    };
    add("LanguageChinese", QStringLiteral("中文"), InterfaceLanguage::Chinese);
    add("LanguageEnglish", QStringLiteral("English"), InterfaceLanguage::English);
    banner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(banner, &QWidget::customContextMenuRequested, menu,
            [menu, banner](const QPoint& at) { menu->popup(banner->mapToGlobal(at)); });
}

void TrainerWindow::chooseLanguage(InterfaceLanguage language) {
    if (!LanguageChoice(context_.preferences).store(language)) {
        const QString file = context_.preferences ? context_.preferences->path() : QString();
        // One arg() fills both %1 marks, since it replaces each occurrence of the lowest-numbered
        // one. The text carries both languages instead of going through tr(), as the user may not
        // read the current one. Without preferences the path is empty.
        context_.ui.message(this, QStringLiteral("无法保存设置：%1\nCannot save the setting: %1").arg(file),
                            QStringLiteral("语言 / Language"), MessageIcon::Warning);
        return;
    }
    // Choosing the running language again is stored too, which takes back an earlier choice, but
    // it needs no restart and so no message.
    if (language != context_.language)
        context_.ui.message(this, QStringLiteral("重新启动 Torvane 后生效。\nTakes effect when Torvane starts again."),
                            QStringLiteral("语言 / Language"));
}

void TrainerWindow::buildStatusRow() {
    baseEdition_ = new QRadioButton(tr("蓝色警戒1：原版"), this);
    baseEdition_->setObjectName(QStringLiteral("Option1"));
    baseEdition_->setGeometry(twipsRect(120, 2080, 1815, 255));
    baseEdition_->setChecked(true);
    warManiacEdition_ = new QRadioButton(tr("蓝色警戒1：战争狂人"), this);
    warManiacEdition_->setObjectName(QStringLiteral("Option2"));
    warManiacEdition_->setGeometry(twipsRect(1920, 2080, 2055, 255));

    auto* statusCaption = new QLabel(tr("游戏状态："), this);
    statusCaption->setObjectName(QStringLiteral("Label1"));
    statusCaption->setGeometry(twipsRect(4080, 2080, 975, 255));
    gameStatus_ = new QLabel(tr("没有启动游戏"), this);
    gameStatus_->setObjectName(QStringLiteral("Label2"));
    gameStatus_->setGeometry(twipsRect(4920, 2080, 1215, 255));
}

void TrainerWindow::buildLockFeatures() {
    // Radio buttons under one parent exclude each other, so this one signal reports a change made
    // through either button. The copy is atomic because the locks may read it on the worker
    // thread, where the widget itself must not be touched.
    connect(baseEdition_, &QRadioButton::toggled, this, [this](bool chosen) { baseEditionChosen_ = chosen; });
    // The button was checked before the signal was connected, so the starting state is read here.
    baseEditionChosen_ = baseEdition_->isChecked();
    const LockFeature::Window window{*this, context_.ticks, link_, gamePid_, baseEditionChosen_};
    for (const LockFeatureRow& row : lockFeatureTable()) {
        auto* feature = new LockFeature(row, window);
        features_.push_back(feature);
        // Kept in a second list so that the box sync passes over only the locks that need it.
        if (feature->hasBoxSync()) syncedFeatures_.push_back(feature);
    }
}

QPushButton* TrainerWindow::addButton(const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* button = new WrappingButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(left, top, width, height));
    return button;
}

void TrainerWindow::buildButtons() {
    WindowRegistry& windows = context_.windows;
    UiServices& ui = context_.ui;
    const auto opens = [this, &windows](const char* name, const QString& caption, int left, int top,
                                        const QString& window) {
        // The handler outlives this function, so it copies the window's name. The registry may be
        // held by reference, because that reference leads to the context's own object and not to a
        // local variable.
        connect(addButton(name, caption, left, top, 1455, 495), &QPushButton::clicked, this,
                [&windows, window] { windows.show(window); });
    };

    connect(addButton("Command19", tr("联系我"), 5400, 5280, 855, 255), &QPushButton::clicked, this,
            [&ui] { ui.openUrl(QUrl(QString::fromLatin1(kContactPage))); });

    opens("Command5", tr("二代地图编辑器"), 120, 5640, QStringLiteral("BudUni"));
    connect(addButton("Command6", tr("敌我置换"), 1680, 5640, 1455, 495), &QPushButton::clicked, this,
            [this, &ui, &windows] {
                ui.message(this, tr("注意~敌我置换会直接改写所选的地图文件~请先备份~"));
                windows.show(QStringLiteral("Change"));
            });
    opens("Command7", tr("地图关卡设置"), 3240, 5640, QStringLiteral("Money2"));
    opens("Command8", tr("  游戏设置    (分辨率设置)"), 4800, 5640, QStringLiteral("Money"));
    opens("Command9", tr("蓝警1进阶修改"), 120, 6240, QStringLiteral("进阶窗口"));
    connect(addButton("Command10", tr("蓝警2进阶修改（未完成）"), 1680, 6240, 1455, 495),
            &QPushButton::clicked, this, [this, &ui, &windows] {
                // The window is shown first so that the message can belong to it. If none could be
                // made, the message belongs to the main window.
                QWidget* menu = windows.show(QStringLiteral("进阶窗口2"));
                ui.message(menu ? menu : this, tr("本功能区为测试版本，如出现数据丢失，与本人(作者)无关！"),
                           tr("备注"));
            });
    opens("Command11", tr("地图定位器"), 3240, 6240, QStringLiteral("dingwei"));
    // Every other window is asked first: an editor holding unsaved edits asks its user, who
    // may cancel; then the program ends at once.
    connect(addButton("Command4", tr("退 出"), 4800, 6240, 1455, 495), &QPushButton::clicked, this,
            [this, &ui, &windows] {
                if (windows.closeAllExcept(this)) ui.endProgram();
            });
}

void TrainerWindow::buildFooter() {
    auto* thanksLine = new QLineEdit(tr("Torvane 开源修改器 · 感谢参与测试的玩家"), this);
    thanksLine->setObjectName(QStringLiteral("Text22"));
    thanksLine->setGeometry(twipsRect(0, 6840, 6350, 270));
    thanksLine->setReadOnly(true);
    // With the cursor at the start, a text wider than the field shows its beginning instead of its
    // end.
    thanksLine->setCursorPosition(0);

    auto* footerRule = new QFrame(this);
    footerRule->setObjectName(QStringLiteral("Line1"));
    footerRule->setFrameShape(QFrame::HLine);
    footerRule->setFrameShadow(QFrame::Plain);
    // The height is one pixel and not converted, so the rule stays a thin line at any scale.
    footerRule->setGeometry(twipsToPixels(0), twipsToPixels(7200), twipsToPixels(6240), 1);

    auto* projectPanel = new QLabel(tr("<b>Torvane 项目</b><br>更新 · 说明 · 反馈"), this);
    projectPanel->setObjectName(QStringLiteral("Scriptlet1"));
    projectPanel->setGeometry(twipsRect(4440, 6960, 1815, 495));
    projectPanel->setAlignment(Qt::AlignCenter);
    projectPanel->setFrameShape(QFrame::StyledPanel);
    projectPanel->setAutoFillBackground(true);
    projectPanel->setBackgroundRole(QPalette::Base);
    projectPanel->setFont(songFont(7.5));

    auto* versionLabel = new QLabel(tr("修改器目前版本：V") + QLatin1String(kVersion), this);
    versionLabel->setObjectName(QStringLiteral("Label20"));
    versionLabel->setGeometry(twipsRect(0, 7245, 4455, 255));
    versionLabel->setFont(songFont(11.25));

    UiServices& ui = context_.ui;
    connect(addButton("Command14", tr("获取最新版本"), 2760, 7250, 1575, 255), &QPushButton::clicked,
            this, [&ui] { ui.openUrl(QUrl(QString::fromLatin1(kProductPage))); });
    // Lies outside the visible client area, as it always has; F1 shows the same help.
    const auto help = [this, &ui] {
        ui.message(this, tr("先选择游戏对应的版本，然后开启游戏，之后就可以切出来修改了！"),
                   tr("使用帮助"), MessageIcon::Question);
    };
    connect(addButton("Command2", tr("说 明"), 6360, 8400, 975, 375), &QPushButton::clicked, this, help);
    // A QShortcut works by default while its window is active, whichever control has the focus.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("HelpKey"));
    connect(helpKey, &QShortcut::activated, this, help);
}

void TrainerWindow::attachHotkeys() {
    HotkeyService* hotkeys = context_.hotkeys;
    // Without the service there is neither a hotkey nor the link, and the window works by mouse
    // alone.
    if (!hotkeys) return;
    // A lock's hotkey clicks its check box, as the user would: nothing while it is disabled.
    const auto click = [](QAbstractButton* button) -> HotkeyService::Action {
        // Returns the new state, or nullopt when nothing changed. A lock switched on by its key
        // returns true; the key of an edition already chosen clicks a radio button that stays
        // checked, so before and after are equal and the result is nullopt.
        return [button]() -> std::optional<bool> {
            if (!button->isEnabled()) return std::nullopt;
            const bool before = button->isChecked();
            button->click();
            if (button->isChecked() == before) return std::nullopt;
            return button->isChecked();
        };
    };
    for (LockFeature* feature : features_) hotkeys->attach(feature->checkBox()->objectName(), feature->checkBox(), click(feature->checkBox()));
    hotkeys->attach(baseEdition_->objectName(), baseEdition_, click(baseEdition_));
    hotkeys->attach(warManiacEdition_->objectName(), warManiacEdition_, click(warManiacEdition_));

    // Over the banner picture's corner, where it covers no control.
    auto* link = new QPushButton(tr("热键"), this);
    link->setObjectName(QStringLiteral("HotkeyLink"));
    link->setFlat(true);
    link->setStyleSheet(QStringLiteral("QPushButton#HotkeyLink { color: white; border: none; text-decoration: underline; }"));
    link->setCursor(Qt::PointingHandCursor);
    link->setGeometry(twipsRect(5655, 60, 540, 255));
    link->setToolTip(tr("设置热键（也可右键单击一个锁定或按钮）\n右键单击此处：全部锁定关闭"));
    connect(link, &QPushButton::clicked, this, [this, hotkeys] { hotkeys->openEditor(this); });
    // Uses click() and not setChecked(), so that handlers of the clicked signal run as for the
    // user's own click. The result is false, meaning off, when a checked box was found, and
    // nullopt when none was.
    hotkeys->attach(QStringLiteral("AllLocksOff"), link, [this]() -> std::optional<bool> {
        bool any = false;
        for (LockFeature* feature : features_)
            if (feature->checkBox()->isChecked()) {
                feature->checkBox()->click();
                any = true;
            }
        if (!any) return std::nullopt;
        return false;
    });
}

void TrainerWindow::rememberSettings() {
    Preferences* preferences = context_.preferences;
    if (!preferences) return;
    const QString section = QStringLiteral("trainer");
    // A remembered text that the box could not hold, or that no lock could write, is left out.
    for (const LockFeatureRow& row : lockFeatureTable())
        for (const ValueBoxRow& b : row.boxes) {
            if (!b.name || b.hidden) continue;
            // Needs buildLockFeatures to have run: the box is found by the row's name and used at
            // once.
            auto* box = findChild<QLineEdit*>(QString::fromLatin1(b.name));
            const QString key = box->objectName();
            // The length is tested first because QLineEdit would cut a longer text to fit: with a
            // maximum of 4, "12345" would turn into the different number 1234. Here it fails the
            // test and the box keeps its text. An empty remembered text is restored as empty.
            if (const std::optional<QString> text = preferences->value(section, key);
                text && text->size() <= b.maxLength && (text->isEmpty() || parseLockValue(text->toStdString())))
                box->setText(*text);
            // Connected after the restoring above, so loading a value doesn't write it back.
            // textChanged also fires for text set by code, so such a change is kept as well.
            connect(box, &QLineEdit::textChanged, preferences,
                    [preferences, section, key](const QString& text) { preferences->setText(section, key, text); });
        }
    const QString edition = preferences->text(section, QStringLiteral("edition"));
    // A missing or unknown value leaves the base edition chosen. Checking this button unchecks the
    // other, whose signal updates baseEditionChosen_ for the locks.
    if (edition == QLatin1String("warmaniac")) warManiacEdition_->setChecked(true);
    connect(warManiacEdition_, &QRadioButton::toggled, preferences, [preferences, section](bool warManiac) {
        preferences->setText(section, QStringLiteral("edition"), warManiac ? QStringLiteral("warmaniac") : QStringLiteral("base"));
    });
}

void TrainerWindow::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only the first show made by the program centres the window, so a place the user
    // chose later is kept.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        // With an available area of 1920 by 1040 and a window of 419 by 501, the centres (959,
        // 519) and (209, 250) give a top left corner of (750, 269).
        if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

void TrainerWindow::watchTick() {
    link_.ToKen();
    const ProcessId pid = link_.GetPid(std::nullopt, TrainerGameLink::kWatchTitle);
    // Writes refused since the last tick; and whether the memory opens at all, asked when the
    // game is new and again while it could not be reached.
    std::optional<AccessFailure> failure = link_.takeFailure();
    // A game that was reachable on the last tick is not probed again; from then on only a refused
    // write reports trouble. When the probe fails, its result replaces any refused write taken
    // above.
    if (pid != 0 && (pid != watchedPid_ || watchedUnreachable_) && !link_.canOpen(pid)) failure = AccessFailure::Open;
    const bool unreachable = pid != 0 && failure.has_value();
    // A tick that finds what the last one found, a reachable game or none, changes nothing on
    // screen: the GUI thread sleeps on.
    bool news = !watched_ || pid != watchedPid_ || unreachable || watchedUnreachable_;
    // The call stands left of ||, so each feature is asked even when news is already true; the
    // other order would skip it.
    for (LockFeature* feature : features_) news = feature->takeAwaitsWatch() || news;
    // Recorded before the early return, so the next tick compares with this one. When a game with
    // id 1234 appears, that tick is news; the next finds 1234 again and, if it is reachable and no
    // lock awaits the watch, posts nothing.
    watched_ = true;
    watchedPid_ = pid;
    watchedUnreachable_ = unreachable;
    if (!news) return;
    // Run at once on the GUI thread, posted to it from the worker thread.
    QMetaObject::invokeMethod(this, [this, pid, failure] { applyWatch(pid, failure); });
}

void TrainerWindow::applyWatch(ProcessId pid, std::optional<AccessFailure> failure) {
    searchedTitle_ = TrainerGameLink::kWatchTitle;
    // Saved before gamePid_ is overwritten, so that showAccess can tell whether this is still the
    // same process.
    const ProcessId previous = gamePid_;
    // Set before any timer is started below, so a lock's first tick already finds the new process
    // id.
    gamePid_ = pid;
    const bool present = pid != 0;
    for (LockFeature* feature : features_) feature->setUsable(present);
    showAccess(present, previous, failure);
    if (!present) {
        // Locks that run without a game keep their timers. The others and the box sync pause until
        // a later finding has a game again.
        for (LockFeature* feature : features_)
            if (!feature->runsWithoutGame()) feature->timer()->stop();
        boxSync_->stop();
        return;
    }
    for (LockFeature* feature : features_)
        if (!feature->runsWithoutGame()) startIfIdle(feature->timer());
    startIfIdle(boxSync_);
    for (LockFeature* feature : features_)
        if (feature->runsWithoutGame()) startIfIdle(feature->timer());
}

void TrainerWindow::showAccess(bool present, ProcessId previous, std::optional<AccessFailure> failure) {
    // True only if the last finding was unreachable as well and for the same process. A first
    // failure changes just the status line, a second one for the same id opens the box, and a new
    // id starts the count again.
    const bool before = unreachable_ && gamePid_ == previous;
    unreachable_ = present && failure.has_value();
    gameStatus_->setText(!present       ? tr("没有启动游戏")
                     : unreachable_ ? gameUnwritableTitle()
                                    : tr("已经启动游戏"));
    // The box waits for a second tick that finds the same: a game that is just ending has no
    // memory left for a moment while its window is still there.
    if (!unreachable_ || !before || problemShown_) return;
    problemShown_ = true;  // once per run, before the box: the watch goes on ticking under it
    // failure holds a value here, because unreachable_ is true only when it does.
    showGameAccessProblem(context_.ui, this, *failure, context_.platform.accessProblem(gamePid_, *failure));
}

void TrainerWindow::boxSyncCheck() {
    // The first box out of step is enough, since boxSyncTick then goes over all the synced
    // features.
    for (const LockFeature* feature : syncedFeatures_)
        if (!feature->boxInStep()) {
            QMetaObject::invokeMethod(this, [this] { boxSyncTick(); });
            return;
        }
}

void TrainerWindow::boxSyncTick() {
    for (LockFeature* feature : syncedFeatures_) feature->syncBox();
}

}  // namespace torvane
