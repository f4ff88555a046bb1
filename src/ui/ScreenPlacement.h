#pragma once

class QWidget;

namespace torvane {

// Puts a window in the middle of its screen's free area; windows do this when they first show.
void centreOnScreen(QWidget& window);

}  // namespace torvane
