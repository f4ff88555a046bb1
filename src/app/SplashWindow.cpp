/*
 * Paints and shows the start-up splash, attaches the skin and hands over to the main window. The
 * constructor builds the controls, runs load() to find and attach a skin, and then starts a timer
 * whose first tick calls handOver(). That opens the main window through the window registry and
 * closes the splash, or reports the failure and ends the event loop. The skin dialog can still be
 * open at that moment, so two flags shared by handOver(), GetFile() and chooseSkin() put the
 * closing off until the dialog has returned.
 */
#include "app/SplashWindow.h"

#include "app/SkinKit.h"
#include "common/InstallLayout.h"
#include "common/Version.h"
#include "ui/AppContext.h"
#include "ui/Twips.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <exception>
#include <initializer_list>
#include <numbers>

namespace torvane {

namespace {

const QString kDefaultSkinFile = QStringLiteral("XinChunDaJie.she");
// Must equal the key under which registerToolWindows registers the main window.
const QString kMainWindow = QStringLiteral("tyxgq");

// Where the default skin came from: said (as info, QT_LOGGING_RULES="torvane.skin.info=true")
// when it is attached, and always when it is found nowhere.
Q_LOGGING_CATEGORY(skinLog, "torvane.skin", QtWarningMsg)

// The radar emblem: a dish with range rings, a cross and a sweeping beam with a contact.
void paintEmblem(QPainter& p, QPointF centre, double radius) {
    // The caller's pen, brush and render hints come back with the restore at the end. Every length
    // below is a fraction of the radius, so the same drawing serves the small icon and the large
    // splash.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient dish(centre, radius);
    dish.setColorAt(0.0, QColor(0x1b, 0x5e, 0x8c));
    dish.setColorAt(1.0, QColor(0x07, 0x1a, 0x30));
    p.setBrush(dish);
    p.setPen(QPen(QColor(0x7f, 0xd4, 0xff), radius / 18));
    p.drawEllipse(centre, radius, radius);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7f, 0xd4, 0xff, 110), radius / 40));
    for (double ring : {0.33, 0.66}) p.drawEllipse(centre, radius * ring, radius * ring);
    p.drawLine(QPointF(centre.x() - radius, centre.y()), QPointF(centre.x() + radius, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));

    // Conical gradients and arcTo both count degrees counter-clockwise from three o'clock, so the
    // shared start of 35 makes colour and wedge coincide. The colour fades out at 60/360 of a
    // turn, exactly the wedge's span of 60 degrees; change one and the others must follow.
    QConicalGradient beam(centre, 35);
    beam.setColorAt(0.0, QColor(0x9c, 0xff, 0xd9, 190));
    beam.setColorAt(60.0 / 360.0, QColor(0x9c, 0xff, 0xd9, 0));
    beam.setColorAt(1.0, QColor(0x9c, 0xff, 0xd9, 0));
    QPainterPath wedge;
    wedge.moveTo(centre);
    wedge.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 35, 60);
    wedge.closeSubpath();
    p.fillPath(wedge, beam);

    // At 55 degrees the contact lies inside the beam, which covers 35 to 95. The sine is
    // subtracted because y grows downwards: with a radius of 100 the spot sits about 31.5 to the
    // right of the centre and 45 above it.
    const double a = 55.0 * std::numbers::pi / 180.0;
    const QPointF contact(centre.x() + radius * 0.55 * std::cos(a), centre.y() - radius * 0.55 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd4, 0x5c));
    p.drawEllipse(contact, radius / 12, radius / 12);
    p.restore();
}

// The background picture: the night sky over the battlefield, a faint map grid and a horizon glow.
QPixmap splashBackground(QSize size, qreal scale) {
    // The pixmap holds device pixels while the painter works in logical ones: 500 x 200 at scale 2
    // gives 1000 x 400 pixels, still painted as 500 x 200. The ratio has to be set before the
    // painter is opened. The sky then covers the whole area, which matters because a new pixmap
    // starts with undefined contents.
    QPixmap picture(size * scale);
    picture.setDevicePixelRatio(scale);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x06, 0x12, 0x26));
    sky.setColorAt(0.75, QColor(0x12, 0x36, 0x5e));
    sky.setColorAt(1.0, QColor(0x2a, 0x5d, 0x8f));
    const QRect area(QPoint(0, 0), size);
    p.fillRect(area, sky);

    // The centre lies just below the lower edge, at 1.05 of the height, so only the upper part of
    // the glow rises into the picture.
    QRadialGradient glow(QPointF(size.width() * 0.78, size.height() * 1.05), size.width() * 0.45);
    glow.setColorAt(0.0, QColor(0x6f, 0xc3, 0xff, 120));
    glow.setColorAt(1.0, QColor(0x6f, 0xc3, 0xff, 0));
    p.fillRect(area, glow);

    p.setPen(QPen(QColor(0x8f, 0xc8, 0xff, 28), 1));
    for (int x = 0; x < size.width(); x += 24) p.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 24) p.drawLine(0, y, size.width(), y);
    return picture;
}

