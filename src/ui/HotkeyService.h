#pragma once

#include "common/ComboMatcher.h"
#include "common/KeySource.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QWidget;

namespace torvane {

class Tick;
class TickScheduler;

class Preferences;
class UiServices;

// The program's global hotkeys: they work while the game is in front and holds the keyboard.
// Every control a hotkey can stand for is declared once by its id (its objectName, with the
// window's name before a dot where the window is not the main one: "进阶2.Check1"); a window
// attaches the control and what a press does while the window is open. A binding of a
// control whose window is closed does nothing. Bindings are remembered in the settings,
// section [hotkeys], as "<id>=<combination in portable text>"; none is bound until the user
// binds one. Each press that changes something sounds a cue: one beep when it turns
// something on, two when it turns it off (switchable off).
class HotkeyService final : public QObject {
    Q_OBJECT
public:
    struct Target {
        QString id;
        QString caption;        // for people: "蓝方金钱", with its place where captions repeat
        QKeySequence readyMade; // its combination in the ready-made set; empty for none
    };
    // What a press does: whether the control is on afterwards; nothing when nothing changed
    // (a disabled control).
    using Action = std::function<std::optional<bool>()>;

    // preferences may be null (nothing remembered); source null or not working: no keyboard.
    // A source that is polled (Windows) is read on the program's tick scheduler.
    HotkeyService(Preferences* preferences, UiServices& ui, TickScheduler& ticks, std::unique_ptr<KeySource> source,
                  QObject* parent = nullptr);
    ~HotkeyService() override;

    void declare(Target target);
    const std::vector<Target>& targets() const { return targets_; }
    // The caption of id, or id itself for a control nobody declared.
    QString caption(const QString& id) const;

    // The control of id in an open window: its tooltip shows the hotkey, a right-click on it
    // opens the editor, and the hotkey runs action while the control exists.
    void attach(const QString& id, QWidget* control, Action action);

    QKeySequence binding(const QString& id) const;
    // Binds sequence to id. Refused when another control has it: the answer names that
    // control; also refused (an empty answer) when the sequence is no single key with modifiers.
    std::optional<QString> bind(const QString& id, const QKeySequence& sequence);
    void unbind(const QString& id);
    // Every declared control gets its combination of the ready-made set; others keep theirs.
    void bindReadyMade();

    bool cueEnabled() const { return cueEnabled_; }
    void setCueEnabled(bool enabled);
    // While the editor records a combination, pressing it must not run what it is bound to.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    // Whether the keyboard is watched at all (false: no display, or a server without XInput 2.2).
    bool watchesKeyboard() const;

    // What a press of id's hotkey does; whether something changed.
    bool press(const QString& id);
    // Opens the editor (one at a time) on id, or on the first control for an empty id.
    void openEditor(QWidget* parent, const QString& id = QString());

    static std::optional<KeyCombo> comboOf(const QKeySequence& sequence);

signals:
    void bindingsChanged();

private:
    struct Binding {
        QString id;
        QKeySequence sequence;
    };
    struct Attached {
        QString id;
        QPointer<QWidget> control;
        QString baseToolTip;
        Action action;
    };
    void readKeys();
    void rebind();  // the matcher, the watched keys, the tooltips and the settings, after a change
    void showToolTip(const Attached& attached) const;
    void cue(bool on);

    Preferences* preferences_;
    UiServices& ui_;
    std::unique_ptr<KeySource> source_;
    QSocketNotifier* notifier_ = nullptr;
    Tick* poll_ = nullptr;
    ComboMatcher matcher_;
    std::vector<Target> targets_;
    std::vector<Binding> bindings_;
    std::vector<Attached> attached_;
    std::vector<KeyEvent> events_;
    QPointer<QWidget> editor_;
    bool cueEnabled_ = true;
    bool suspended_ = false;
};

}  // namespace torvane
