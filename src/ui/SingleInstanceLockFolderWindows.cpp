#include "ui/SingleInstanceLockFolder.h"

#include <QDir>

namespace torvane {

// The user's own temporary folder (%TEMP%).
QString singleInstanceLockFolder() { return QDir::tempPath(); }

}  // namespace torvane
