/*
 * Checks the table that gives each GameVariable its address in two game editions, Base and
 * WarManiac. A few addresses are pinned as literals, and the rest are held by relations: the
 * difference between editions, the gap between blue and green counters, and the spacing of
 * neighbours. An address may be absent for an edition, so the checks either test for it first or
 * use variables known to have both. The last test compares the ordered list of fire interval sites
 * with a separate expected table. The tests share no state and can run in any order.
 */
#include "gamelink/MemoryMap.h"

#include "ExpectedGameTables.h"

#include <gtest/gtest.h>

#include <set>

namespace torvane {
namespace {

using V = GameVariable;

// Base address minus WarManiac address, for example 0x70B18C - 0x707590 = 0x3BFC for BlueMoney.
// Both addresses are dereferenced unchecked, so pass only variables that exist in both editions.
// The casts come before the subtraction to keep the result signed.
std::int64_t shift(V v) {
    return static_cast<std::int64_t>(*MemoryMap::address(v, GameEdition::Base)) -
           static_cast<std::int64_t>(*MemoryMap::address(v, GameEdition::WarManiac));
}

TEST(MemoryMap, KnownAddresses) {
    EXPECT_EQ(MemoryMap::address(V::BlueMoney, GameEdition::Base), 0x70B18Cu);
    EXPECT_EQ(MemoryMap::address(V::BlueMoney, GameEdition::WarManiac), 0x707590u);
    EXPECT_EQ(MemoryMap::address(V::CameraY, GameEdition::WarManiac), 0x707834u);
    EXPECT_EQ(MemoryMap::entry(V::BlueTurretFlags).groupSize, 5);
    EXPECT_EQ(MemoryMap::address(V::MeteorCount, GameEdition::Base), 0x459548u);
    EXPECT_EQ(MemoryMap::address(V::ShipSpeed, GameEdition::Base), 0x45932Cu);
    EXPECT_EQ(MemoryMap::byName("GreenResearch"), V::GreenResearch);
    EXPECT_FALSE(MemoryMap::byName("Nothing"));
}

// The edition shifts stated for the table, group by group.
TEST(MemoryMap, EditionShiftsFollowTheRegularities) {
    struct Expect {
        std::initializer_list<V> vars;
        std::int64_t shift;
    };
    // No single offset converts one edition to the other: BlueMoney moves by 0x3BFC but GreenMoney
    // by 0x3BF8.
    const Expect groups[] = {
        {{V::BlueResearch, V::GreenResearch, V::BlueMoney}, 0x3BFC},
        {{V::GreenMoney}, 0x3BF8},
        {{V::BlueUfoAttack, V::GreenUfoAttack, V::BlueUfoRebuild, V::GreenUfoRebuild, V::TimeLeftMinutes,
          V::TimeLeftSeconds, V::CameraX, V::CameraY},
         0x3C00},
        {{V::BlueTransport, V::BlueChrysanthemumBomber, V::BlueMissileBomber, V::GreenCarpetBomber,
          V::GreenMeteorStrike, V::GreenTransport, V::GreenChrysanthemumBomber, V::GreenMissileBomber,
          V::BlueTurretFlags, V::BlueTurretCount},
         0x3BB8},
        {{V::BlueCarpetBomber}, 0x3BB4},
        {{V::BlueMeteorStrike}, 0x3BBC},
        {{V::ProductionSpeed}, 0x2B0},
    };
    std::set<V> checked;
    for (const auto& g : groups)
        for (V v : g.vars) {
            EXPECT_EQ(shift(v), g.shift) << MemoryMap::entry(v).name;
            checked.insert(v);
        }
    // Every variable with both addresses is covered by one of the rules.
    for (const auto& e : MemoryMap::entries())
        if (e.base && e.warManiac) {
            // A new table entry with addresses in both editions fails here until it is added to
            // one of the groups above.
            EXPECT_TRUE(checked.count(e.variable)) << e.name;
        }
}

TEST(MemoryMap, GreenAirCountersLie0xC68AboveBlue) {
    const std::pair<V, V> pairs[] = {{V::BlueCarpetBomber, V::GreenCarpetBomber},
                                     {V::BlueMeteorStrike, V::GreenMeteorStrike},
                                     {V::BlueTransport, V::GreenTransport},
                                     {V::BlueChrysanthemumBomber, V::GreenChrysanthemumBomber},
                                     {V::BlueMissileBomber, V::GreenMissileBomber}};
    for (auto [blue, green] : pairs) {
        for (GameEdition e : {GameEdition::Base, GameEdition::WarManiac}) {
            std::int64_t expected = 0xC68;
            // The two exceptions follow from the edition shifts: blue moves by 0x3BB4 and green by
            // 0x3BB8, so the gap shrinks by 4 to 0xC64. For the meteor strike blue moves by
            // 0x3BBC, which widens it by 4 to 0xC6C.
            if (e == GameEdition::WarManiac && blue == V::BlueCarpetBomber) expected = 0xC64;
            if (e == GameEdition::WarManiac && blue == V::BlueMeteorStrike) expected = 0xC6C;
            EXPECT_EQ(static_cast<std::int64_t>(*MemoryMap::address(green, e)) - *MemoryMap::address(blue, e),
                      expected)
                << MemoryMap::entry(blue).name;
        }
    }
}

// Neighbours in the 4-byte-written blocks lie at least 4 bytes apart, so a lock never spills
// into another variable; the turret flags are the designed exception.
TEST(MemoryMap, FourByteWritesNeverReachANeighbour) {
    for (GameEdition e : {GameEdition::Base, GameEdition::WarManiac}) {
        // The set iterates in ascending order, so comparing each address with the previous one
        // covers the closest pairs and the unsigned difference cannot wrap.
        std::set<GameAddress> addresses;
        for (const auto& entry : MemoryMap::entries())
            if (entry.groupSize == 1 && entry.address(e) && entry.variable != V::CameraX && entry.variable != V::CameraY)
                addresses.insert(*entry.address(e));
        GameAddress previous = 0;
        for (GameAddress a : addresses) {
            // Zero means there is no predecessor yet.
            if (previous) {
                EXPECT_GE(a - previous, 4u) << std::hex << a;
            }
            previous = a;
        }
    }
}

TEST(MemoryMap, BaseOnlyVariablesHaveNoWarManiacAddress) {
    for (V v : {V::TurretSelfDestruct, V::MeteorCount, V::ShipSpeed}) {
        EXPECT_TRUE(MemoryMap::address(v, GameEdition::Base)) << MemoryMap::entry(v).name;
        EXPECT_FALSE(MemoryMap::address(v, GameEdition::WarManiac)) << MemoryMap::entry(v).name;
    }
    EXPECT_TRUE(MemoryMap::FireIntervalSites(GameEdition::WarManiac).empty());
}

TEST(MemoryMap, FireIntervalSitesInWriteOrder) {
    const auto sites = MemoryMap::FireIntervalSites(GameEdition::Base);
    // Must be an ASSERT, because the loop indexes the expected table by the size of sites.
    ASSERT_EQ(sites.size(), test::kExpectedFireIntervalSites.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        EXPECT_EQ(sites[i].address, test::kExpectedFireIntervalSites[i].address) << "site " << i + 1;
        EXPECT_EQ(sites[i].bytes, test::kExpectedFireIntervalSites[i].bytes) << "site " << i + 1;
    }
    EXPECT_EQ(sites.front().address, 0x46A83Cu);
    // The last site lies below the 13th, 0x46B539, so the list is not sorted by address and must
    // not be reordered that way.
    EXPECT_EQ(sites.back().address, 0x46B2E6u);
    int oneByte = 0;
    for (const auto& s : sites) oneByte += s.bytes == 1;
    EXPECT_EQ(oneByte, 5);
    // 0x46B539 is written twice: 4 bytes as the 13th site, 1 byte as the 20th.
    EXPECT_EQ(sites[12].address, 0x46B539u);
    EXPECT_EQ(sites[12].bytes, 4);
    // Both writes start at the same address, so the later one replaces just the first of the four
    // bytes. In the opposite order the 4-byte write would cover the single byte.
    EXPECT_EQ(sites[19].address, 0x46B539u);
    EXPECT_EQ(sites[19].bytes, 1);
}

}  // namespace
}  // namespace torvane
