#pragma once

#include "gamelink/GameEdition.h"

#include <QWidget>
#include <QCoreApplication>

class QShowEvent;

namespace torvane {

struct AppContext;

// Forms "进阶窗口", "进阶窗口2": their objectNames and window-registry keys.
// The menu of one edition's advanced editors: "进阶窗口" for the base edition (蓝警1),
// "进阶窗口2" for 战争狂人 (蓝警2). A game picture on the left and four frames with one
// button each, which open the editors by their window names. The menu itself never
// touches the game.
class AdvancedMenu final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(torvane::AdvancedMenu)

public:
    AdvancedMenu(AppContext& context, GameEdition edition, QWidget* parent = nullptr);

    // The window name of the menu of an edition.
    static QString windowName(GameEdition edition);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openEditor(const QString& name);
    void openTurretHeadEditor(const QString& name);

    AppContext& context_;
    bool placed_ = false;
};

}  // namespace torvane
