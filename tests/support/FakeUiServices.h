#pragma once

#include "ui/UiServices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace torvane::test {

// Records what a window asks of the desktop instead of blocking on modal boxes; the file
// dialog answers from a queue of scripted paths (empty when the queue is empty: "cancelled").
class FakeUiServices final : public UiServices {
public:
    struct Message {
        QString text;
        std::optional<QString> title;
        MessageIcon icon;
    };
    QList<Message> messages;
    // Questions asked, and the answers (button indexes) given in order; with no answer left
    // a question is answered with its escape button, as Esc would.
    QList<Question> questions;
    QList<int> answers;
    QStringList fileAnswers;            // answered in order
    QList<OpenFileRequest> fileRequests;
    QStringList openedUrls;
    int beeps = 0;
    int programEnds = 0;
    bool otherCopy = false;
    // Runs while a message box "is shown", e.g. to look at the window state at that moment.
    std::function<void(const Message&)> onMessage;
    std::function<void(const Question&)> onQuestion;

    void message(QWidget*, const QString& text, std::optional<QString> title, MessageIcon icon) override {
        messages.append({text, title, icon});
        if (onMessage) onMessage(messages.back());
    }
    int ask(QWidget*, const Question& question) override {
        questions.append(question);
        if (onQuestion) onQuestion(question);
        return answers.isEmpty() ? question.escapeButton : answers.takeFirst();
    }
    QString openFileName(QWidget*, const OpenFileRequest& request) override {
        fileRequests.append(request);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    void openUrl(const QUrl& url) override;
    void beep() override { ++beeps; }
    void endProgram() override { ++programEnds; }
    bool anotherCopyRunning() const override { return otherCopy; }
};

}  // namespace torvane::test
