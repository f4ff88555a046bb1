/*
 * Stops a load when another copy runs: message first, since endProgram may not return.
 */
#include "ui/SecondCopyCheck.h"

#include "ui/AppContext.h"
#include "ui/UiServices.h"

#include <QString>

#include <QCoreApplication>

namespace torvane {

bool endIfAnotherCopyRuns(AppContext& context, QWidget* parent) {
    if (!context.ui.anotherCopyRunning()) return false;
    context.ui.message(parent, QCoreApplication::translate("SecondCopyCheck", "程序已经运行！"), QCoreApplication::translate("SecondCopyCheck", "凸 -_- 凸"), MessageIcon::Information);
    context.ui.endProgram();
    // Reached only when the UiServices in use returns from endProgram.
    return true;
}

}  // namespace torvane
