/*
 * Reads and writes typed fields directly in the 376 stored bytes, so there is no second copy to
 * keep in step. Each accessor gets its place from an offset function or constant in the class, and
 * a setter changes only its own field's bytes.
 */
#include "maps/MapHeader.h"

#include "maps/ThreeBytes.h"

#include <algorithm>

namespace torvane {

MapHeader::MapHeader(std::span<const std::uint8_t> bytes) {
    // The array starts out zeroed, which is what fills the rest when the input is short or empty.
    std::copy_n(bytes.begin(), std::min(bytes.size(), Size), bytes_.begin());
}

std::uint32_t MapHeader::money(MapSide side) const {
    const std::size_t o = moneyOffset(side);
    return joinThreeBytes(bytes_[o], bytes_[o + 1], bytes_[o + 2]);
}

void MapHeader::setMoney(MapSide side, std::uint32_t value) {
    const auto split = splitThreeBytes(value);
    std::copy(split.begin(), split.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(moneyOffset(side)));
}

std::uint32_t MapHeader::research(MapSide side) const {
    const std::size_t o = researchOffset(side);
    // The third byte is left out on purpose of the two-byte read, so a value above 65535 does not
    // come back as it was set.
    return joinThreeBytes(bytes_[o], bytes_[o + 1], 0);
}

void MapHeader::setResearch(MapSide side, std::uint32_t value) {
    const auto split = splitThreeBytes(value);
    std::copy(split.begin(), split.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(researchOffset(side)));
}

// The computer's fighters, for example, are at 20 + 12 * 4 + 4 = 72.
std::uint8_t MapHeader::airForce(MapSide side, AirType type) const { return bytes_[airForceOffset(side, type)]; }
void MapHeader::setAirForce(MapSide side, AirType type, std::uint8_t count) {
    bytes_[airForceOffset(side, type)] = count;
}

bool MapHeader::turret(MapSide side, TurretType type) const { return bytes_[turretOffset(side, type)] != 0; }
// Writing back what turret() returned turns a stored 7 into 1; setByte() keeps such values.
void MapHeader::setTurret(MapSide side, TurretType type, bool on) { bytes_[turretOffset(side, type)] = on ? 1 : 0; }

std::uint8_t MapHeader::ufoAttack(MapSide side) const { return bytes_[ufoAttackOffset(side)]; }
void MapHeader::setUfoAttack(MapSide side, std::uint8_t strength) { bytes_[ufoAttackOffset(side)] = strength; }

bool MapHeader::ufoProductionBarred(MapSide side) const { return bytes_[ufoBarredOffset(side)] != 0; }
void MapHeader::setUfoProductionBarred(MapSide side, bool barred) { bytes_[ufoBarredOffset(side)] = barred ? 1 : 0; }

bool MapHeader::timeLimitActive() const { return bytes_[TimeLimitOffset] != 0; }
void MapHeader::setTimeLimitActive(bool on) { bytes_[TimeLimitOffset] = on ? 1 : 0; }

std::uint8_t MapHeader::timeLimitMinutes() const { return bytes_[TimeMinutesOffset]; }
void MapHeader::setTimeLimitMinutes(std::uint8_t minutes) { bytes_[TimeMinutesOffset] = minutes; }

std::uint8_t MapHeader::timeOutcomeByte() const { return bytes_[TimeOutcomeOffset]; }
void MapHeader::setTimeOutcome(TimeOutcome outcome) { bytes_[TimeOutcomeOffset] = static_cast<std::uint8_t>(outcome); }

// Unlike the single setters, this keeps the three fields consistent: switching the limit off also
// discards the minutes and outcome passed in.
void MapHeader::storeTimeLimit(bool on, std::uint8_t minutes, TimeOutcome outcome) {
    setTimeLimitActive(on);
    bytes_[TimeMinutesOffset] = on ? minutes : 0;
    bytes_[TimeOutcomeOffset] = on ? static_cast<std::uint8_t>(outcome) : 0;
}

}  // namespace torvane
