#pragma once

#include <QString>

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

// The services of the desktop that windows use: modal message boxes, the file-open dialog,
// the shell's URL opener, the beep, ending the program and the "another copy running" query.
// Windows receive it; tests hand in a recording stand-in, since a real modal box would block.
class UiServices {
public:
    virtual ~UiServices() = default;

    // A modal message box with an OK button. No title means the application title
    // ("Torvane"); an empty title is shown empty.
    virtual void message(QWidget* parent, const QString& text, std::optional<QString> title = std::nullopt,
                         MessageIcon icon = MessageIcon::None) = 0;
    virtual QString openFileName(QWidget* parent, const OpenFileRequest& request) = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void beep() = 0;
    // Ends the whole program at once; no window gets a chance to object.
    virtual void endProgram() = 0;
    virtual bool anotherCopyRunning() const = 0;
};

}  // namespace torvane
