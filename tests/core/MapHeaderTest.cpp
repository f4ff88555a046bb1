/*
 * Checks at which byte offsets the map header keeps its settings, how wide they are and that a
 * setter leaves the other bytes alone. Most tests start from a header filled with a pattern, call
 * one setter, look at the bytes it should have written and compare the rest with a copy taken
 * before. The last two cover the three-byte split and join that such values use, and writing a
 * header back into a map image.
 */
#include "maps/EdtImage.h"
#include "maps/MapHeader.h"
#include "maps/ThreeBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace torvane {
namespace {

// A header whose every byte differs from its neighbours, so a setter that writes a wrong
// byte or one byte too many shows.
MapHeader patterned() {
    // The values run from 200 to 249 and then repeat. The bytes these tests expect from the
    // setters, such as 0, 1, 9, 187 and 255, lie outside that range, so a setter that does nothing
    // is caught as well.
    std::vector<std::uint8_t> bytes(MapHeader::Size);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(200 + i % 50);
    return MapHeader(bytes);
}

// Every byte except the listed ones must be as in `before`.
void expectOnlyChanged(const MapHeader& before, const MapHeader& after, std::initializer_list<std::size_t> changed) {
    // Says nothing about the listed bytes, not even that they changed; the caller checks their
    // values separately.
    for (std::size_t i = 0; i < MapHeader::Size; ++i) {
        if (std::find(changed.begin(), changed.end(), i) != changed.end()) continue;
        EXPECT_EQ(before.byte(i), after.byte(i)) << "byte " << i << " changed";
    }
}

TEST(MapHeader, MoneyUsesThreeBytesAndLeavesTheFourthAlone) {
    for (const MapSide side : {MapSide::Player, MapSide::Computer}) {
        MapHeader h = patterned();
        const MapHeader before = h;
        // 900000 is 160 + 187 * 256 + 13 * 65536, which gives the three bytes below. The byte
        // after them is missing from the changed list, so it has to keep its pattern value.
        h.setMoney(side, 900000);
        const std::size_t o = side == MapSide::Player ? 8 : 12;
        EXPECT_EQ(h.byte(o), 160);
        EXPECT_EQ(h.byte(o + 1), 187);
        EXPECT_EQ(h.byte(o + 2), 13);
        EXPECT_EQ(h.money(side), 900000u);
        expectOnlyChanged(before, h, {o, o + 1, o + 2});
    }
}

TEST(MapHeader, ResearchReadsTwoBytesAndWritesThree) {
    MapHeader h = patterned();
    const MapHeader before = h;
    // 9900 is 172 + 38 * 256, so the third byte written is 0.
    h.setResearch(MapSide::Player, 9900);
    EXPECT_EQ(h.byte(148), 172);
    EXPECT_EQ(h.byte(149), 38);
    EXPECT_EQ(h.byte(150), 0);
    h.setResearch(MapSide::Computer, 1);
    EXPECT_EQ(h.byte(152), 1);
    EXPECT_EQ(h.byte(153), 0);
    EXPECT_EQ(h.byte(154), 0);
    expectOnlyChanged(before, h, {148, 149, 150, 152, 153, 154});

    // If the third byte were read, the result would be 9900 + 7 * 65536 = 468652.
    h.setByte(150, 7);  // the third byte is never read
    EXPECT_EQ(h.research(MapSide::Player), 9900u);
}

TEST(MapHeader, EachFieldSitsAtItsOffset) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(MapHeader&);
        std::size_t offset;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"player bomber", [](MapHeader& h) { h.setAirForce(MapSide::Player, AirType::Bomber, 9); }, 20, 9},
        {"computer bomber", [](MapHeader& h) { h.setAirForce(MapSide::Computer, AirType::Bomber, 9); }, 24, 9},
        {"player meteor bomb", [](MapHeader& h) { h.setAirForce(MapSide::Player, AirType::MeteorBomb, 3); }, 32, 3},
        {"computer fighter", [](MapHeader& h) { h.setAirForce(MapSide::Computer, AirType::Fighter, 255); }, 72, 255},
        {"player defence cannon", [](MapHeader& h) { h.setTurret(MapSide::Player, TurretType::DefenceCannon, true); }, 92, 1},
        {"player cluster", [](MapHeader& h) { h.setTurret(MapSide::Player, TurretType::ClusterCannon, false); }, 96, 0},
        {"computer ion cannon", [](MapHeader& h) { h.setTurret(MapSide::Computer, TurretType::IonCannon, true); }, 104, 1},
        {"player ufo attack", [](MapHeader& h) { h.setUfoAttack(MapSide::Player, 77); }, 124, 77},
        {"computer ufo attack", [](MapHeader& h) { h.setUfoAttack(MapSide::Computer, 78); }, 128, 78},
        {"player ufo barred", [](MapHeader& h) { h.setUfoProductionBarred(MapSide::Player, true); }, 136, 1},
        {"computer ufo allowed", [](MapHeader& h) { h.setUfoProductionBarred(MapSide::Computer, false); }, 140, 0},
        {"time limit", [](MapHeader& h) { h.setTimeLimitActive(true); }, 260, 1},
        {"minutes", [](MapHeader& h) { h.setTimeLimitMinutes(45); }, 264, 45},
        {"outcome", [](MapHeader& h) { h.setTimeOutcome(TimeOutcome::Reinforcements); }, 268, 2},
    };
    for (const Case& c : cases) {
        // A new header for each row, so that a byte written by one setter cannot hide a fault in
        // the next.
        MapHeader h = patterned();
        const MapHeader before = h;
        c.set(h);
        EXPECT_EQ(h.byte(c.offset), c.value) << c.what;
        expectOnlyChanged(before, h, {c.offset});
    }
}

