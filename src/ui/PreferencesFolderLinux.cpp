#include "ui/PreferencesFolder.h"

#include <QDir>

namespace torvane {

// $XDG_CONFIG_HOME/torvane, ~/.config/torvane when it is unset or not an absolute path.
QString preferencesFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/torvane");
}

}  // namespace torvane
