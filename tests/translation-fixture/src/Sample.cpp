// A window and a core table of the translation check's fixture: three texts, of which the
// fixture's translation file translates one, leaves one unfinished and lacks one.
#include <QCoreApplication>

#define TORVANE_TEXT(context, text) text

const char* const kTable[] = {TORVANE_TEXT("Core", "基地")};

QString caption() { return QCoreApplication::translate("Sample", "保存"); }
QString missing() { return QCoreApplication::translate("Sample", "退 出"); }
