/*
 * Registers id, translated caption and default key sequence of each hotkey target with the
 * HotkeyService. The lock table and the patch list drive the loops, so a new row there becomes a
 * target without a change here. Main-window ids are bare control names, while those of the second
 * window carry a prefix that keeps equal control names apart.
 */
#include "app/HotkeyTargets.h"

#include "ui/InterfaceTranslation.h"

#include "app/LockFeatureTable.h"
#include "advanced/LivePatch.h"
#include "ui/HotkeyService.h"

#include <QCoreApplication>
#include <QString>

namespace torvane {
namespace {

// The ready-made set keeps to combinations of two modifiers with a function key or a key of
// the navigation block: the game's own keys are letters, digits (Ctrl+digit for groups),
// arrows, Esc and Enter, and the desktops take Ctrl+Alt+F-keys (consoles) and Alt+F4.
constexpr int kFunctionKeys = 12;

// Index 0 gives Ctrl+Shift+F1, 11 gives Ctrl+Shift+F12, 12 starts again at Alt+Shift+F1 and 23
// ends at Alt+Shift+F12. Every index from 24 on gets Ctrl+Shift+Insert, so a 26th lock would share
// the 25th's combination.
QKeySequence lockCombination(int index) {
    if (index < kFunctionKeys) return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_F1 + index));
    if (index < 2 * kFunctionKeys) return QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key(Qt::Key_F1 + index - kFunctionKeys));
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert);
}

}  // namespace

void declareHotkeyTargets(HotkeyService& hotkeys) {
    int index = 0;
    for (const LockFeatureRow& row : lockFeatureTable()) {
        const QString check = QString::fromLatin1(row.check);
        // The combination follows the row's position: inserting or moving a table row shifts the
        // defaults of the rows after it.
        hotkeys.declare({check, QCoreApplication::translate("LockFeature", row.caption) + QStringLiteral("（%1）").arg(check), lockCombination(index++)});
    }
    hotkeys.declare({QStringLiteral("Option1"), QCoreApplication::translate("HotkeyTargets", "蓝色警戒1：原版"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home)});
    hotkeys.declare({QStringLiteral("Option2"), QCoreApplication::translate("HotkeyTargets", "蓝色警戒1：战争狂人"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_End)});
    hotkeys.declare({QStringLiteral("AllLocksOff"), QCoreApplication::translate("HotkeyTargets", "全部锁定关闭"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)});

    // Must match the prefix that the window's own hotkeyId puts before an objectName.
    const QString advanced = QStringLiteral("进阶2.");
    // An empty sequence declares the target without a default combination.
    hotkeys.declare({advanced + QStringLiteral("Command27"), QCoreApplication::translate("HotkeyTargets", "进阶2 全部还原"), {}});
    for (const LivePatch& patch : LivePatch::all()) {
        hotkeys.declare({advanced + QString::fromLatin1(patch.onButton.data(), static_cast<qsizetype>(patch.onButton.size())),
                         QCoreApplication::translate("HotkeyTargets", "进阶2 ") + coreText(patch.onCaption), {}});
        hotkeys.declare({advanced + QString::fromLatin1(patch.restoreButton.data(), static_cast<qsizetype>(patch.restoreButton.size())),
                         QCoreApplication::translate("HotkeyTargets", "进阶2 ") + coreText(patch.restoreCaption), {}});
    }
    hotkeys.declare({advanced + QStringLiteral("Check1"), QCoreApplication::translate("HotkeyTargets", "进阶2 空中支援按键锁"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp)});
}

}  // namespace torvane
