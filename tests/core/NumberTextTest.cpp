/*
 * Checks how text typed as a number becomes an integer, through two parsers with different
 * tolerance. parseLockValue takes the whole text or nothing and yields 32 bits, while
 * parseEditorValue reads as far as the text makes sense and yields 16 bits. Two parameterized
 * tables pin single inputs to results, and the plain tests after them repeat a few under a
 * comma-decimal locale and cut editor values down to one byte. An empty optional stands for a
 * refused text, which is not the same as a result of 0.
 */
#include "common/NumberText.h"

#include "CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace torvane {
namespace {

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is judged after
// rounding, so 2147483647.5 becomes 2147483648 and is refused, while 1e-999 underflows to 0.
struct LockCase {
    std::string text;
    std::optional<std::int32_t> value;
};

class LockValue : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockValue, Converts) { EXPECT_EQ(parseLockValue(GetParam().text), GetParam().value) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(
    Cases, LockValue,
    ::testing::Values(LockCase{"88888", 88888}, LockCase{"-1", -1}, LockCase{" 20 ", 20}, LockCase{"+7", 7},
                      LockCase{"2.5", 2}, LockCase{"3.5", 4}, LockCase{"-2.5", -2}, LockCase{"1e3", 1000},
                      LockCase{"2147483647", 2147483647}, LockCase{"-2147483648", INT32_MIN},
                      LockCase{"2147483648", std::nullopt}, LockCase{"2147483647.5", std::nullopt},
                      LockCase{"", std::nullopt}, LockCase{"   ", std::nullopt}, LockCase{"abc", std::nullopt},
                      LockCase{"12abc", std::nullopt}, LockCase{"-", std::nullopt}, LockCase{".", std::nullopt},
                      LockCase{"1e999", std::nullopt}, LockCase{"1 2", std::nullopt}, LockCase{"1e-999", 0},
                      LockCase{"0.0001e400", std::nullopt}, LockCase{"3,5", std::nullopt}));

// Blanks are dropped even between digits, so "1 2" reads as 12. Text with no number gives 0, but a
// number out of range gives no value. Hexadecimal fills the 16 bits, so &HFFFF is -1 whereas
// decimal 40000 is refused.
struct EditorCase {
    std::string text;
    std::optional<std::int16_t> value;
};

class EditorValue : public ::testing::TestWithParam<EditorCase> {};

TEST_P(EditorValue, TakesTheLongestNumericPrefix) {
    EXPECT_EQ(parseEditorValue(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorValue,
    ::testing::Values(EditorCase{"300", 300}, EditorCase{"-1", -1}, EditorCase{"12abc", 12}, EditorCase{"&H20", 32},
                      EditorCase{"&h20", 32}, EditorCase{"&O17", 15}, EditorCase{"&HFFFF", -1},
                      EditorCase{"&H7FFF", 32767}, EditorCase{"&H10000", std::nullopt}, EditorCase{"1 2", 12},
                      EditorCase{" \t1\n2", 12}, EditorCase{"", 0}, EditorCase{"abc", 0}, EditorCase{"2.5", 2},
                      EditorCase{"3.5", 4}, EditorCase{"-2.5", -2}, EditorCase{"1.5e1", 15}, EditorCase{"1d2", 100},
                      EditorCase{"1e", 1}, EditorCase{".5", 0}, EditorCase{"1.2.3", 1}, EditorCase{"-", 0},
                      EditorCase{"32767", 32767}, EditorCase{"-32768", -32768}, EditorCase{"32768", std::nullopt},
                      EditorCase{"40000", std::nullopt}, EditorCase{"&HZZ", 0}, EditorCase{"&", 0},
                      EditorCase{"1e400", std::nullopt}, EditorCase{"1e-400", 0}, EditorCase{"3,5", 3}));

// A point is the decimal separator whatever the process locale says: under a locale that
// writes decimals with a comma, "3.5" is still three and a half, not 3.
TEST(NumberText, ReadsTheSameUnderACommaLocale) {
    const test::CommaDecimalLocale comma;
    // The test has to stop here if the locale is missing: under a locale with a point the checks
    // below could pass and prove nothing.
    ASSERT_TRUE(comma.found()) << test::CommaDecimalLocale::missing;
    EXPECT_EQ(parseLockValue("3.5"), 4);
    EXPECT_EQ(parseLockValue("2.5"), 2);
    EXPECT_EQ(parseLockValue("-1.5e1"), -15);
    EXPECT_EQ(parseLockValue("3,5"), std::nullopt);
    EXPECT_EQ(numericPrefix("3.25"), 3.25);
    EXPECT_EQ(parseEditorValue("3.5"), 4);
    EXPECT_EQ(parseEditorValue("1.5d1"), 15);
}

TEST(EditorValue, LowByteOfOutOfByteRangeValues) {
    // A one-byte site receives the low byte of the 16-bit value.
    auto lowByte = [](const char* t) { return static_cast<std::uint8_t>(*parseEditorValue(t) & 0xFF); };
    // 300 is 0x12C, whose low byte 0x2C is 44; -1 has all bits set and gives 255.
    EXPECT_EQ(lowByte("300"), 44);
    EXPECT_EQ(lowByte("-1"), 255);
    EXPECT_EQ(lowByte("256"), 0);
}

}  // namespace
}  // namespace torvane
