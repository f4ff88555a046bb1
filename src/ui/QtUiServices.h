/*
 * Declares the desktop-backed form of UiServices, whose users reach it through that interface.
 * Whether another copy runs is handed in at construction and only reported from then on, so the
 * answer stays the same for the object's life.
 */
#pragma once

#include "ui/UiServices.h"

namespace torvane {

// The real desktop: QMessageBox, QFileDialog, QDesktopServices, QApplication.
class QtUiServices final : public UiServices {
public:
    explicit QtUiServices(bool anotherCopyRunning);

    void message(QWidget* parent, const QString& text, std::optional<QString> title,
                 MessageIcon icon) override;
    int ask(QWidget* parent, const Question& question) override;
    QString openFileName(QWidget* parent, const OpenFileRequest& request) override;
    void openUrl(const QUrl& url) override;
    void beep() override;
    void endProgram() override;
    bool anotherCopyRunning() const override { return anotherCopyRunning_; }

private:
    bool anotherCopyRunning_;
};

}  // namespace torvane
