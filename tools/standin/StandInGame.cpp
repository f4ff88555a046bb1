/*
 * Fills a block of memory with a game's stock values, then lets text requests read and change it
 * and moves the view coordinates kept in it. The methods share the buffer passed to the
 * constructor and turn a game address into an offset by subtracting kMemoryBegin. seed() has to
 * run first, while the code range is still writable. Only handle() checks addresses; the other
 * methods rely on their callers for valid ones. The edition chosen at construction decides which
 * camera moves, while seed() and statusText() cover both.
 */
#include "StandInGame.h"

#include "EditorSiteStock.h"

#include "advanced/LivePatch.h"
#include "advanced/UnitAttributeMap.h"
#include "gamelink/MemoryMap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace torvane::standin {
namespace {

struct Stock {
    std::uint32_t address;
    std::uint32_t value;
    // Number of low bytes of value that put() writes, at most 4.
    int width;
};

// Stock values of the game's code, as the game ships them (Base edition unless noted), besides
// those of the unit attribute table and the code patches, which seed() takes from there.
constexpr Stock kStock[] = {
    // Turret heads, Base then WarManiac.
    {0x407A92, 109, 1}, {0x407AA6, 110, 1}, {0x407ABF, 113, 1}, {0x407AE9, 112, 1}, {0x407AD0, 111, 1},
    {0x407830, 109, 1}, {0x407845, 110, 1}, {0x40785C, 113, 1}, {0x407885, 112, 1}, {0x40786E, 111, 1},
    // Production speed of the WarManiac edition (the base edition's comes with the patches).
    {0x409EC4, 30, 2},
};

// Compares by subtraction because address + count could wrap round. At 0x71FFFF a count of 1
// passes (0x31FFFF <= 0x31FFFF), while a count of 2 fails against 0x31FFFE.
bool inRange(std::uint32_t address, std::size_t count) {
    return address >= kMemoryBegin && count <= kMemoryEnd - kMemoryBegin &&
           address - kMemoryBegin <= kMemoryEnd - kMemoryBegin - count;
}

}  // namespace

