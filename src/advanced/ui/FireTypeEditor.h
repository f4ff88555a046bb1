#pragma once

#include "advanced/ui/CodeEditorWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace torvane {

class FireTypeChart;

// Forms "进阶1", "进阶1蓝警2": their objectNames and window-registry keys.
// The fire-type editor of one edition ("进阶1" for the base edition, "进阶1蓝警2" for
// WarManiac): the fire types of the six air-support attacks and, in the base edition, of the
// unit and turret weapons in the frame "开火类型修改". "显示" shows the chart of the codes in
// place of the banner and makes the window tall enough for the legend under it; "隐藏" puts
// the banner back and cuts the legend off.
class FireTypeEditor final : public CodeEditorWindow {
    Q_OBJECT
public:
    // Window heights are given for the whole window; this much of them is title bar and border.
    static constexpr int NonClientTwips = 390;
    static constexpr int ChartShownHeightTwips = 5375;
    static constexpr int ChartHiddenHeightTwips = 5055;
    // How many characters the user may type into a box of the base edition's window.
    static constexpr int BaseTypedLength = 2;

    FireTypeEditor(AppContext& context, GameEdition edition, QWidget* parent = nullptr);
    ~FireTypeEditor() override;

private:
    void buildAirSupport(int typedLength);
    void buildButtons();
    void buildPictures();
    void buildFrame(int typedLength);
    void showChart();
    void hideChart();
    void setWindowHeightTwips(int twips);

    QPushButton* show_ = nullptr;  // Command3
    QPushButton* hide_ = nullptr;  // Command4
    QLabel* bannerOnTop_ = nullptr;     // Image6
    QLabel* bannerUnder_ = nullptr;     // Image7, base edition only
    FireTypeChart* chart_ = nullptr;    // Image1
};

}  // namespace torvane
