/*
 * Lays out a window for editing the unit codes of the troop ship: a banner on top, and below it a
 * frame with the code boxes, the buttons and a picture of the codes. Everything is built once from
 * the constructor. Afterwards the buttons only call boxes_, which holds every box with its site,
 * so this class keeps no state of its own.
 */
#include "advanced/ui/TroopShipEditor.h"

#include "advanced/TroopSlotMap.h"
#include "advanced/ui/EditorArt.h"
#include "advanced/ui/EditorControls.h"
#include "ui/AppContext.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace torvane {

TroopShipEditor::TroopShipEditor(AppContext& context, GameEdition edition, QWidget* parent)
    : CodeEditorWindow(
          context, edition,
          {QStringLiteral("进阶4"), tr("进阶修改器Beta2.0 运兵飞船修改 To 蓝警1"), 6360, 6255},
          {QStringLiteral("进阶4蓝警2"), tr("进阶修改器Beta2.0 运兵飞船修改 To 战争狂人"), 6360, 6300},
          parent) {
    buildControls();
}

TroopShipEditor::~TroopShipEditor() = default;

void TroopShipEditor::buildControls() {
    const QRect bannerPlace = twipsRect(0, 0, 6345, 1995);
    editorPicture(this, "Image1", bannerPlace,
                  EditorArt::banner(bannerPlace.size(), tr("运兵飞船修改"),
                                    tr("运兵飞船带来的十九个单位，两个版本相同"), QColor(60, 110, 120)));

    const QRect framePlace = twipsRect(0, 2040, 6375, 4215);
    auto* frame = new QGroupBox(tr("运兵修改"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(framePlace);

    // Five boxes to a row, each with its slot number just above it; the boxes start empty.
    constexpr int kColumns[] = {240, 1440, 2640, 3840, 5040};
    const std::span<const CodeSite> sites = TroopSlotMap::sites();
    for (std::size_t i = 0; i < sites.size(); ++i) {
        // Site 7 goes to column 2, row 1: x is 2640 and y is 480 + 480 = 960. Nineteen sites take
        // four rows, the last box ending at 1920 + 270 = 2190, above the buttons at 2400.
        const int x = kColumns[i % 5], y = 480 + 480 * static_cast<int>(i / 5);
        editorLabel(frame, sites[i].label, twipsRect(x, y - 240, 1215, 240));
        boxes_.addBox(frame, sites[i], twipsRect(x, y, 1215, 270), TypedLength);
    }

    const auto button = [frame](const char* name, const QString& caption, int x) {
        // The buttons are children of the frame, so these positions count from its corner and not
        // from the window's.
        return editorButton(frame, name, caption, twipsRect(x, 2400, 1095, 375));
    };
    connect(button("Command12", tr("读取"), 3960), &QPushButton::clicked, this,
            [this] { boxes_.read(CodeBoxes::FirstReadFailure::FillAll); });
    connect(button("Command13", tr("修改"), 5160), &QPushButton::clicked, this, [this] { boxes_.write(); });

    // The codes picture, cut where the frame and the window end.
    const QRect client = twipsRect(0, 0, design_.clientWidth, design_.clientHeight);
    // Moves the visible part into the frame's coordinates, because the codes picture is placed
    // relative to the frame.
    const QRect visible = framePlace.intersected(client).translated(-framePlace.topLeft());
    const QRect codesPlace = twipsRect(0, 2880, 6420, 1275);
    // The label keeps its full width of 6420 twips, but the picture is drawn only 6360 wide, up to
    // the client edge, so that nothing laid out at its right side is cut off.
    editorPicture(frame, "Image2", codesPlace, EditorArt::troopUnitCodes(codesPlace.intersected(visible).size()));
}

}  // namespace torvane
