#pragma once

class QWidget;

namespace torvane {

struct AppContext;

// The file tools' check at load: when another copy of the program is already running, says
// "程序已经运行！" and ends the whole program. Returns true when it did so; the caller then
// stops its load.
bool endIfAnotherCopyRuns(AppContext& context, QWidget* parent);

}  // namespace torvane
