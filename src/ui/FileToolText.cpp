/*
 * Holds the wording and box style shared by the file tools, and the conversion of Qt paths for the
 * file functions.
 */
#include "ui/FileToolText.h"

#include "ui/UiServices.h"
#include "common/FileStatus.h"
#include "ui/InterfaceTranslation.h"

#include <QCoreApplication>

namespace torvane {
namespace {

QString caption() { return QCoreApplication::translate("FileTools", "错误"); }

}  // namespace

// Goes through UTF-16, which std::filesystem converts to the system's own form; a narrow string
// would depend on the local code page on Windows.
std::filesystem::path toFilePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

void reportOpenRefusal(UiServices& ui, QWidget* parent, const FileStatus& status) {
    ui.message(parent, coreText(status.message), caption(), MessageIcon::Warning);
}

QString saveFailedText(const FileStatus& status) {
    return QCoreApplication::translate("FileTools", "保存失败！文件未被修改。\n%1").arg(coreText(status.message));
}

bool reportSave(UiServices& ui, QWidget* parent, const FileStatus& status) {
    if (status.ok()) return true;
    ui.message(parent, saveFailedText(status), caption(), MessageIcon::Warning);
    return false;
}

}  // namespace torvane
