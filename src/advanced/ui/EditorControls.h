#pragma once

#include <QRect>
#include <QString>

#include <string_view>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace torvane {

// The controls the advanced editors' windows make alike: named pictures and buttons, and
// labels with the UTF-8 texts of the core's tables.
QString tableText(std::string_view text);
QLabel* editorLabel(QWidget* parent, std::string_view text, const QRect& place);
QLabel* editorPicture(QWidget* parent, const char* name, const QRect& place, const QPixmap& pixmap);
QPushButton* editorButton(QWidget* parent, const char* name, const QString& caption, const QRect& place);

}  // namespace torvane
