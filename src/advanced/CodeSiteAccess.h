#pragma once

#include "advanced/CodeSite.h"
#include "advanced/SiteWrites.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace torvane {

class GameLink;

// Reading, writing and restoring the one-byte codes of the advanced editors. Sites are visited
// in the order given.

// The byte at every site, through a link that has attached already (FindGame), each read into a zeroed integer; nothing for a locked site and for
// a site whose read failed.
std::vector<std::optional<int>> readCodes(GameLink& link, std::span<const CodeSite> sites);

// The numbers the texts of the boxes stand for: the longest numeric prefix, rounded with
// halves to even, as a signed 16-bit integer (text without a numeric prefix is 0). A text
// whose number does not fit 16 bits has no value; its index is listed in outOfRange.
struct CodeValues {
    std::vector<std::optional<std::int16_t>> values;
    std::vector<std::size_t> outOfRange;
};
CodeValues codeValues(std::span<const std::string> texts);

// Writes the low byte of each value to its site, all or none (writeAllOrNothing); locked sites
// and missing values are skipped.
[[nodiscard]] WriteOutcome writeCodes(GameLink& link, std::span<const CodeSite> sites,
                                      std::span<const std::optional<std::int16_t>> values);

// Writes the stock code of every site that has one, all or none.
[[nodiscard]] WriteOutcome restoreCodes(GameLink& link, std::span<const CodeSite> sites);

}  // namespace torvane