TEST(MapHeader, AnyNonZeroFlagReadsAsSetAndRawBytesSurvive) {
    MapHeader h;
    h.setByte(136, 7);
    h.setByte(93, 2);
    EXPECT_TRUE(h.ufoProductionBarred(MapSide::Player));
    EXPECT_TRUE(h.turret(MapSide::Player, TurretType::AntiAir));
    EXPECT_EQ(h.byte(136), 7);  // reading changes nothing
    // The setter stores exactly 1, so setting a flag that already reads as set still replaces the
    // 7.
    h.setUfoProductionBarred(MapSide::Player, true);
    EXPECT_EQ(h.byte(136), 1);
}

TEST(MapHeader, TimeLimitOffClearsMinutesAndOutcome) {
    MapHeader h;
    h.setByte(260, 1);
    h.setByte(264, 30);
    h.setByte(268, 2);
    // The minutes and the outcome passed here are ignored because the limit is off. The second
    // call passes values with the limit on, and then both are stored.
    h.storeTimeLimit(false, 30, TimeOutcome::Failed);
    EXPECT_EQ(h.byte(260), 0);
    EXPECT_EQ(h.byte(264), 0);
    EXPECT_EQ(h.byte(268), 0);
    h.storeTimeLimit(true, 12, TimeOutcome::Failed);
    EXPECT_EQ(h.byte(260), 1);
    EXPECT_EQ(h.byte(264), 12);
    EXPECT_EQ(h.byte(268), 1);
}

TEST(MapHeader, ThreeByteSplitAndJoin) {
    // The values sit on both sides of the byte boundaries, up to the largest that three bytes can
    // hold.
    for (const std::uint32_t v : {0u, 255u, 256u, 65535u, 65536u, 900000u, 0xFFFFFFu}) {
        const auto b = splitThreeBytes(v);
        EXPECT_EQ(joinThreeBytes(b[0], b[1], b[2]), v);
    }
    // The bits above the third byte are dropped: 0x1234567 keeps 0x67, 0x45 and 0x23 and loses
    // 0x01.
    EXPECT_EQ(splitThreeBytes(0x1234567), (std::array<std::uint8_t, 3>{0x67, 0x45, 0x23}));
}

TEST(MapHeader, ImageHeaderWriteBackKeepsLengthAndRecords) {
    std::vector<std::uint8_t> bytes(533, 9);
    EdtImage image(bytes);
    MapHeader h = image.header();
    h.setMoney(MapSide::Computer, 5);
    image.setHeader(h);
    ASSERT_EQ(image.size(), 533u);
    EXPECT_EQ(image.bytes()[12], 5);
    // The fourth byte of the computer's money field and a byte far behind it still hold the 9 they
    // were filled with.
    EXPECT_EQ(image.bytes()[15], 9);
    EXPECT_EQ(image.bytes()[400], 9);

    EdtImage tiny(std::vector<std::uint8_t>(10, 1));  // shorter than a header: no growth, no overrun
    tiny.setHeader(MapHeader());
    // A default header is all zeros, so the ten bytes there is room for become 0 and the length
    // stays 10.
    EXPECT_EQ(tiny.bytes(), std::vector<std::uint8_t>(10, 0));
}

}  // namespace
}  // namespace torvane
