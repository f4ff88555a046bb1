/*
 * Turns a signed coordinate into prefixed hexadecimal text.
 */
#include "locator/CoordinateText.h"

#include <cstdio>

namespace torvane {

std::string coordinateHexText(std::int16_t value) {
    char digits[8];
    // Casting through 16 bits first prevents sign extension: -1 gives FFFF.
    std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(static_cast<std::uint16_t>(value)));
    return std::string("Ox00") + digits;
}

}  // namespace torvane
