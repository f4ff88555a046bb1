#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace torvane {

// The banner across the top of the file tools: the program's name and the tool's name on a
// dark blue band, as a label named "Banner" placed at (0, 0) with the given size.
QLabel* makeToolBanner(QWidget* parent, const QString& toolName, int width, int height);

}  // namespace torvane
