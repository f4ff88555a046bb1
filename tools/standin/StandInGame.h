#pragma once

#include "gamelink/GameEdition.h"

#include <cstdint>
#include <string>

namespace torvane::standin {

// The stand-in holds the game's memory range; the code part is read-only as in the real
// executable, so writes there exercise the same path as the code patches.
inline constexpr std::uint32_t kMemoryBegin = 0x400000;
inline constexpr std::uint32_t kMemoryEnd = 0x720000;
inline constexpr std::uint32_t kCodeEnd = 0x4A0000;  // [kMemoryBegin, kCodeEnd) is code

// The game state as a process sees it: a pointer to address kMemoryBegin of this process.
class StandInGame {
public:
    explicit StandInGame(std::uint8_t* memoryAtBegin, GameEdition edition = GameEdition::Base)
        : memory_(memoryAtBegin), edition_(edition) {}

    // Puts the stock values of the system's tables (unit attributes, turret heads, the stock
    // bytes of the code patches, production speed, self-destruct ...) and a few starting
    // values of the running game (money, research, camera) in place. Run before the code
    // range is made read-only.
    void seed();

    // One request line of a test or user on standard input, and its answer line:
    //   peek <hex address> <count>  -> the bytes in hex, "error" outside the range
    //   poke <hex address> <hex bytes> -> "ok" (data range only), "error" otherwise
    // "quit" is handled by the caller.
    std::string handle(const std::string& line);

    // The lines the window shows: a few live values of both editions.
    std::string statusText() const;

    std::int32_t read32(std::uint32_t address) const;
    std::int16_t read16(std::uint32_t address) const;

    // The view of the edition being played moves as in a running game: it drifts slowly
    // over the map (one step every kDriftStepMs), and the arrow keys move it by
    // kCameraKeyStep, after which the drift waits kDriftPauseSteps steps.
    // The edition named on the command line ("--edition base" or "--edition warmaniac").
    static GameEdition editionNamed(const std::string& name) {
        return name == "warmaniac" ? GameEdition::WarManiac : GameEdition::Base;
    }
    static constexpr int kDriftStepMs = 100;
    static constexpr int kCameraKeyStep = 32;
    static constexpr int kDriftPauseSteps = 30;
    void driftCamera();
    void moveCamera(int dx, int dy);

private:
    void put(std::uint32_t address, std::uint32_t value, int width);
    std::uint8_t* memory_;
    GameEdition edition_;
    int driftX_ = 4, driftY_ = 2;  // per step, turned round at the edges of the drift area
    int driftPause_ = 0;
};

}  // namespace torvane::standin
