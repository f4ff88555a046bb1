/*
 * Maps the dotted names of header settings to reads and writes on a MapHeader. One table, built on
 * first use, holds a name, kind, side and index for each setting; lookup, listing and field output
 * all go through it. A key's kind selects the header call, and its side and index supply the
 * arguments where that call needs them. Values travel as unsigned numbers, with switches as 0 or
 * 1.
 */
#include "MapHeaderKeys.h"

#include <array>
#include <vector>

namespace torvane::cli {
namespace {

// The position of a name becomes the key's index, which read() and write() cast to AirType, so
// this order must match the enum's values.
constexpr std::array<std::string_view, AirTypeCount> AirNames{"bomber", "meteor-bomb", "troop-ship",
                                                              "carpet-bomber", "fighter"};
// The order must match the values of TurretType for the same reason.
constexpr std::array<std::string_view, TurretTypeCount> TurretNames{"defence-cannon", "anti-air", "ion-cannon",
                                                                    "ryder-storm", "cluster-cannon"};

// The order here is the order of printing. It also keeps keys with a common prefix together, as
// writeFields needs to nest them: all of player, with its air and turret groups unbroken, then
// computer, then time.
std::vector<MapHeaderKey> buildKeys() {
    std::vector<MapHeaderKey> keys;
    for (const MapSide side : {MapSide::Player, MapSide::Computer}) {
        const std::string s = side == MapSide::Player ? "player." : "computer.";
        keys.push_back({s + "money", HeaderKeyKind::Money, side, 0});
        keys.push_back({s + "research", HeaderKeyKind::Research, side, 0});
        keys.push_back({s + "ufo-attack", HeaderKeyKind::UfoAttack, side, 0});
        keys.push_back({s + "ufo-production", HeaderKeyKind::UfoProduction, side, 0});
        for (int i = 0; i < AirTypeCount; ++i)
            keys.push_back({s + "air." + std::string(AirNames[static_cast<std::size_t>(i)]), HeaderKeyKind::AirForce, side, i});
        for (int j = 0; j < TurretTypeCount; ++j)
            keys.push_back({s + "turret." + std::string(TurretNames[static_cast<std::size_t>(j)]), HeaderKeyKind::Turret, side, j});
    }
    // The time settings belong to neither side; Player and 0 only fill the members, and read() and
    // write() ignore them for these kinds.
    keys.push_back({"time.limit", HeaderKeyKind::TimeLimit, MapSide::Player, 0});
    keys.push_back({"time.minutes", HeaderKeyKind::TimeMinutes, MapSide::Player, 0});
    keys.push_back({"time.outcome", HeaderKeyKind::TimeOutcome, MapSide::Player, 0});
    return keys;
}

const std::vector<MapHeaderKey>& allKeys() {
    // Built once and never changed, so the span and the pointers handed out below stay valid while
    // the program runs.
    static const std::vector<MapHeaderKey> keys = buildKeys();
    return keys;
}

}  // namespace

bool MapHeaderKey::isSwitch() const {
    return kind == HeaderKeyKind::UfoProduction || kind == HeaderKeyKind::Turret || kind == HeaderKeyKind::TimeLimit;
}

std::uint32_t MapHeaderKey::cap() const {
    switch (kind) {
        case HeaderKeyKind::Money: return MapHeader::MoneyCap;
        case HeaderKeyKind::Research: return MapHeader::ResearchCap;
        case HeaderKeyKind::TimeOutcome: return 2;
        case HeaderKeyKind::UfoProduction:
        case HeaderKeyKind::Turret:
        case HeaderKeyKind::TimeLimit: return 1;
        // Covers the kinds stored as one byte: UFO attack, air force and time minutes.
        default: return MapHeader::ByteCap;
    }
}

// Gives the value as the header reports it, without applying cap(). The two casts are made for
// every kind, but only the air force and turret cases use them.
std::uint32_t MapHeaderKey::read(const MapHeader& h) const {
    const auto air = static_cast<AirType>(index);
    const auto turret = static_cast<TurretType>(index);
    switch (kind) {
        case HeaderKeyKind::Money: return h.money(side);
        case HeaderKeyKind::Research: return h.research(side);
        case HeaderKeyKind::UfoAttack: return h.ufoAttack(side);
        // The header holds the opposite sense, barred, so a barred side reads as 0 and shows as
        // off. write() turns it round again.
        case HeaderKeyKind::UfoProduction: return h.ufoProductionBarred(side) ? 0 : 1;
        case HeaderKeyKind::AirForce: return h.airForce(side, air);
        case HeaderKeyKind::Turret: return h.turret(side, turret) ? 1 : 0;
        case HeaderKeyKind::TimeLimit: return h.timeLimitActive() ? 1 : 0;
        case HeaderKeyKind::TimeMinutes: return h.timeLimitMinutes();
        case HeaderKeyKind::TimeOutcome: return h.timeOutcomeByte();
    }
    return 0;
}

void MapHeaderKey::write(MapHeader& h, std::uint32_t value) const {
    // The cast keeps only the low 8 bits, so 300 would become 44; callers must hold the value
    // within cap() first. Money and research use the full value instead.
    const auto byte = static_cast<std::uint8_t>(value);
    const auto air = static_cast<AirType>(index);
    const auto turret = static_cast<TurretType>(index);
    switch (kind) {
        case HeaderKeyKind::Money: h.setMoney(side, value); break;
        case HeaderKeyKind::Research: h.setResearch(side, value); break;
        case HeaderKeyKind::UfoAttack: h.setUfoAttack(side, byte); break;
        case HeaderKeyKind::UfoProduction: h.setUfoProductionBarred(side, value == 0); break;
        case HeaderKeyKind::AirForce: h.setAirForce(side, air, byte); break;
        case HeaderKeyKind::Turret: h.setTurret(side, turret, value != 0); break;
        case HeaderKeyKind::TimeLimit: h.setTimeLimitActive(value != 0); break;
        case HeaderKeyKind::TimeMinutes: h.setTimeLimitMinutes(byte); break;
        case HeaderKeyKind::TimeOutcome: h.setTimeOutcome(static_cast<TimeOutcome>(byte)); break;
    }
}

std::span<const MapHeaderKey> mapHeaderKeys() { return allKeys(); }

// The name must match exactly, including case and side prefix: "player.money" is found, "money"
// gives nullptr.
const MapHeaderKey* findMapHeaderKey(std::string_view name) {
    for (const MapHeaderKey& k : allKeys())
        if (k.name == name) return &k;
    return nullptr;
}

Fields headerFields(const MapHeader& header) {
    Fields fields;
    for (const MapHeaderKey& k : allKeys()) {
        const std::uint32_t v = k.read(header);
        // Switches become booleans, so text answers show on or off and JSON shows true or false;
        // the rest become whole numbers.
        fields.push_back({k.name, k.isSwitch() ? FieldValue(v != 0) : numberValue(v)});
    }
    return fields;
}

}  // namespace torvane::cli
