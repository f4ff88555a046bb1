#pragma once

#include "gamelink/Platform.h"

#include <QString>

#include <string>

class QWidget;

namespace torvane {

class GameLink;
class UiServices;

// The title of the box, and the main window's status, for a game that is running but whose
// memory cannot be opened or written.
QString gameUnwritableTitle();

// The warning box that the game's memory could not be opened or written: the platform's
// account of the cause (UTF-8) where it gives one, a plain sentence otherwise.
void showGameAccessProblem(UiServices& ui, QWidget* parent, AccessFailure failure, const std::string& cause);

// The same box for a write the game refused through the link of a live window.
void showWriteRefused(UiServices& ui, QWidget* parent, GameLink& link);

}  // namespace torvane
