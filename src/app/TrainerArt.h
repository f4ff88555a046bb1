#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QCoreApplication>

namespace torvane {

// The main window's pictures, drawn by the program itself: the banner, the frame behind
// it, the small contact picture and the window icon.
class TrainerArt {
    Q_DECLARE_TR_FUNCTIONS(torvane::TrainerArt)

public:
    static QPixmap banner(QSize size);
    static QPixmap bannerFrame(QSize size);
    static QPixmap contactPicture(QSize size);
    static QIcon windowIcon();
};

}  // namespace torvane
