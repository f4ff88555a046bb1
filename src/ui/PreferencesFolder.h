#pragma once

#include <QString>

namespace torvane {

// The per-user folder the program's settings file lies in; one implementation per OS.
QString preferencesFolder();

}  // namespace torvane
