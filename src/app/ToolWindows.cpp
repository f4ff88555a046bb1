/*
 * Fills the window registry with a factory for each tool window, so that other code can open a
 * window by its key without including its class. Nothing is built here: a window comes into being
 * when the registry runs its factory. The splash relies on this, since it opens the main window by
 * the key "tyxgq", so registration has to happen before its hand-over.
 */
#include "app/ToolWindows.h"

#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "app/TrainerWindow.h"
#include "advanced/ui/AdvancedMenu.h"
#include "locator/ui/CoordinateLocator.h"
#include "advanced/ui/UnitAttributeEditor.h"
#include "advanced/ui/FireTypeEditor.h"
#include "advanced/ui/TroopShipEditor.h"
#include "advanced/ui/TurretHeadEditor.h"
#include "maps/ui/MapRecordEditor.h"
#include "maps/ui/SideSwapWindow.h"
#include "maps/ui/MapSettingsEditor.h"
#include "settings/ui/GameSettingsEditor.h"

#include <QString>

namespace torvane {

// The lambdas keep a reference to the context, not a copy, so it must outlive every later use of
// the factories. Each one returns a plain pointer from new and keeps no hold on the window. Keys
// are matched as text, so renaming one means changing every place that asks for it. Where a class
// serves both game editions it is registered twice, and the key alone decides which GameEdition
// its constructor receives: "进阶1" gives Base, "进阶1蓝警2" gives WarManiac.
void registerToolWindows(AppContext& context) {
    WindowRegistry& windows = context.windows;
    windows.registerFactory(QStringLiteral("tyxgq"), [&context] { return new TrainerWindow(context); });
    windows.registerFactory(QStringLiteral("BudUni"), [&context] { return new MapRecordEditor(context); });
    windows.registerFactory(QStringLiteral("Money2"), [&context] { return new MapSettingsEditor(context); });
    windows.registerFactory(QStringLiteral("Change"), [&context] { return new SideSwapWindow(context); });
    windows.registerFactory(QStringLiteral("Money"), [&context] { return new GameSettingsEditor(context); });
    windows.registerFactory(QStringLiteral("进阶2"), [&context] { return new UnitAttributeEditor(context); });
    windows.registerFactory(QStringLiteral("进阶1"), [&context] { return new FireTypeEditor(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶1蓝警2"), [&context] { return new FireTypeEditor(context, GameEdition::WarManiac); });
    windows.registerFactory(QStringLiteral("进阶3"), [&context] { return new TurretHeadEditor(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶3蓝警2"), [&context] { return new TurretHeadEditor(context, GameEdition::WarManiac); });
    windows.registerFactory(QStringLiteral("进阶4"), [&context] { return new TroopShipEditor(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶4蓝警2"), [&context] { return new TroopShipEditor(context, GameEdition::WarManiac); });
    windows.registerFactory(QStringLiteral("dingwei"), [&context] { return new CoordinateLocator(context); });
    windows.registerFactory(QStringLiteral("进阶窗口"), [&context] { return new AdvancedMenu(context, GameEdition::Base); });
    windows.registerFactory(QStringLiteral("进阶窗口2"),
                            [&context] { return new AdvancedMenu(context, GameEdition::WarManiac); });
}

}  // namespace torvane
