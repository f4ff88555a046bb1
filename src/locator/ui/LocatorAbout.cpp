/*
 * Builds the about window entirely in its constructor: a rich-text label above a confirm button,
 * in a window the user cannot resize.
 */
#include "locator/ui/LocatorAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace torvane {

LocatorAbout::LocatorAbout(QWidget* locator)
    : QWidget(locator, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("关于 蓝警坐标定位器"));

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setText(tr("<p><b>蓝警坐标定位器</b><br>Torvane 开源修改器的一部分</p>"
        "<p>显示游戏画面当前所在的地图坐标，方便做图时把位置填进地图编辑器。</p>"
        "<p>用法：先启动游戏，按游戏的版本点“读取蓝警1坐标”或“读取蓝警2坐标”；"
        "勾选“连续读取”后坐标随画面移动实时刷新。</p>"
        "<p>版本无法自动识别，读错版本时显示的数字没有意义。</p>"
        "<p>感谢参与测试的做图玩家。</p>"));
    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("AboutOk"));
    ok->setDefault(true);
    // Without WA_DeleteOnClose, close() only hides the window, so the locator's showAbout can show
    // the same object again.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label has no single natural width. Fixing it at 300 pixels settles its
    // height, and SetFixedSize then fits the window to both.
    text->setFixedWidth(300);
}

}  // namespace torvane
