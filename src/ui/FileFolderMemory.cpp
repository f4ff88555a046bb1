/*
 * Keeps one folder per tool in the settings: written after a file was opened, read back when the
 * tool's next dialog starts.
 */
#include "ui/FileFolderMemory.h"

#include "ui/Preferences.h"

#include <QDir>
#include <QFileInfo>

namespace torvane {
namespace {

const QString kFolders = QStringLiteral("folders");

}  // namespace

QString rememberedFolder(const Preferences* preferences, const QString& tool, const QString& fallback) {
    if (!preferences || tool.isEmpty()) return fallback;
    const QString folder = preferences->text(kFolders, tool);
    // A folder deleted or renamed since, or a path that now names a file, yields the fallback.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void rememberFolderOf(Preferences* preferences, const QString& tool, const QString& openedFile) {
    if (!preferences || tool.isEmpty()) return;
    preferences->setText(kFolders, tool, QDir::toNativeSeparators(QFileInfo(openedFile).absolutePath()));
}

}  // namespace torvane
