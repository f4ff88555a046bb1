#pragma once

// Qt Test: a test that cannot run here fails with the reason, or skips when the run allows
// skips of that kind (see AllowedSkip.h). Returns from the test function (or from init(),
// which then stands for the test function) either way.
#include "AllowedSkip.h"

#include <QTest>

#include <filesystem>
#include <string>

namespace torvane::test {
inline std::string currentQtTestName() {
    const char* program = QTest::currentAppName();
    const char* function = QTest::currentTestFunction();
    return std::filesystem::path(program ? program : "").filename().string() + " " + (function ? function : "");
}
}  // namespace torvane::test

#define TORVANE_QT_CANNOT_RUN(kind, reason)                                                          \
    do {                                                                                             \
        const std::string torvaneReason_ = (reason);                                                 \
        if (::torvane::test::allowSkip(kind, ::torvane::test::currentQtTestName(), torvaneReason_))  \
            QSKIP(torvaneReason_.c_str());                                                           \
        else                                                                                         \
            QFAIL(::torvane::test::cannotRun(kind, torvaneReason_).c_str());                         \
    } while (0)
