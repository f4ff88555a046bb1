#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class QUrl;

namespace torvane {

enum class MessageIcon { None, Information, Question, Warning, Error };

// What a file-open dialog is asked for; the answer is the chosen path, empty when cancelled.
struct OpenFileRequest {
    QString title;
    QString filter;       // Qt filter syntax, e.g. "edt,net文件(*.edt)"
    QString startFolder;
};

// A modal question: its text, caption and icon, and the buttons it offers, by their captions,
// from left to right. Esc and the close box answer with the escape button.
struct Question {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Question;
    QStringList buttons;
    int defaultButton = 0;
    int escapeButton = 0;
};

// The services of the desktop that windows use: modal message boxes and questions, the file-open dialog,
// the shell's URL opener, the beep, ending the program and the "another copy running" query.
// Windows receive it; tests hand in a recording stand-in, since a real modal box would block.
class UiServices {
public:
    virtual ~UiServices() = default;

    // A modal message box with an OK button. No title means the application title
    // ("Torvane"); an empty title is shown empty.
    virtual void message(QWidget* parent, const QString& text, std::optional<QString> title = std::nullopt,
                         MessageIcon icon = MessageIcon::None) = 0;
    // Asks the question; the index of the button pressed. A stand-in that asks nobody answers
    // as Esc would.
    virtual int ask(QWidget* parent, const Question& question) {
        (void)parent;
        return question.escapeButton;
    }
    virtual QString openFileName(QWidget* parent, const OpenFileRequest& request) = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void beep() = 0;
    // Ends the whole program at once; no window gets a chance to object.
    virtual void endProgram() = 0;
    virtual bool anotherCopyRunning() const = 0;
};

}  // namespace torvane
