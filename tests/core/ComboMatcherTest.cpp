/*
 * Feeds sequences of key presses and releases to a ComboMatcher and checks which binding ids come
 * back, and in what order. A table of named cases shares one set of four bindings, with a fresh
 * matcher for each case so that no held key carries over. Two separate tests cover what the table
 * cannot: changing bindings, and dropping the held keys. Order matters within a sequence, because
 * a modifier counts only if it is down when the main key is pressed.
 */
#include "common/ComboMatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace torvane {
namespace {

// Physical keys of a keyboard: the same modifier twice (left and right) under two codes.
struct Physical {
    // Tells apart two keys that share one KeyId: left and right Ctrl are 37 and 105 here, so
    // releasing one need not release the other.
    std::uint32_t code;
    KeyId key;
};
constexpr Physical kLeftCtrl{37, keys::kControl};
constexpr Physical kRightCtrl{105, keys::kControl};
constexpr Physical kLeftShift{50, keys::kShift};
constexpr Physical kRightShift{62, keys::kShift};
constexpr Physical kLeftAlt{64, keys::kAlt};
constexpr Physical kF1{67, keys::kF1};
constexpr Physical kF2{68, keys::kF1 + 1};
constexpr Physical kW{25, 'W'};

struct Step {
    Physical key;
    bool pressed;
};
Step down(Physical k) { return {k, true}; }
Step up(Physical k) { return {k, false}; }

struct MatchCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    std::string name;
    std::vector<Step> steps;
    std::vector<int> fired;  // the ids fired, in order
};

// Bound: 1 = Ctrl+F1, 2 = Ctrl+Shift+F1, 3 = F2 alone, 4 = Alt+W.
class ComboMatcherTable : public testing::TestWithParam<MatchCase> {};

TEST_P(ComboMatcherTable, FiresExactlyTheseBindings) {
    ComboMatcher matcher;
    matcher.bind(1, {keys::kF1, kCtrl});
    // Shares F1 with id 1, so the held modifiers must match exactly: Ctrl+Shift+F1 has to give 2,
    // not 1.
    matcher.bind(2, {keys::kF1, kCtrl | kShift});
    matcher.bind(3, {keys::kF1 + 1, kNoModifier});
    matcher.bind(4, {'W', kAlt});
    std::vector<int> fired;
    // Releases are fed too, and each id returned is kept, so a binding that fires on a release or
    // a repeat shows up as an extra entry.
    for (const Step& step : GetParam().steps)
        if (const std::optional<int> id = matcher.feed({step.key.code, step.key.key, step.pressed})) fired.push_back(*id);
    EXPECT_EQ(fired, GetParam().fired);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ComboMatcherTable,
    testing::Values(
        MatchCase{"CtrlF1", {down(kLeftCtrl), down(kF1), up(kF1), up(kLeftCtrl)}, {1}},
        MatchCase{"RightCtrlCountsAsCtrl", {down(kRightCtrl), down(kF1), up(kF1), up(kRightCtrl)}, {1}},
        MatchCase{"KeyWithoutItsModifiers", {down(kF1), up(kF1)}, {}},
        MatchCase{"ExtraModifierPicksTheOtherBinding", {down(kLeftCtrl), down(kRightShift), down(kF1)}, {2}},
        MatchCase{"ModifierNobodyBoundFiresNothing", {down(kLeftCtrl), down(kLeftAlt), down(kF1)}, {}},
        MatchCase{"UnmodifiedBindingNotWithCtrl", {down(kLeftCtrl), down(kF2), up(kF2)}, {}},
        MatchCase{"AutoRepeatFiresOnce", {down(kLeftCtrl), down(kF1), down(kF1), down(kF1), up(kF1)}, {1}},
        MatchCase{"ReleaseFiresNothing", {down(kLeftCtrl), up(kF1), up(kLeftCtrl)}, {}},
        MatchCase{"ModifierAfterTheKeyIsTooLate", {down(kF1), down(kLeftCtrl), up(kF1)}, {}},
        MatchCase{"ModifierReleasedFirst", {down(kLeftCtrl), down(kF1), up(kLeftCtrl), up(kF1), down(kF1)}, {1}},
        MatchCase{"OneCtrlOfTwoReleasedKeepsCtrl",
                  {down(kLeftCtrl), down(kRightCtrl), up(kLeftCtrl), down(kF1)}, {1}},
        MatchCase{"ShiftReleasedLeavesCtrl",
                  {down(kLeftCtrl), down(kLeftShift), up(kLeftShift), down(kF1)}, {1}},
        MatchCase{"EveryPressAfterARelease", {down(kLeftCtrl), down(kF1), up(kF1), down(kF1), up(kF1)}, {1, 1}},
        MatchCase{"GameKeyHeldMeanwhile", {down(kW), down(kLeftCtrl), down(kF1)}, {1}},
        MatchCase{"LetterWithAlt", {down(kLeftAlt), down(kW), up(kW), down(kW)}, {4, 4}}),
    [](const testing::TestParamInfo<MatchCase>& row) { return row.param.name; });

TEST(ComboMatcher, RebindingReplacesTheOldCombinationAndTheOldOwner) {
    ComboMatcher matcher;
    matcher.bind(1, {keys::kF1, kCtrl});
    matcher.bind(1, {keys::kF1 + 1, kCtrl});  // id 1 moves to Ctrl+F2
    matcher.bind(2, {keys::kF1 + 1, kCtrl});  // Ctrl+F2 goes to id 2
    EXPECT_EQ(matcher.feed({kLeftCtrl.code, kLeftCtrl.key, true}), std::nullopt);
    // F1 lost its binding when id 1 moved, so Ctrl+F1 now gives nothing.
    EXPECT_EQ(matcher.feed({kF1.code, kF1.key, true}), std::nullopt);
    EXPECT_EQ(matcher.feed({kF2.code, kF2.key, true}), 2);
}

TEST(ComboMatcher, ReleaseAllForgetsHeldModifiers) {
    ComboMatcher matcher;
    matcher.bind(3, {keys::kF1 + 1, kNoModifier});
    matcher.feed({kLeftCtrl.code, kLeftCtrl.key, true});
    matcher.releaseAll();  // the Ctrl release was never seen
    // The binding wants no modifier, so a Ctrl still counted as held would make this press return
    // nothing instead of 3.
    EXPECT_EQ(matcher.feed({kF2.code, kF2.key, true}), 3);
}

}  // namespace
}  // namespace torvane