// The foreground picture: the emblem and the program's name, on a transparent sheet over the background.
QPixmap splashForeground(QSize size, qreal scale) {
    QPixmap picture(size * scale);
    picture.setDevicePixelRatio(scale);
    // A new pixmap is uninitialised; without this fill the background label would not show through
    // around the emblem and the text.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double h = size.height();
    paintEmblem(p, QPointF(h * 0.5 + 6, h * 0.5), h * 0.36);

    // All measures derive from the height. The emblem ends at about 0.86 * h + 6, so text starting
    // at h + 16 clears it: for h = 200 that is 178 against 216.
    const int textLeft = static_cast<int>(h) + 16;
    QFont title = p.font();
    title.setPixelSize(static_cast<int>(h * 0.30));
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(title);
    p.setPen(QColor(0xf4, 0xf8, 0xff));
    p.drawText(QRect(textLeft, static_cast<int>(h * 0.16), size.width() - textLeft, static_cast<int>(h * 0.38)),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Torvane"));

    // This copies the title font still set on the painter, so bold and letter spacing have to be
    // reset. The version line below uses the same font and changes only the colour.
    QFont subtitle = p.font();
    subtitle.setPixelSize(static_cast<int>(h * 0.095));
    subtitle.setBold(false);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(subtitle);
    p.setPen(QColor(0xa9, 0xd8, 0xff));
    p.drawText(QRect(textLeft, static_cast<int>(h * 0.55), size.width() - textLeft, static_cast<int>(h * 0.16)),
               Qt::AlignLeft | Qt::AlignVCenter, SplashWindow::tr("蓝色警戒双版本 · 原版 / 战争狂人"));
    p.setPen(QColor(0xff, 0xd4, 0x5c));
    p.drawText(QRect(textLeft, static_cast<int>(h * 0.72), size.width() - textLeft, static_cast<int>(h * 0.14)),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("V") + QLatin1String(kVersion));
    return picture;
}

QIcon emblemIcon() {
    QPixmap icon(64, 64);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    paintEmblem(p, QPointF(32, 32), 30);
    return QIcon(icon);
}

// The parent owns the button and deletes it; callers keep only a plain pointer.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

}  // namespace

SplashWindow::SplashWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), context_(context) {
    setObjectName(QStringLiteral("Form123232"));
    setWindowTitle(tr("SkinSharp 皮肤测试"));
    setWindowIcon(emblemIcon());
    // close() deletes the window, so it has to be created with new, and nobody may use a pointer
    // to it after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(7920), twipsToPixels(3060));

    const QRect pictureRect = twipsRect(0, 0, 7905, 2775);
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("Image1"));
    background_->setGeometry(pictureRect);
    background_->setScaledContents(true);
    background_->setPixmap(splashBackground(pictureRect.size(), devicePixelRatioF()));
    foreground_ = new QLabel(this);
    foreground_->setObjectName(QStringLiteral("Image2"));
    foreground_->setGeometry(pictureRect);
    foreground_->setScaledContents(true);
    // The application skin may give every QWidget a solid background. The label's own style sheet
    // takes precedence, so the picture beneath stays visible.
    foreground_->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    foreground_->setPixmap(splashForeground(pictureRect.size(), devicePixelRatioF()));

    loadingLine_ = new QLineEdit(this);
    loadingLine_->setObjectName(QStringLiteral("Text1"));
    loadingLine_->setGeometry(twipsRect(0, 2760, 7935, 270));
    loadingLine_->setReadOnly(true);
    loadingLine_->setFocusPolicy(Qt::NoFocus);
    loadingLine_->setText(tr("                               载入中.............请稍等..........."));

    // The window is 3060 twips high, so controls placed at 4200 or lower fall outside it. They
    // exist and are connected but can't be clicked by the user.
    chooseSkinButton_ = button(this, "Command1", tr("选择皮肤"), twipsRect(240, 4800, 1335, 495));
    aeroOnButton_ = button(this, "Command2", tr("透明边框"), twipsRect(2520, 4680, 1335, 495));
    aeroOffButton_ = button(this, "Command3", tr("取消透明"), twipsRect(5400, 4680, 1335, 495));
    skinList_ = new QListWidget(this);
    skinList_->setObjectName(QStringLiteral("List1"));
    skinList_->setGeometry(twipsRect(9840, 4200, 615, 420));
    // Out of sight, so out of the keyboard's reach as well.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{chooseSkinButton_, aeroOnButton_, aeroOffButton_, skinList_})
        hidden->setFocusPolicy(Qt::NoFocus);

    connect(chooseSkinButton_, &QPushButton::clicked, this, &SplashWindow::chooseSkin);
    connect(aeroOnButton_, &QPushButton::clicked, this, [] { SkinH_SetAero(1); });
    connect(aeroOffButton_, &QPushButton::clicked, this, [] { SkinH_SetAero(0); });
    connect(skinList_, &QListWidget::itemDoubleClicked, this, &SplashWindow::attachListedSkin);

    // Subtracting the window's own centre turns the screen's centre into a top left corner. A
    // width of 500 on a screen 1920 wide gives 959 - 249 = 710.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    // Runs before the window is shown and before the timer starts, so the skin folder is settled
    // by the time a hand-over or a skin choice can happen.
    load();

    // The timer repeats by default; handOver() makes it a single shot by stopping it. It can only
    // fire once an event loop is running.
    handOverTimer_ = new QTimer(this);
    handOverTimer_->setObjectName(QStringLiteral("Timer1"));
    handOverTimer_->setInterval(3000);
    connect(handOverTimer_, &QTimer::timeout, this, &SplashWindow::handOver);
    handOverTimer_->start();
}

