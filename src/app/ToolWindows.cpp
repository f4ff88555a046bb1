#include "app/ToolWindows.h"

#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "app/tyxgq.h"
#include "advanced/ui/AdvancedMenu.h"
#include "locator/ui/dingwei.h"
#include "advanced/ui/进阶2.h"
#include "maps/ui/BudUni.h"
#include "maps/ui/Change.h"
#include "maps/ui/Money2.h"
#include "settings/ui/Money.h"

#include <QString>

namespace torvane {

void registerToolWindows(AppContext& context) {
    WindowRegistry& windows = context.windows;
    windows.registerFactory(QStringLiteral("tyxgq"), [&context] { return new tyxgq(context); });
    windows.registerFactory(QStringLiteral("BudUni"), [&context] { return new BudUni(context); });
    windows.registerFactory(QStringLiteral("Money2"), [&context] { return new Money2(context); });
    windows.registerFactory(QStringLiteral("Change"), [&context] { return new Change(context); });
    windows.registerFactory(QStringLiteral("Money"), [&context] { return new Money(context); });
    windows.registerFactory(QStringLiteral("进阶2"), [&context] { return new 进阶2(context); });
    windows.registerFactory(QStringLiteral("dingwei"), [&context] { return new dingwei(context); });
    windows.registerFactory(QStringLiteral("进阶窗口"), [&context] { return new AdvancedMenu(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶窗口2"),
                            [&context] { return new AdvancedMenu(context, GameEdition::WarManiac); });
}

}  // namespace torvane
