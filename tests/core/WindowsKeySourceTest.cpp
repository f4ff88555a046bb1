#include "common/ComboMatcher.h"
#include "common/KeySource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace torvane {
namespace {

void sendKey(WORD vk, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
}

// Polls the way the program does, a period apart, feeding the matcher; the ids it fired.
std::vector<int> pollPeriods(KeySource& source, ComboMatcher& matcher, int periods) {
    std::vector<int> fired;
    for (int i = 0; i < periods; ++i) {
        Sleep(KeySource::kPollMs);
        std::vector<KeyEvent> events;
        source.poll(events);
        for (const KeyEvent& event : events)
            if (const std::optional<int> id = matcher.feed(event)) fired.push_back(*id);
    }
    return fired;
}

// The key state the system keeps for every program: a combination held down over two
// polling periods and then let go is one press; the same key without Ctrl is none.
TEST(WindowsKeySource, HeldCombinationTogglesOnceAndTheBareKeyNever) {
    const auto source = makeSystemKeySource();
    ASSERT_TRUE(source->works());
    EXPECT_EQ(source->readableFd(), -1);
    ComboMatcher matcher;
    matcher.bind(7, {keys::kF1, kCtrl});
    source->watch({keys::kF1});

    sendKey(VK_LCONTROL, true);
    sendKey(VK_F1, true);
    std::vector<int> fired = pollPeriods(*source, matcher, 2);
    sendKey(VK_F1, false);
    sendKey(VK_LCONTROL, false);
    const std::vector<int> afterRelease = pollPeriods(*source, matcher, 2);
    fired.insert(fired.end(), afterRelease.begin(), afterRelease.end());
    EXPECT_EQ(fired, std::vector<int>{7});

    sendKey(VK_F1, true);
    const std::vector<int> bare = pollPeriods(*source, matcher, 2);
    sendKey(VK_F1, false);
    pollPeriods(*source, matcher, 1);
    EXPECT_TRUE(bare.empty());
}

}  // namespace
}  // namespace torvane
