#pragma once

#include "common/RgbaImage.h"

#include <string_view>

namespace torvane {

// How pictures of a map show a record: the owner by colour (player blue, computer green,
// neutral grey, any other owner red), the kind by shape (buildings square, turrets diamond,
// units dot) and the code by a letter in the shape, the same letters in every language.
namespace MapSymbols {

struct OwnerColours {
    Rgb fill;
    Rgb edge;  // the darker outline of a filled shape
};
OwnerColours ownerColours(int owner);

// The letter of a building or turret code (a building record's code), or "?" for another code.
std::string_view buildingLetter(int code);
// The letter of a unit code: one per tank family (1-3 A, 4-6 R, 7-9 T, 10-12 F, 13-15 S), one
// per special unit (40-46); "?" for another code.
std::string_view unitLetter(int code);

}  // namespace MapSymbols

}  // namespace torvane
