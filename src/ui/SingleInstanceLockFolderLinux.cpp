#include "ui/SingleInstanceLockFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace torvane {

// The user's runtime folder ($XDG_RUNTIME_DIR): private to the user and emptied at log-out.
QString singleInstanceLockFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace torvane
