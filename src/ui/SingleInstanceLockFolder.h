#pragma once

#include <QString>

namespace torvane {

// The per-user folder for the program's single-instance lock; one implementation per OS.
QString singleInstanceLockFolder();

}  // namespace torvane
