#include "ui/FileToolText.h"

#include "ui/UiServices.h"
#include "common/FileStatus.h"

namespace torvane {
namespace {

const QString kCaption = QStringLiteral("错误");

}  // namespace

std::filesystem::path toFilePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

void reportOpenRefusal(UiServices& ui, QWidget* parent, const FileStatus& status) {
    ui.message(parent, QString::fromStdString(status.message), kCaption, MessageIcon::Warning);
}

QString saveFailedText(const FileStatus& status) {
    return QStringLiteral("保存失败！文件未被修改。\n%1").arg(QString::fromStdString(status.message));
}

bool reportSave(UiServices& ui, QWidget* parent, const FileStatus& status) {
    if (status.ok()) return true;
    ui.message(parent, saveFailedText(status), kCaption, MessageIcon::Warning);
    return false;
}

}  // namespace torvane
