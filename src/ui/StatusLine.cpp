/*
 * Shows passing messages in a label that otherwise carries a standing notice. The window owns both
 * label and timer, so they go when it goes.
 */
#include "ui/StatusLine.h"

#include <QLabel>
#include <QTimer>

namespace torvane {

StatusLine::StatusLine(QWidget* window, QRect geometry)
    : QObject(window), label_(new QLabel(notice(), window)), timer_(new QTimer(window)) {
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(geometry);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(3000);
    connect(timer_, &QTimer::timeout, label_, [this] { label_->setText(notice()); });
}

QString StatusLine::notice() { return tr("本程序会直接保存，请注意备份！"); }

void StatusLine::showForAWhile(const QString& text) {
    label_->setText(text);
    // Restarts a running countdown, so a newer message gets its full three seconds.
    timer_->start();
}

}  // namespace torvane
