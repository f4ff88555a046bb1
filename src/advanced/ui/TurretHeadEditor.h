#pragma once

#include "advanced/ui/CodeEditorWindow.h"

namespace torvane {

// Forms "进阶3", "进阶3蓝警2": their objectNames and window-registry keys.
// The turret-head editor of one edition ("进阶3" for the base edition, "进阶3蓝警2" for
// WarManiac): which head each of the five turret kinds carries. Opening reads the five codes
// and then always warns that the game may show an error after a change.
class TurretHeadEditor final : public CodeEditorWindow {
    Q_OBJECT
public:
    // The codes read and restored have three digits (109-113), and any byte (0-255) can be
    // typed in full; longer input has no use.
    static constexpr int TypedLength = 3;

    TurretHeadEditor(AppContext& context, GameEdition edition, QWidget* parent = nullptr);
    ~TurretHeadEditor() override;

private:
    void buildControls();
    void showCredits();
};

}  // namespace torvane
