#pragma once

#include "common/InterfaceLanguage.h"

#include <QString>

#include <string_view>

class QCoreApplication;

namespace torvane {

// Puts the interface language in front of every text: in English the program's own English
// translation (built into the program); in Chinese, the source language, Qt's own Chinese
// for the texts Qt draws itself (file dialogs, standard buttons). Returns whether it was
// found and installed.
bool installInterfaceTranslation(QCoreApplication& app, InterfaceLanguage language);

// A text of the core (marked TORVANE_TEXT(context, ...)) in the interface language.
QString coreText(std::string_view chinese, const char* context = "Core");

}  // namespace torvane
