#include "StandInGame.h"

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
    int width;
};

// Stock values of the game's code, as the game ships them (Base edition unless noted).
constexpr Stock kStock[] = {
    // Unit attributes, in table order (hit points 2 bytes, the rest 1 byte).
    {0x45BDD4, 180, 2}, {0x46A41E, 13, 1}, {0x4600D4, 18, 1}, {0x46A40A, 9, 1},
    {0x45BE25, 400, 2}, {0x4600F1, 14, 1}, {0x46A57C, 9, 1},
    {0x45BE2E, 550, 2}, {0x460111, 10, 1}, {0x46A779, 9, 1},
    {0x46012F, 15, 1}, {0x46A850, 8, 1},
    {0x45BDEC, 360, 2}, {0x46A868, 32, 1}, {0x46014C, 12, 1}, {0x46A925, 9, 1},
    {0x45BDE0, 450, 2}, {0x46A93D, 69, 1},
    {0x46ABA8, 20, 1}, {0x460186, 22, 1},
    {0x46AC75, 24, 1}, {0x4601A7, 18, 1},
    {0x45BDF8, 400, 2}, {0x46AD47, 26, 1}, {0x4601C8, 14, 1}, {0x46AD33, 8, 1},
    {0x45BE01, 240, 2}, {0x4601E1, 20, 1}, {0x46ADC4, 4, 1},
    {0x45BE0A, 430, 2}, {0x46AE6A, 6, 1}, {0x4601FE, 17, 1}, {0x46AE4D, 5, 1},
    {0x45BE13, 600, 2}, {0x46021F, 12, 1}, {0x46AEE9, 6, 1},
    {0x45BE1C, 200, 2}, {0x46023C, 15, 1},
    {0x45BE25, 430, 2}, {0x46AF7F, 33, 1}, {0x460259, 16, 1}, {0x46AFE6, 5, 1},
    {0x46AFF7, 70, 1}, {0x46027A, 10, 1}, {0x46B0F5, 7, 1},
    {0x45BE40, 1100, 2}, {0x46B109, 75, 1}, {0x460293, 20, 1}, {0x46B184, 8, 1},
    {0x46B4CE, 7, 1}, {0x4602B7, 15, 1}, {0x46B4DE, 11, 1},
    {0x46B31E, 22, 1}, {0x4602D8, 20, 1}, {0x46B46D, 6, 1},
    {0x45BE49, 1100, 2}, {0x46B534, 920, 2}, {0x4602F9, 20, 1},
    {0x45BE52, 800, 2}, {0x46031B, 30, 1},
    {0x45BDBD, 800, 2}, {0x46007B, 30, 1},
    {0x45BE37, 900, 2}, {0x46B2F6, 9, 1},
    {0x46AAE3, 85, 1}, {0x46B17A, 18, 1},
    // Turret heads, Base then WarManiac.
    {0x407A92, 109, 1}, {0x407AA6, 110, 1}, {0x407ABF, 113, 1}, {0x407AE9, 112, 1}, {0x407AD0, 111, 1},
    {0x407830, 109, 1}, {0x407845, 110, 1}, {0x40785C, 113, 1}, {0x407885, 112, 1}, {0x40786E, 111, 1},
    // Code patches: meteor, money and research increments, turret self-destruct and interval.
    {0x45A385, 116, 1}, {0x45A365, 112, 1}, {0x45A366, 24, 1},
    {0x41E08E, 2, 1}, {0x41E093, 3, 1}, {0x41E098, 4, 1}, {0x41E09D, 5, 1}, {0x41E0A2, 6, 1},
    {0x41E003, 2, 1}, {0x41E008, 3, 1}, {0x41E00D, 4, 1}, {0x41E012, 5, 1}, {0x41E017, 6, 1},
    {0x45BE5B, 200, 1},
    {0x46B757, 70, 1}, {0x46B529, 36, 1}, {0x46B62B, 15, 1}, {0x46B695, 39, 1}, {0x46B57C, 180, 1},
    // Production speed, both editions.
    {0x40A174, 30, 2}, {0x409EC4, 30, 2},
};

bool inRange(std::uint32_t address, std::size_t count) {
    return address >= kMemoryBegin && count <= kMemoryEnd - kMemoryBegin &&
           address - kMemoryBegin <= kMemoryEnd - kMemoryBegin - count;
}

}  // namespace

void StandInGame::put(std::uint32_t address, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        memory_[address - kMemoryBegin + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

void StandInGame::seed() {
    for (const Stock& s : kStock) put(s.address, s.value, s.width);
    // A game in progress: some money and research on both sides, the view somewhere.
    for (GameEdition e : {GameEdition::Base, GameEdition::WarManiac}) {
        put(*MemoryMap::address(GameVariable::BlueMoney, e), 3000, 4);
        put(*MemoryMap::address(GameVariable::GreenMoney, e), 3000, 4);
        put(*MemoryMap::address(GameVariable::BlueResearch, e), 100, 4);
        put(*MemoryMap::address(GameVariable::GreenResearch, e), 100, 4);
        put(*MemoryMap::address(GameVariable::CameraX, e), 1000, 2);
        put(*MemoryMap::address(GameVariable::CameraY, e), 200, 2);
    }
}

std::int32_t StandInGame::read32(std::uint32_t address) const {
    std::int32_t v;
    std::memcpy(&v, memory_ + (address - kMemoryBegin), 4);
    return v;
}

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
        const std::size_t count = bytes.size() / 2;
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
constexpr int kCameraLimit = 16000;

// One drift step along an axis: the direction turns towards the drift area at its edges.
int driftAxis(int at, int& step, int low, int high) {
    if (at <= low) step = std::abs(step);
    if (at >= high) step = -std::abs(step);
    return at + step;
}

}  // namespace

void StandInGame::driftCamera() {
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
    put(x, static_cast<std::uint32_t>(std::clamp(read16(x) + dx, 0, kCameraLimit)), 2);
    put(y, static_cast<std::uint32_t>(std::clamp(read16(y) + dy, 0, kCameraLimit)), 2);
    driftPause_ = kDriftPauseSteps;
}

}  // namespace torvane::standin
