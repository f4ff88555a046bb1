#pragma once

#include <QObject>
#include <QRect>

class QLabel;
class QTimer;
class QWidget;

namespace torvane {

// The status line of the file tools: the label "Label1" with the standing notice
// "本程序会直接保存，请注意备份！", and the one-shot timer "Timer1" (3000 ms, off at start) that
// brings the notice back after a message such as "保存完毕！".
class StatusLine final : public QObject {
    Q_OBJECT
public:
    StatusLine(QWidget* window, QRect geometry);

    static QString notice();
    // Shows text for three seconds, then the notice again.
    void showForAWhile(const QString& text);
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
    QTimer* timer_;
};

}  // namespace torvane
