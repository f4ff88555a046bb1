/*
 * Turns text into numbers by two grammars: a strict one, where the whole text must be a number,
 * and a lenient one, which takes the longest numeric prefix. Both scan decimal text themselves and
 * hand decimalValue a well-formed piece. The result is rounded before its range is checked, and a
 * value that does not fit gives nothing instead of being clamped.
 */
#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace torvane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a decimal number that a double cannot hold is too large (true) or too small (false):
// the place of its first significant digit, moved by the exponent, lies before or after the
// decimal point.
bool beyondLargest(std::string_view number) {
    // 1e400 gives place 1 and exponent 400, so it is too large; 0.001e-400 gives place -2 and
    // exponent -400, so it is too small.
    long long place = 0;  // 10^(place - 1) is the value of the first significant digit
    bool significant = false;
    bool fraction = false;
    std::size_t i = 0;
    for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
        const char c = number[i];
        if (c == '.') {
            fraction = true;
        } else if (!significant) {
            if (c != '0') {
                significant = true;
                if (!fraction) place = 1;
            } else if (fraction) {
                --place;
            }
        } else if (!fraction) {
            ++place;
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        bool negative = false;
        if (++i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
        // Digits past the cap are consumed but not added, so a long run cannot overflow the
        // exponent, which stays below 1000000.
        for (; i < number.size() && isDigit(number[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (number[i] - '0');
        if (negative) exponent = -exponent;
    }
    return significant && place + exponent > 0;
}

// The decimal number the text spells ("-12.5e3"), read the same under every locale: a point
// is the decimal separator whatever the process locale says (strtod would stop at it where
// the locale writes a comma). A number too large for a double gives infinity.
double decimalValue(std::string_view number) {
    std::string_view digits = number;
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is taken off here and put back at the end.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars leaves the value untouched when it is out of range and does not say in which
    // direction, so beyondLargest chooses between infinity and 0.
    if (result.ec == std::errc::result_out_of_range)
        value = beyondLargest(digits) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc())
        value = 0;
    return negative ? -value : value;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<std::int32_t> roundToInt32(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);  // default rounding mode: halves to even
    // Tested before the cast, because converting a double that does not fit is undefined.
    // 2147483647.5 rounds to 2147483648 and gives nothing; 2147483647.4 still fits.
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// "&H..." / "&O..." after blanks were removed; pos points at the '&'.
double radixPrefix(const std::string& s, std::size_t pos) {
    // Setting bit 0x20 makes an upper-case letter lower case, so "&H" and "&h" read alike.
    const char kind = static_cast<char>(pos + 1 < s.size() ? (s[pos + 1] | 0x20) : 0);
    const int radix = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
    if (radix == 0) return 0;
    std::uint64_t value = 0;
    int digits = 0;
    for (std::size_t i = pos + 2; i < s.size(); ++i) {
        const char c = static_cast<char>(s[i] | 0x20);
        int d;
        if (isDigit(s[i])) d = s[i] - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else break;
        if (d >= radix) break;
        // Up to this bound, value * 16 + 15 still fits 64 bits, so the next step cannot overflow.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) break;  // no sensible number is longer
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        if (value != 0) ++digits;
    }
    // "&H8000" is 32768 at this point and becomes -32768; "&H10000" needs more than 16 bits and
    // stays 65536.
    if (value <= 0xFFFF && digits <= (radix == 16 ? 4 : 6))
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    if (value <= 0xFFFFFFFFu) return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    return static_cast<double>(value);
}

}  // namespace

std::optional<std::int32_t> parseLockValue(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    const std::string_view t = text.substr(b, e - b);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++expDigits;
        // An exponent without digits spoils the whole text here, while numericPrefix merely drops
        // it: "1e" gives nothing here and 1 there.
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return roundToInt32(decimalValue(t));
}

double numericPrefix(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) s.push_back(c);
    // The '&' counts only as the first character: "-&H10" falls through to the decimal scan, finds
    // no digit after the sign and gives 0.
    if (!s.empty() && s[0] == '&') return radixPrefix(s, 0);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    std::string number = s.substr(0, i);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        // from_chars knows no D exponent, so both letters are written as 'e': "1.5D2x" becomes
        // "1.5e2", which is 150.
        if (j > expStart) number += 'e' + s.substr(i + 1, j - i - 1);
    }
    return decimalValue(number);
}

std::optional<std::int16_t> toInt16HalfEven(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    // -32768.5 rounds to the even -32768 and fits, while 32767.5 rounds to 32768 and gives
    // nothing.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int16_t> parseEditorValue(std::string_view text) {
    return toInt16HalfEven(numericPrefix(text));
}

}  // namespace torvane
