#pragma once

#include "advanced/ui/CodeEditorWindow.h"

namespace torvane {

// Forms "进阶4", "进阶4蓝警2": their objectNames and window-registry keys.
// The troop-ship editor ("进阶4" from the base edition's menu, "进阶4蓝警2" from WarManiac's):
// the nineteen unit codes the troop ship brings. Both windows use the same sites; they differ
// in their titles and design heights only.
class TroopShipEditor final : public CodeEditorWindow {
    Q_OBJECT
public:
    static constexpr int TypedLength = 2;

    TroopShipEditor(AppContext& context, GameEdition edition, QWidget* parent = nullptr);
    ~TroopShipEditor() override;

private:
    void buildControls();
};

}  // namespace torvane
