#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace torvane {

class Preferences;

// Every tool window exists at most once: showing it again raises the same window; a window
// that was closed (and so deleted) is created afresh and runs its load handling again.
// Windows are known by their form names ("BudUni", "Money2", "dingwei" ...); the program
// registers how to make each one, so a window opens another by name without knowing its class.
class WindowRegistry {
public:
    // Windows created from now on come back where the user left them (null: they do not).
    void rememberPlacesIn(Preferences* preferences) { preferences_ = preferences; }

    using Factory = std::function<QWidget*()>;

    void registerFactory(const QString& name, Factory make);
    bool knows(const QString& name) const { return factories_.contains(name); }

    // Shows the window registered under name, creating it when there is none open. Does
    // nothing and returns null for a name nobody registered.
    QWidget* show(const QString& name);
    // The open window of that name, or null.
    QWidget* find(const QString& name) const;
    // Asks every open window but `keep` to close; a window may refuse (an editor whose user
    // cancels the question about unsaved edits). Stops at the first refusal and returns false.
    bool closeAllExcept(const QWidget* keep);

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> windows_;
    Preferences* preferences_ = nullptr;
};

}  // namespace torvane
