#include "ui/PreferencesFolder.h"

#include <QDir>

namespace torvane {

// %APPDATA%\torvane: the roaming application data of the user.
QString preferencesFolder() {
    QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    return base + QStringLiteral("/torvane");
}

}  // namespace torvane
