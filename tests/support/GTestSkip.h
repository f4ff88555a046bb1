#pragma once

// GoogleTest: a test that cannot run here fails with the reason, or skips when the run allows
// skips of that kind (see AllowedSkip.h). Returns from the test either way.
#include "AllowedSkip.h"

#include <gtest/gtest.h>

#include <string>

namespace torvane::test {
inline std::string currentGTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}
}  // namespace torvane::test

#define TORVANE_GTEST_CANNOT_RUN(kind, reason)                                                       \
    do {                                                                                             \
        const std::string torvaneReason_ = (reason);                                                 \
        if (::torvane::test::allowSkip(kind, ::torvane::test::currentGTestName(), torvaneReason_))   \
            GTEST_SKIP() << torvaneReason_;                                                          \
        else                                                                                         \
            GTEST_FAIL() << ::torvane::test::cannotRun(kind, torvaneReason_);                        \
    } while (0)
