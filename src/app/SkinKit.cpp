/*
 * Restyles the whole program by setting the style sheet of the QApplication and the opacity of its
 * windows. A skin file is read and checked completely before it replaces the current sheet, so a
 * rejected file leaves the old look in place. The translucent frame combines a pass over the
 * existing windows with an event filter that catches later ones; that filter is the only state
 * kept here. Each public call needs a QApplication to exist and returns without effect otherwise.
 */
#include "app/SkinKit.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QStringDecoder>
#include <QWidget>

#include <optional>

namespace torvane {

namespace {

// The default skin: calm steel blue with dark text, so every caption stays easy to read.
constexpr auto kDefaultSkin = R"QSS(
QWidget { background-color: #eef2f7; color: #1c2733; }
QPushButton {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfefe, stop:1 #d5dfeb);
    border: 1px solid #7d93ad; border-radius: 3px; padding: 1px 6px; color: #10202f;
}
QPushButton:hover { background-color: #e3ecf7; border-color: #3f6ea3; }
QPushButton:pressed { background-color: #c3d3e6; }
QPushButton:disabled { color: #8a97a5; border-color: #b7c3d1; }
QLineEdit, QListWidget, QPlainTextEdit, QTextEdit, QComboBox {
    background-color: #ffffff; border: 1px solid #9fb1c6; color: #10202f;
    selection-background-color: #3f6ea3; selection-color: #ffffff;
}
QLineEdit:disabled { background-color: #e4e9ef; color: #8a97a5; }
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: #8a97a5; }
QToolTip { background-color: #ffffe8; color: #1c2733; border: 1px solid #7d93ad; }
)QSS";

// A skin file is text: valid UTF-8 without control characters other than tabs and line breaks.
std::optional<QString> readSkin(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so without this check a half-read file
    // could pass as a short skin.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(bytes);
    // hasError is meaningful only after the decoder has run. A file of nothing but white space is
    // refused too, because attaching it would wipe the current style.
    if (decode.hasError() || text.trimmed().isEmpty()) return std::nullopt;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7f) return std::nullopt;
    }
    return text;
}

// Leaves menus, drop-down lists and tool tips opaque. Child widgets are ruled out first, since
// opacity belongs to whole windows.
bool takesAero(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

// While the translucent frame is on, gives every window the aero opacity as it is shown.
class AeroFrame final : public QObject {
public:
    using QObject::QObject;
    // Installed on the application, the filter sees the events of its other objects too, hence the
    // widget test before the cast. Returning false lets the Show event carry on to its window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (takesAero(w)) w->setWindowOpacity(kAeroOpacity);
        }
        return false;
    }
};

// Null when no application exists yet or when it is a plain QCoreApplication without widgets.
QApplication* application() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

// The QPointer turns null by itself when the filter is deleted, whether by switching the frame off
// or by the application that owns it. Null therefore means "off".
QPointer<AeroFrame>& aeroFrame() {
    static QPointer<AeroFrame> frame;
    return frame;
}

// The list includes hidden windows, so one that is shown again later doesn't keep an outdated
// opacity.
void setOpacityOfAllWindows(double opacity) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (takesAero(w)) w->setWindowOpacity(opacity);
}

}  // namespace

void SkinH_Attach() {
    if (QApplication* app = application()) app->setStyleSheet(QString::fromUtf8(kDefaultSkin));
}

void SkinH_AttachEx(const QString& path, const QString& /*reserved*/) {
    QApplication* app = application();
    if (!app || path.isEmpty()) return;
    if (const auto skin = readSkin(path)) app->setStyleSheet(*skin);
}

void SkinH_SetAero(int on) {
    QApplication* app = application();
    if (!app) return;
    QPointer<AeroFrame>& frame = aeroFrame();
    if (on != 0) {
        // A repeated "on" must not install a second filter; it only applies the opacity again.
        if (!frame) {
            frame = new AeroFrame(app);
            app->installEventFilter(frame);
        }
        setOpacityOfAllWindows(kAeroOpacity);
    } else {
        // Deleting null is harmless, so "off" may be called at any time. The filter goes first,
        // then every window is set fully opaque.
        delete frame.data();  // a deleted filter uninstalls itself
        setOpacityOfAllWindows(1.0);
    }
}

}  // namespace torvane
