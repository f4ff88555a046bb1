#pragma once

class QCoreApplication;
class QString;

namespace torvane {

// Puts Qt's own Simplified Chinese translation, built into the program, in front of the
// texts Qt draws itself: the file dialogs, the standard buttons of message boxes, the
// context menus of text boxes. Returns whether it was found and installed.
bool installQtChineseTranslation(QCoreApplication& app);

// Puts a translation built into the program (a resource path ":/translations/...") in front
// of the texts. Returns whether it was found and installed.
bool installBuiltInTranslation(QCoreApplication& app, const QString& resource);

}  // namespace torvane
