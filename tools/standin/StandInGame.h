#pragma once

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
    explicit StandInGame(std::uint8_t* memoryAtBegin) : memory_(memoryAtBegin) {}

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

private:
    void put(std::uint32_t address, std::uint32_t value, int width);
    std::uint8_t* memory_;
};

}  // namespace torvane::standin