// Stores the lowest byte first: 3000 (0x0BB8) with width 2 becomes b8 0b. There is no range check
// here.
void StandInGame::put(std::uint32_t address, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        memory_[address - kMemoryBegin + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Later writes win where two sources name the same address, so the order of these loops matters.
void StandInGame::seed() {
    for (const Stock& s : kStock) put(s.address, s.value, s.width);
    // What the editor's restores write is what the game ships.
    for (AttributeColumn column : kAttributeColumns)
        for (const SiteWrite& w : UnitAttributeMap::restoreWrites(column))
            put(w.address, static_cast<std::uint32_t>(w.value), w.width);
    for (const LivePatch& patch : LivePatch::all())
        for (const SiteWrite& w : patch.writes(false)) put(w.address, static_cast<std::uint32_t>(w.value), w.width);
    for (const StockByte& s : editorSiteStock()) put(s.address, s.value, 1);
    // A game in progress: some money and research on both sides, the view somewhere.
    for (GameEdition e : {GameEdition::Base, GameEdition::WarManiac}) {
        put(*MemoryMap::address(GameVariable::BlueMoney, e), 3000, 4);
        put(*MemoryMap::address(GameVariable::GreenMoney, e), 3000, 4);
        put(*MemoryMap::address(GameVariable::BlueResearch, e), 100, 4);
        put(*MemoryMap::address(GameVariable::GreenResearch, e), 100, 4);
        // Coordinates take two bytes, matching read16(); the money and research above take four,
        // matching read32().
        put(*MemoryMap::address(GameVariable::CameraX, e), 1000, 2);
        put(*MemoryMap::address(GameVariable::CameraY, e), 200, 2);
    }
}

// memcpy allows an address that is not aligned for a 32-bit load.
std::int32_t StandInGame::read32(std::uint32_t address) const {
    std::int32_t v;
    std::memcpy(&v, memory_ + (address - kMemoryBegin), 4);
    return v;
}

// The result is signed, so a stored value above 32767 comes back negative.
std::int16_t StandInGame::read16(std::uint32_t address) const {
    std::int16_t v;
    std::memcpy(&v, memory_ + (address - kMemoryBegin), 2);
    return v;
}

std::string StandInGame::handle(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::uint32_t address = 0;
    if (verb == "peek") {
        std::size_t count = 0;
        // std::hex stays in force on the stream, so std::dec is needed for the count to be read as
        // decimal.
        if (!(in >> std::hex >> address >> std::dec >> count) || count == 0 || !inRange(address, count))
            return "error";
        std::string out;
        char hex[3];
        for (std::size_t i = 0; i < count; ++i) {
            std::snprintf(hex, sizeof hex, "%02x", memory_[address - kMemoryBegin + i]);
            out += hex;
        }
        return out;
    }
    if (verb == "poke") {
        std::string bytes;
        if (!(in >> std::hex >> address >> bytes) || bytes.size() % 2 != 0 || bytes.empty()) return "error";
        // Two digits make one byte: "b80b" gives a count of 2 and stores b8, then 0b, the same
        // bytes put() writes for 3000.
        const std::size_t count = bytes.size() / 2;
        // The range runs upwards from address, so testing its start is enough to keep the whole
        // write out of the code part.
        if (!inRange(address, count) || address < kCodeEnd) return "error";
        for (std::size_t i = 0; i < count; ++i)
            memory_[address - kMemoryBegin + i] =
                static_cast<std::uint8_t>(std::stoul(bytes.substr(2 * i, 2), nullptr, 16));
        return "ok";
    }
    return "error";
}

std::string StandInGame::statusText() const {
    std::ostringstream out;
    for (GameEdition e : {GameEdition::Base, GameEdition::WarManiac}) {
        out << (e == GameEdition::Base ? "Base edition:  " : "War Maniac:    ") << (e == edition_ ? "* " : "  ")
            << "blue money " << read32(*MemoryMap::address(GameVariable::BlueMoney, e))
            << "  blue research " << read32(*MemoryMap::address(GameVariable::BlueResearch, e))
            << "  camera " << read16(*MemoryMap::address(GameVariable::CameraX, e)) << ","
            << read16(*MemoryMap::address(GameVariable::CameraY, e)) << "\n";
    }
    out << "* the edition played; arrow keys move its view\n";
    return out.str();
}

namespace {

// Where the drift takes the view; the arrow keys go anywhere on the largest maps.
constexpr int kDriftLeft = 640, kDriftRight = 2400, kDriftTop = 200, kDriftBottom = 1200;
// Fits a signed 16-bit value, so read16() returns a clamped coordinate unchanged.
constexpr int kCameraLimit = 16000;

// One drift step along an axis: the direction turns towards the drift area at its edges.
int driftAxis(int at, int& step, int low, int high) {
    // Sets the sign instead of flipping it, since the arrow keys can leave the view far outside
    // the area. From 3000 with step 4 the step becomes -4 and stays so on the way back to 2400; a
    // flip would swap direction at every call.
    if (at <= low) step = std::abs(step);
    if (at >= high) step = -std::abs(step);
    return at + step;
}

}  // namespace

void StandInGame::driftCamera() {
    // Each paused call uses up one step, so 30 steps of 100 ms hold the view for about three
    // seconds.
    if (driftPause_ > 0) {
        --driftPause_;
        return;
    }
    const std::uint32_t x = *MemoryMap::address(GameVariable::CameraX, edition_);
    const std::uint32_t y = *MemoryMap::address(GameVariable::CameraY, edition_);
    put(x, static_cast<std::uint32_t>(driftAxis(read16(x), driftX_, kDriftLeft, kDriftRight)), 2);
    put(y, static_cast<std::uint32_t>(driftAxis(read16(y), driftY_, kDriftTop, kDriftBottom)), 2);
}

void StandInGame::moveCamera(int dx, int dy) {
    const std::uint32_t x = *MemoryMap::address(GameVariable::CameraX, edition_);
    const std::uint32_t y = *MemoryMap::address(GameVariable::CameraY, edition_);
    // The sum is an int, so it can go below zero before the clamp: 10 - 32 gives -22 and is stored
    // as 0.
    put(x, static_cast<std::uint32_t>(std::clamp(read16(x) + dx, 0, kCameraLimit)), 2);
    put(y, static_cast<std::uint32_t>(std::clamp(read16(y) + dy, 0, kCameraLimit)), 2);
    // Restarts the wait rather than adding to it, so a held key delays the drift only from its
    // last move.
    driftPause_ = kDriftPauseSteps;
}

}  // namespace torvane::standin
