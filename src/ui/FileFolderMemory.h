#pragma once

#include <QString>

namespace torvane {

class Preferences;

// The folder a file tool's dialog starts in: the one its last opened file lay in (section
// [folders], "<form name>=<folder>") while that folder is still there, else `fallback`.
// preferences may be null: nothing is remembered.
QString rememberedFolder(const Preferences* preferences, const QString& tool, const QString& fallback);
// Remembers the folder of the file just opened.
void rememberFolderOf(Preferences* preferences, const QString& tool, const QString& openedFile);

}  // namespace torvane
