/*
 * Checks the conversion of signed 32-bit numbers to four bytes, lowest first, and back, and the
 * reading of fewer bytes than four.
 */
#include "gamelink/ByteConversion.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

struct Case {
    std::int32_t value;
    std::array<std::uint8_t, 4> bytes;
};

class ByteConversion : public ::testing::TestWithParam<Case> {};

TEST_P(ByteConversion, LittleEndianTwosComplement) {
    const Case c = GetParam();
    EXPECT_EQ(toLittleEndian(c.value), c.bytes);
    EXPECT_EQ(fromLittleEndian(c.bytes.data(), 4), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ByteConversion,
                         ::testing::Values(Case{88888, {0x38, 0x5B, 0x01, 0x00}}, Case{-1, {0xFF, 0xFF, 0xFF, 0xFF}},
                                           Case{5, {0x05, 0, 0, 0}}, Case{0, {0, 0, 0, 0}},
                                           Case{INT32_MIN, {0, 0, 0, 0x80}}, Case{2000, {0xD0, 0x07, 0, 0}}));

// The count decides which bytes take part, so 0xAA and 0xBB are ignored. The two-byte result is
// 40000: bit 15 is not taken as a sign.
TEST(ByteConversion, ShortReadFillsLowBytesOnly) {
    const std::uint8_t bytes[4] = {0x40, 0x9C, 0xAA, 0xBB};
    EXPECT_EQ(fromLittleEndian(bytes, 2), 0x9C40);
    EXPECT_EQ(fromLittleEndian(bytes, 1), 0x40);
}

}  // namespace
}  // namespace torvane
