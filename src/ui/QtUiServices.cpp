#include "ui/QtUiServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <cstdlib>

namespace torvane {

QtUiServices::QtUiServices(bool anotherCopyRunning) : anotherCopyRunning_(anotherCopyRunning) {}

void QtUiServices::message(QWidget* parent, const QString& text, std::optional<QString> title,
                           MessageIcon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(title.value_or(QStringLiteral("Torvane")));
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString QtUiServices::openFileName(QWidget* parent, const OpenFileRequest& request) {
    return QFileDialog::getOpenFileName(parent, request.title, request.startFolder, request.filter);
}

void QtUiServices::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void QtUiServices::beep() { QApplication::beep(); }

void QtUiServices::endProgram() {
    // At once, as the exit button promises: no close events, no questions.
    QApplication::closeAllWindows();
    std::exit(0);
}

}  // namespace torvane
