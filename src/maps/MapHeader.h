#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace torvane {

// Side 0 is the player ("玩家", the blue side of the trainer), side 1 the computer ("电脑").
enum class MapSide : std::uint8_t { Player = 0, Computer = 1 };

// Air-force rows of the header, in header order (not the order of the air-unit codes 30-34).
enum class AirType : std::uint8_t {
    Bomber = 0,        // 轰炸机
    MeteorBomb = 1,    // 星体炸弹
    TroopShip = 2,     // 运兵船
    CarpetBomber = 3,  // 连环轰炸机
    Fighter = 4,       // 战斗机
};

// Turret flags of the header, in the order of the turret codes 25-29.
enum class TurretType : std::uint8_t {
    DefenceCannon = 0,  // 防护大炮
    AntiAir = 1,        // 防空设施
    IonCannon = 2,      // 离子炮塔
    RyderStorm = 3,     // 莱德风暴
    ClusterCannon = 4,  // 集束炮塔
};

// What happens when the mission time runs out (byte 268 while the time limit is on).
enum class TimeOutcome : std::uint8_t {
    Accomplished = 0,   // 任务完成
    Failed = 1,         // 任务失败
    Reinforcements = 2, // 援军到达(如果有的话)
};

inline constexpr int AirTypeCount = 5;
inline constexpr int TurretTypeCount = 5;

// The first 376 bytes of a map file: per-side settings among opaque bytes. Only the fields
// below are interpreted; every other byte is carried unchanged. Typed getters read the field
// as the map settings editor reads it; the typed setters write it as that editor writes it.
// byte()/setByte() reach any byte, so values outside a field's defined range (a turret flag
// of 7, an outcome of 5) can be kept exactly as they were.
class MapHeader {
public:
    static constexpr std::size_t Size = 376;

    // The map settings editor's caps on what the user may enter.
    static constexpr std::uint32_t MoneyCap = 900000;
    static constexpr std::uint32_t ResearchCap = 9900;
    static constexpr std::uint32_t ByteCap = 255;

    MapHeader() = default;  // all bytes 0
    // The first 376 bytes of `bytes`; missing bytes are 0.
    explicit MapHeader(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t, Size> bytes() const { return bytes_; }
    std::uint8_t byte(std::size_t offset) const { return bytes_.at(offset); }
    void setByte(std::size_t offset, std::uint8_t value) { bytes_.at(offset) = value; }

    // Field offsets.
    static constexpr std::size_t moneyOffset(MapSide s) { return s == MapSide::Player ? 8 : 12; }
    static constexpr std::size_t researchOffset(MapSide s) { return s == MapSide::Player ? 148 : 152; }
    static constexpr std::size_t airForceOffset(MapSide s, AirType t) {
        return 20 + 12 * static_cast<std::size_t>(t) + (s == MapSide::Player ? 0 : 4);
    }
    static constexpr std::size_t turretOffset(MapSide s, TurretType t) {
        return (s == MapSide::Player ? 92 : 102) + static_cast<std::size_t>(t);
    }
    static constexpr std::size_t ufoAttackOffset(MapSide s) { return s == MapSide::Player ? 124 : 128; }
    static constexpr std::size_t ufoBarredOffset(MapSide s) { return s == MapSide::Player ? 136 : 140; }
    static constexpr std::size_t TimeLimitOffset = 260;
    static constexpr std::size_t TimeMinutesOffset = 264;
    static constexpr std::size_t TimeOutcomeOffset = 268;

    // Money: unsigned 24-bit at 8-10 / 12-14; bytes 11 and 15 are never touched. The setter
    // keeps the low 24 bits (callers cap at MoneyCap first).
    std::uint32_t money(MapSide side) const;
    void setMoney(MapSide side, std::uint32_t value);

    // Research index: read from two bytes (148-149 / 152-153), written as three (148-150 /
    // 152-154; the third is 0 for every value up to ResearchCap).
    std::uint32_t research(MapSide side) const;
    void setResearch(MapSide side, std::uint32_t value);

    std::uint8_t airForce(MapSide side, AirType type) const;
    void setAirForce(MapSide side, AirType type, std::uint8_t count);

    // Any non-zero byte reads as set; the setter writes 1 or 0.
    bool turret(MapSide side, TurretType type) const;
    void setTurret(MapSide side, TurretType type, bool on);

    std::uint8_t ufoAttack(MapSide side) const;
    void setUfoAttack(MapSide side, std::uint8_t strength);

    // Byte 136 / 140: any non-zero byte reads as barred; the setter writes 1 or 0.
    bool ufoProductionBarred(MapSide side) const;
    void setUfoProductionBarred(MapSide side, bool barred);

    // Byte 260: non-zero reads as on; the setter writes 1 or 0.
    bool timeLimitActive() const;
    void setTimeLimitActive(bool on);

    std::uint8_t timeLimitMinutes() const;             // byte 264
    void setTimeLimitMinutes(std::uint8_t minutes);
    std::uint8_t timeOutcomeByte() const;              // byte 268, as stored (may be above 2)
    void setTimeOutcome(TimeOutcome outcome);

    // The editor's save of the time group: on -> 260 = 1, 264 = minutes, 268 = outcome;
    // off -> 260, 264 and 268 all 0.
    void storeTimeLimit(bool on, std::uint8_t minutes, TimeOutcome outcome);

    friend bool operator==(const MapHeader&, const MapHeader&) = default;

private:
    std::array<std::uint8_t, Size> bytes_{};
};

}  // namespace torvane
