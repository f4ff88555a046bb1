#include "ui/FileToolText.h"

#include "ui/UiServices.h"
#include "common/FileStatus.h"

namespace torvane {

std::filesystem::path toFilePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString saveFailedText(const FileStatus& status) {
    return QStringLiteral("保存失败！文件未被修改。\n%1").arg(QString::fromStdString(status.message));
}

bool reportSave(UiServices& ui, QWidget* parent, const FileStatus& status) {
    if (status.ok()) return true;
    ui.message(parent, saveFailedText(status), QStringLiteral("错误"), MessageIcon::Warning);
    return false;
}

QString readFailedText(const FileStatus& status) {
    return QStringLiteral("打开失败！\n%1").arg(QString::fromStdString(status.message));
}

}  // namespace torvane
