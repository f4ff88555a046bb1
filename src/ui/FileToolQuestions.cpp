/*
 * Asks the file tools' questions and turns the number of the pressed button into an answer. Two
 * functions build the boxes; settleUnsavedEdits and mayWriteOver wrap them and reduce the answer
 * to one bool, whether the caller may go on. The work itself, saving or reloading, is done by
 * callbacks the caller passes in.
 */
#include "ui/FileToolQuestions.h"

#include "ui/FileToolText.h"
#include "ui/UiServices.h"
#include "common/FileFingerprint.h"

#include <QDir>
#include <QFileInfo>

#include <QCoreApplication>

namespace torvane {

ChangedFileAnswer askAboutChangedFile(UiServices& ui, QWidget* parent, const QString& path,
                                      const FileFingerprint& now) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!now.present()) {
        const int answer = ui.ask(
            parent, {QCoreApplication::translate("FileTools", "打开的文件已不在原处（被移走、删除或无法读取）：\n%1\n\n"
                                    "仍要保存：按本窗口的内容重新写入这个文件。\n取消：这次不保存。")
                         .arg(shown),
                     QCoreApplication::translate("FileTools", "文件已被改动"), MessageIcon::Warning,
                     {QCoreApplication::translate("FileTools", "仍要保存"), QCoreApplication::translate("FileTools", "取消")}, 1, 1});
        // The number is the button's position in the list above: 0 is "仍要保存", anything else
        // cancels.
        return answer == 0 ? ChangedFileAnswer::Overwrite : ChangedFileAnswer::Cancel;
    }
    const int answer = ui.ask(
        parent, {QCoreApplication::translate("FileTools", "文件在打开之后已被其他程序或窗口修改：\n%1\n\n"
                                "重新载入：读入磁盘上的文件，放弃本窗口尚未保存的修改。\n"
                                "覆盖：用本窗口的内容保存，磁盘上的改动将被覆盖。\n取消：这次不保存。")
                     .arg(shown),
                 QCoreApplication::translate("FileTools", "文件已被改动"), MessageIcon::Warning,
                 {QCoreApplication::translate("FileTools", "重新载入"), QCoreApplication::translate("FileTools", "覆盖"), QCoreApplication::translate("FileTools", "取消")}, 2, 2});
    // The cases follow the button order, so reordering the buttons means reordering these too. A
    // number outside 0 and 1 falls to Cancel, which writes nothing.
    switch (answer) {
    case 0: return ChangedFileAnswer::Reload;
    case 1: return ChangedFileAnswer::Overwrite;
    default: return ChangedFileAnswer::Cancel;
    }
}

UnsavedAnswer askAboutUnsavedEdits(UiServices& ui, QWidget* parent, const QString& path) {
    const int answer =
        ui.ask(parent, {QCoreApplication::translate("FileTools", "“%1”的修改尚未保存，要保存吗？").arg(QFileInfo(path).fileName()),
                        QCoreApplication::translate("FileTools", "尚未保存"), MessageIcon::Question,
                        {QCoreApplication::translate("FileTools", "保存"), QCoreApplication::translate("FileTools", "不保存"), QCoreApplication::translate("FileTools", "取消")}, 0, 2});
    switch (answer) {
    case 0: return UnsavedAnswer::Save;
    case 1: return UnsavedAnswer::Discard;
    default: return UnsavedAnswer::Cancel;
    }
}

bool settleUnsavedEdits(UiServices& ui, QWidget* parent, const QString& path, bool edited,
                        const std::function<bool()>& save) {
    if (!edited) return true;
    switch (askAboutUnsavedEdits(ui, parent, path)) {
    // The save's own result is passed on: a failed or cancelled save keeps the window open with
    // its edits.
    case UnsavedAnswer::Save: return save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: break;
    }
    return false;
}

bool mayWriteOver(UiServices& ui, QWidget* parent, const QString& path, const FileFingerprint& known,
                  const std::function<void()>& reload) {
    // Read from the disk at each save, so a change made at any time since opening is noticed here.
    const FileFingerprint now = FileFingerprint::onDisk(toFilePath(path));
    if (now == known) return true;
    switch (askAboutChangedFile(ui, parent, path, now)) {
    // False even after a successful reload: the caller's save ends here, because the window's
    // content has just been replaced.
    case ChangedFileAnswer::Reload: reload(); return false;
    case ChangedFileAnswer::Overwrite: return true;
    case ChangedFileAnswer::Cancel: break;
    }
    return false;
}

}  // namespace torvane
