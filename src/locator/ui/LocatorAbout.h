#pragma once

#include <QWidget>
#include <QCoreApplication>

namespace torvane {

// The locator's about window ("作者"): what the tool does and how a map maker uses it.
// A window of its own that closes with the locator.
class LocatorAbout final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(torvane::LocatorAbout)

public:
    explicit LocatorAbout(QWidget* locator);
};

}  // namespace torvane
