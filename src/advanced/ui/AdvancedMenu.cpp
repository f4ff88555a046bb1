/*
 * Builds a fixed-size menu window for one edition and turns each of its four buttons into a
 * request to the window registry. The constructor sets the edition's name, title, width and
 * picture, then lays out the frames from a table of rows, each with its own press action. Three
 * rows open an editor in either edition, while the unit attribute row opens one for the base
 * edition and only shows a message for the other. Window names built here have to match the
 * registry's keys, since they are passed on unchanged.
 */
#include "advanced/ui/AdvancedMenu.h"

#include "advanced/ui/AdvancedMenuArt.h"
#include "ui/AppContext.h"
#include "ui/ScreenPlacement.h"
#include "ui/Twips.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <functional>

namespace torvane {
namespace {

// Sizes and positions here are in twips and go through twipsToPixels or twipsRect before Qt sees
// them.
constexpr int kClientHeight = 4230;
constexpr int kFrameLeft = 3120;

QString creditText() { return AdvancedMenu::tr("炮塔炮头修改：数据由 Torvane 社区的做图玩家整理并实测，特此致谢！"); }

QString noUnitEditorText() {
    return AdvancedMenu::tr("战争狂人（蓝警2）暂时没有单位属性修改，坦克单位属性只能在蓝警1（原版）中修改。");
}

}  // namespace

QString AdvancedMenu::windowName(GameEdition edition) {
    return edition == GameEdition::Base ? QStringLiteral("进阶窗口") : QStringLiteral("进阶窗口2");
}

AdvancedMenu::AdvancedMenu(AppContext& context, GameEdition edition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(context) {
    const bool base = edition == GameEdition::Base;
    setObjectName(windowName(edition));
    setWindowTitle(base ? tr("蓝色警戒-进阶修改") : tr("战争狂人-进阶修改"));
    setFixedSize(twipsToPixels(base ? 6225 : 6195), twipsToPixels(kClientHeight));

    // The geometry is set before the picture is painted, because the painting takes its pixel size
    // from the label.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipsRect(0, 0, 3075, 4125));
    picture->setPixmap(AdvancedMenuArt::picture(picture->size(), edition));

    // The editor names carry the edition: the 蓝警2 forms end in "蓝警2".
    const QString suffix = base ? QString() : QStringLiteral("蓝警2");
    struct Row {
        const char* button;
        QString frame;
        QString caption;
        std::function<void()> press;
    };
    // Connecting copies the press function, so this table may end with the constructor; the
    // lambdas hold suffix by value for the same reason. The Command2 branches are wrapped in
    // std::function because two different lambdas give the conditional no common type.
    const Row rows[] = {
        {"Command1", tr("进阶修改①-修改开火类型"), tr("开火类型修改"),
         [this, suffix] { openEditor(QStringLiteral("进阶1") + suffix); }},
        {"Command2", tr("进阶修改②-可修改伤害速度等"), tr("坦克单位属性修改"),
         base ? std::function<void()>([this] { openEditor(QStringLiteral("进阶2")); })
              : std::function<void()>([this] { context_.ui.message(this, noUnitEditorText()); })},
        {"Command3", tr("进阶修改③-可修改炮台"), tr("炮塔炮头修改"),
         [this, suffix] { openTurretHeadEditor(QStringLiteral("进阶3") + suffix); }},
        {"Command4", tr("进阶修改④-运兵飞船单位修改"), tr("运兵单位修改"),
         [this, suffix] { openEditor(QStringLiteral("进阶4") + suffix); }},
    };
    // Frames are 975 high at a step of 1080, which leaves gaps of 105. The tops are 0, 1080, 2160
    // and 3240, so the last frame ends at 4215, just inside the client height of 4230.
    int top = 0;
    int index = 1;
    for (const Row& row : rows) {
        auto* frame = new QGroupBox(row.frame, this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(index++));
        frame->setGeometry(twipsRect(kFrameLeft, top, 3015, 975));
        auto* button = new QPushButton(row.caption, frame);
        button->setObjectName(QLatin1String(row.button));
        button->setGeometry(twipsRect(600, 360, 1815, 375));
        connect(button, &QPushButton::clicked, this, row.press);
        top += 1080;
    }
}

void AdvancedMenu::openEditor(const QString& name) { context_.windows.show(name); }

void AdvancedMenu::openTurretHeadEditor(const QString& name) {
    // The editor shows its own warning while it loads; the credit follows once it is up.
    if (context_.windows.show(name)) context_.ui.message(this, creditText(), tr("作者"));
}

// Centres the window on its first show only, so a window that is closed and opened again stays
// where the user left it. Spontaneous events come from the window system, as on return from the
// minimized state, and do not count.
void AdvancedMenu::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

}  // namespace torvane
