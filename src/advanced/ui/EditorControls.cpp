/*
 * Creates child widgets at a given place for the editor windows. The parent owns and deletes each
 * one, and the returned pointer lets the caller go on setting it up.
 */
#include "advanced/ui/EditorControls.h"

#include "ui/InterfaceTranslation.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace torvane {

QString tableText(std::string_view text) { return coreText(text); }

// Sets no object name, unlike the other two helpers, so a search by name can't find these labels.
QLabel* editorLabel(QWidget* parent, std::string_view text, const QRect& place) {
    auto* label = new QLabel(tableText(text), parent);
    label->setGeometry(place);
    return label;
}

QLabel* editorPicture(QWidget* parent, const char* name, const QRect& place, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setPixmap(pixmap);
    return label;
}

QPushButton* editorButton(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

}  // namespace torvane
