#include "app/ToolWindows.h"

#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "app/tyxgq.h"
#include "advanced/ui/AdvancedMenu.h"
#include "locator/ui/dingwei.h"
#include "advanced/ui/进阶2.h"
#include "advanced/ui/FireTypeEditor.h"
#include "advanced/ui/TroopShipEditor.h"
#include "advanced/ui/TurretHeadEditor.h"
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
    windows.registerFactory(QStringLiteral("进阶1"), [&context] { return new FireTypeEditor(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶1蓝警2"), [&context] { return new FireTypeEditor(context, GameEdition::WarManiac); });
    windows.registerFactory(QStringLiteral("进阶3"), [&context] { return new TurretHeadEditor(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶3蓝警2"), [&context] { return new TurretHeadEditor(context, GameEdition::WarManiac); });
    windows.registerFactory(QStringLiteral("进阶4"), [&context] { return new TroopShipEditor(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶4蓝警2"), [&context] { return new TroopShipEditor(context, GameEdition::WarManiac); });
    windows.registerFactory(QStringLiteral("dingwei"), [&context] { return new dingwei(context); });
    windows.registerFactory(QStringLiteral("进阶窗口"), [&context] { return new AdvancedMenu(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶窗口2"),
                            [&context] { return new AdvancedMenu(context, GameEdition::WarManiac); });
}

}  // namespace torvane
