/*
 * Builds the banner as one rich-text label, a child of the given parent, styled by its own sheet.
 */
#include "ui/ToolBanner.h"

#include <QLabel>

namespace torvane {

QLabel* makeToolBanner(QWidget* parent, const QString& toolName, int width, int height) {
    auto* banner = new QLabel(parent);
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setGeometry(0, 0, width, height);
    banner->setTextFormat(Qt::RichText);
    // The label reads its text as HTML, so the tool name is escaped: "A & B" goes in as "A &amp;
    // B" and shows as typed.
    banner->setText(QStringLiteral("<span style='font-size:18px; font-weight:bold;'>Torvane</span>"
                                   "&nbsp;&nbsp;<span style='font-size:14px;'>%1</span>")
                        .arg(toolName.toHtmlEscaped()));
    banner->setIndent(16);
    // The selector matches the object name set above; renaming one without the other loses the
    // band.
    banner->setStyleSheet(QStringLiteral(
        "QLabel#Banner { color: #f2f6ff; border-bottom: 2px solid #3d7be0;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0d2a5c, stop:1 #2b63b8); }"));
    return banner;
}

}  // namespace torvane
