#pragma once

#include <cstdint>
#include <string>

namespace torvane {

// How the locator shows a coordinate in hexadecimal: "Ox00" followed by the upper-case
// digits without leading zeros, a negative value as its four 16-bit two's-complement
// digits. 1000 gives "Ox003E8", 0 "Ox000", -25536 "Ox009C40".
std::string coordinateHexText(std::int16_t value);

}  // namespace torvane
