#include "app/ToolWindows.h"

#include "app/AppContext.h"
#include "app/WindowRegistry.h"
#include "app/tyxgq.h"
#include "maps/ui/BudUni.h"

#include <QString>

namespace torvane {

void registerToolWindows(AppContext& context) {
    WindowRegistry& windows = context.windows;
    windows.registerFactory(QStringLiteral("tyxgq"), [&context] { return new tyxgq(context); });
    windows.registerFactory(QStringLiteral("BudUni"), [&context] { return new BudUni(context); });
}

}  // namespace torvane
