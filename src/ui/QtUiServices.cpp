/*
 * Carries out the user interface requests of the program with Qt's modal boxes, file dialog and
 * desktop calls. message, ask and openFileName block their caller until the user answers, while an
 * event loop inside them keeps running, so timers and other events can still be handled meanwhile.
 */
#include "ui/QtUiServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <cstdlib>

namespace torvane {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    }
    // Reached only by a value outside the enumeration.
    return QMessageBox::NoIcon;
}

}  // namespace

QtUiServices::QtUiServices(bool anotherCopyRunning) : anotherCopyRunning_(anotherCopyRunning) {}

void QtUiServices::message(QWidget* parent, const QString& text, std::optional<QString> title,
                           MessageIcon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(title.value_or(QStringLiteral("Torvane")));
    box.setText(text);
    box.setIcon(boxIcon(icon));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int QtUiServices::ask(QWidget* parent, const Question& question) {
    QMessageBox box(parent);
    box.setWindowTitle(question.title);
    box.setText(question.text);
    box.setIcon(boxIcon(question.icon));
    QList<QPushButton*> buttons;
    // Buttons are appended in the order of the captions, so a position in this list is also the
    // index the caller gets back.
    for (const QString& caption : question.buttons) buttons.append(box.addButton(caption, QMessageBox::ActionRole));
    // With no captions there is nothing to choose, and first() below would be invalid on an empty
    // list.
    if (buttons.isEmpty()) return -1;
    // An index out of range falls back to the first button.
    box.setDefaultButton(buttons.value(question.defaultButton, buttons.first()));
    box.setEscapeButton(buttons.value(question.escapeButton, buttons.first()));
    box.exec();
    const auto pressed = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // With three captions, pressing the second returns 1. If no listed button was clicked, indexOf
    // gives -1 and the answer is the question's escape index as given.
    return pressed >= 0 ? static_cast<int>(pressed) : question.escapeButton;
}

QString QtUiServices::openFileName(QWidget* parent, const OpenFileRequest& request) {
    // Gives an empty string when the user cancels.
    return QFileDialog::getOpenFileName(parent, request.title, request.startFolder, request.filter);
}

void QtUiServices::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void QtUiServices::beep() { QApplication::beep(); }

void QtUiServices::endProgram() {
    // At once, as the exit button promises: no close events, no questions.
    QApplication::closeAllWindows();
    // Does not return, so no code of the caller after endProgram runs.
    std::exit(0);
}

}  // namespace torvane
