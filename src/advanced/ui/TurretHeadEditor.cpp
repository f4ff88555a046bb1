/*
 * Lays out a window for the turret-head codes, fills it from the game as soon as it is built and
 * then shows a warning. Each box is registered with boxes_ along with its site for the edition,
 * and the buttons for reading, writing and restoring act on all boxes together. The controls must
 * exist before the first read, which is why the constructor builds them first.
 */
#include "advanced/ui/TurretHeadEditor.h"

#include "advanced/TurretHeadMap.h"
#include "advanced/ui/EditorArt.h"
#include "advanced/ui/EditorControls.h"
#include "ui/AppContext.h"
#include "ui/Twips.h"
#include "ui/UiServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace torvane {
namespace {

QString credits() {
    return TurretHeadEditor::tr("炮塔炮头修改：Torvane 开源项目的贡献者编写，感谢每一位参与测试的玩家！");
}

}  // namespace

TurretHeadEditor::TurretHeadEditor(AppContext& context, GameEdition edition, QWidget* parent)
    : CodeEditorWindow(
          context, edition,
          {QStringLiteral("进阶3"), tr("进阶修改器Beta2.0 炮塔炮台进阶修改 To 蓝警1"), 7395, 6870},
          {QStringLiteral("进阶3蓝警2"), tr("进阶修改Beta2.0 -炮台修改 To 战争狂人"), 7365, 6840}, parent) {
    buildControls();

    // Loading: read the codes, then warn whether or not the game was found.
    boxes_.read(CodeBoxes::FirstReadFailure::KeepTexts);
    context_.ui.message(this, tr("如果修改后游戏里面弹出错误~直接按住回车键即可！"),
                        tr("注意"));
}

TurretHeadEditor::~TurretHeadEditor() = default;

void TurretHeadEditor::buildControls() {
    const QRect client = twipsRect(0, 0, design_.clientWidth, design_.clientHeight);
    const QRect bannerPlace = twipsRect(0, 0, 7425, 2895);
    // The picture is drawn at the visible size, not the label's: in the base edition the label is
    // 7425 twips wide but the client area ends at 7395, and a centred title would otherwise sit
    // off centre.
    editorPicture(this, "Image1", bannerPlace,
            EditorArt::banner(bannerPlace.intersected(client).size(),
                              edition_ == GameEdition::Base ? tr("炮塔炮台修改 · 蓝警1")
                                                            : tr("炮塔炮台修改 · 战争狂人"),
                              tr("五种炮塔的炮台代码，原版为 109～113"), QColor(128, 84, 52)));

    // Runs parallel to the sites and gives the box positions, each label lying 960 twips to the
    // left. The sites do not come in screen order: the third is in the bottom row, the fifth in
    // the middle one.
    const QPoint places[] = {{1080, 3000}, {3240, 3000}, {1080, 3720}, {3240, 3360}, {1080, 3360}};
    std::map<QString, QLineEdit*> byName;
    const std::span<const CodeSite> sites = TurretHeadMap::sites(edition_);
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const QPoint at = places[i];
        editorLabel(this, sites[i].label, twipsRect(at.x() - 960, at.y(), 960, 270));
        QLineEdit* box = boxes_.addBox(this, sites[i], twipsRect(at.x(), at.y(), 1095, 270), TypedLength);
        // The map sorts the boxes by object name, which gives the tab order below. Names are
        // compared as text, so a name ending in 10 would come before one ending in 2, and two
        // boxes with the same name would leave only the later one in the chain. The loop needs at
        // least one box, since it steps past the first entry before testing for the end.
        byName[box->objectName()] = box;
    }
    // The tab key goes through the boxes as they stand, row by row.
    for (auto it = byName.begin(); std::next(it) != byName.end(); ++it) setTabOrder(it->second, std::next(it)->second);

    const auto button = [this](const char* name, const QString& caption, const QRect& place) {
        return editorButton(this, name, caption, place);
    };
    connect(button("Command5", tr("读取"), twipsRect(2280, 3720, 2055, 255)), &QPushButton::clicked, this,
            [this] { boxes_.read(CodeBoxes::FirstReadFailure::KeepTexts); });
    connect(button("Command3", tr("修改"), twipsRect(4440, 3000, 1575, 495)), &QPushButton::clicked, this,
            [this] { boxes_.write(); });
    // Restoring goes through boxes_ like the other operations, so it covers every box added above
    // and needs no list of its own.
    connect(button("Command1", tr("还原"), twipsRect(4440, 3480, 1575, 495)), &QPushButton::clicked, this,
            [this] { boxes_.restore(); });
    connect(button("Command4", tr("作者"), twipsRect(6120, 3000, 1215, 495)), &QPushButton::clicked, this,
            &TurretHeadEditor::showCredits);
    // Opens the same message as the button above it.
    connect(button("Command2", tr("关于"), twipsRect(6120, 3480, 1215, 495)), &QPushButton::clicked, this,
            &TurretHeadEditor::showCredits);

    const QRect codesPlace = twipsRect(0, 4200, 7515, 2745);
    // Cut on two sides: in the base edition 7515 by 2745 twips become 7395 by 2670, since the
    // client area ends at 7395 and 6870.
    editorPicture(this, "Image2", codesPlace, EditorArt::turretUnitCodes(codesPlace.intersected(client).size()));
}

void TurretHeadEditor::showCredits() { context_.ui.message(this, credits(), tr("作者")); }

}  // namespace torvane
