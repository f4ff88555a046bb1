#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace torvane {

// Value boxes of the main window's locks: the whole text (blanks around it allowed) is a
// decimal number, optionally signed, with an optional fraction and exponent; it is rounded
// to a whole number with halves to the even neighbour and must fit a signed 32-bit
// integer. Empty text, anything else, or a number out of range gives nothing.
std::optional<std::int32_t> parseLockValue(std::string_view text);

// The longest numeric prefix of a text, as the advanced editors read their boxes. Blanks,
// tabs, carriage returns and line feeds are ignored wherever they stand; an optional sign,
// digits, a decimal point and an exponent (E or D) follow; "&H" and "&O" read hexadecimal
// and octal digits (up to four digits they are a 16-bit two's-complement number, up to
// eight a 32-bit one, so "&HFFFF" is -1). Text without a numeric prefix gives 0.
double numericPrefix(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour, and takes it as a
// signed 16-bit integer; nothing when it does not fit.
std::optional<std::int16_t> toInt16HalfEven(double value);

// numericPrefix followed by toInt16HalfEven: "12abc" 12, "&H20" 32, "1 2" 12, "" 0,
// "2.5" 2, "3.5" 4.
std::optional<std::int16_t> parseEditorValue(std::string_view text);

}  // namespace torvane