// The skin steps need no guard: the kit does nothing with a skin it cannot attach, and a
// missing default skin leaves the built-in one. The default skin is looked for beside the
// program, then where an installed program keeps it; the skin chooser starts in the folder
// where it was found.
void SplashWindow::load() {
    SkinH_Attach();
    // The fallback if no folder holds the default skin. The trailing slash is part of the value,
    // since other methods append names to it directly.
    skinFolder_ = context_.programFolder + QLatin1Char('/');
    QStringList lookedIn;
    bool found = false;
    for (const std::string& folder : InstallLayout::skinFolders(context_.programFolder.toStdString())) {
        const QString candidate = QString::fromStdString(folder) + QLatin1Char('/');
        lookedIn << QDir::cleanPath(candidate);
        // Only existence is tested and the first match wins. If that file turns out not to be a
        // valid skin, later folders aren't tried and the built-in skin attached above stays.
        if (QFileInfo::exists(candidate + kDefaultSkinFile)) {
            skinFolder_ = candidate;
            found = true;
            break;
        }
    }
    const QString path = skinFolder_ + kDefaultSkinFile;
    if (found) {
        SkinH_AttachEx(path, QString());
        qCInfo(skinLog).noquote() << QStringLiteral("使用皮肤文件 %1").arg(QDir::cleanPath(path));
    } else {
        qCWarning(skinLog).noquote() << QStringLiteral("没有找到皮肤文件 %1（找过 %2），窗口使用内置皮肤。")
                                            .arg(kDefaultSkinFile, lookedIn.join(QStringLiteral("、")));
    }
    // Changing a window flag hides a window that is already on screen, so this belongs in the
    // construction phase, before the first show.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // A tool window does not keep the program alive by default; the splash must, or a
    // program whose main window failed to open would linger without any window.
    setAttribute(Qt::WA_QuitOnClose);
}

void SplashWindow::handOver() {
    handOverTimer_->stop();  // once: no second hand-over under the message box of a failed one
    if (!openMainWindow()) return;
    // While GetFile() waits for the dialog, its call is still on the stack and uses this object.
    // Closing now would delete the window underneath it, so the wish is only noted and
    // chooseSkin() carries it out.
    if (choosingSkin_) {
        closeWhenChosen_ = true;
        return;
    }
    close();
}

bool SplashWindow::openMainWindow() {
    QString reason;
    try {
        // Building the main window may throw, and an exception must not travel back through Qt's
        // event loop. So each failure, a false result included, ends up as a text in reason.
        if (context_.windows.show(kMainWindow)) return true;
        reason = tr("主窗口 %1 没有登记或没有建成。").arg(kMainWindow);
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = tr("建立主窗口时出现未知错误。");
    }
    // Comes before the exit request, while the event loop is still running normally.
    // QCoreApplication::exit only asks the loop to end and returns here, so the function still
    // goes on to report false.
    context_.ui.message(this, tr("无法打开主窗口，程序将退出。\n\n") + reason, std::nullopt,
                        MessageIcon::Error);
    // The splash stays until the event loop has ended: closing it would end the loop as well,
    // with the exit code of an ordinary quit.
    QCoreApplication::exit(kMainWindowFailed);
    return false;
}

QString SplashWindow::GetFile() {
    OpenFileRequest request;
    request.title = tr("选择皮肤...");
    request.filter = QStringLiteral("SkinSharp Skin File (*.she)");
    request.startFolder = skinFolder_ + QStringLiteral("skin");
    // The flag is up exactly while the dialog runs its own event loop, in which the hand-over
    // timer can fire. It must be cleared before chooseSkin() decides about closing.
    choosingSkin_ = true;
    const QString chosen = context_.ui.openFileName(this, request);
    choosingSkin_ = false;
    return chosen;
}

// An empty path means the user cancelled, and the skin stays as it is. The postponed close comes
// last, after the chosen skin has been attached, and happens after a cancel too.
void SplashWindow::chooseSkin() {
    const QString path = GetFile();
    if (!path.isEmpty()) SkinH_AttachEx(path, QString());
    if (closeWhenChosen_) close();
}

// List entries are taken as file names relative to skinFolder_. With no current item, or one
// without text, nothing happens.
void SplashWindow::attachListedSkin() {
    const QListWidgetItem* item = skinList_->currentItem();
    if (item && !item->text().isEmpty()) SkinH_AttachEx(skinFolder_ + item->text(), QString());
}

}  // namespace torvane
