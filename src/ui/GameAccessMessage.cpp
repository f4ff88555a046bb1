/*
 * Builds the warning shown when the game's memory can't be opened or written, preferring the cause
 * it is given over its own sentences.
 */
#include "ui/GameAccessMessage.h"

#include "gamelink/GameLink.h"
#include "ui/UiServices.h"

#include <QCoreApplication>

namespace torvane {

QString gameUnwritableTitle() { return QCoreApplication::translate("GameAccess", "无法写入游戏"); }

void showGameAccessProblem(UiServices& ui, QWidget* parent, AccessFailure failure, const std::string& cause) {
    QString text = QString::fromStdString(cause);
    // With no cause given, Open gets the advice about users and administrator rights; any other
    // failure gets the sentence about a failed write.
    if (text.isEmpty())
        text = failure == AccessFailure::Open
                   ? QCoreApplication::translate("GameAccess", "找到了游戏窗口，但无法打开游戏进程的内存，修改不会生效。\n\n"
                                    "请以运行游戏的同一个用户运行 Torvane；游戏以管理员身份运行时，Torvane 也要以管理员身份运行。")
                   : QCoreApplication::translate("GameAccess", "写入游戏失败，这部分修改不会生效。");
    ui.message(parent, text, gameUnwritableTitle(), MessageIcon::Warning);
}

void showWriteRefused(UiServices& ui, QWidget* parent, GameLink& link) {
    showGameAccessProblem(ui, parent, AccessFailure::Write, link.accessProblem(AccessFailure::Write));
}

}  // namespace torvane
