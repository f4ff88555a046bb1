#include "maps/MapSymbols.h"

#include <array>

namespace torvane::MapSymbols {

OwnerColours ownerColours(int owner) {
    switch (owner) {
        case 0: return {{47, 111, 214}, {28, 74, 150}};    // player: blue
        case 1: return {{46, 155, 69}, {29, 106, 45}};     // computer: green
        case 2: return {{140, 140, 140}, {94, 94, 94}};    // neutral: grey
        default: return {{210, 60, 60}, {142, 34, 34}};    // no side the save keeps: red
    }
}

std::string_view buildingLetter(int code) {
    // Base, light / medium / heavy tank factory, air strike, money, solar, wind, robot factory.
    static constexpr std::array<std::string_view, 9> Buildings{"B", "L", "M", "H", "A", "$", "S", "W", "R"};
    // Defence cannon, anti-air, ion cannon, Ryder storm, cluster cannon.
    static constexpr std::array<std::string_view, 5> Turrets{"D", "A", "I", "S", "C"};
    if (code >= 100 && code <= 108) return Buildings[static_cast<std::size_t>(code - 100)];
    if (code >= 25 && code <= 29) return Turrets[static_cast<std::size_t>(code - 25)];
    return "?";
}

std::string_view unitLetter(int code) {
    // Anti-air, artillery, armoured, flame, special tanks, each light, medium and heavy.
    static constexpr std::array<std::string_view, 5> Tanks{"A", "R", "T", "F", "S"};
    // UFO, Kodiak, air-to-air Avenger, Puma, Gatling gun, Achilles, Logan bomb.
    static constexpr std::array<std::string_view, 7> Special{"U", "K", "V", "P", "G", "C", "L"};
    if (code >= 1 && code <= 15) return Tanks[static_cast<std::size_t>((code - 1) / 3)];
    if (code >= 40 && code <= 46) return Special[static_cast<std::size_t>(code - 40)];
    return "?";
}

}  // namespace torvane::MapSymbols
