/*
 * Turns editor boxes into one-byte reads and writes at their sites. codeValues gives typed texts
 * the form writeCodes takes, matched to the sites by index. Writes and restores are gathered into
 * a list for writeAllOrNothing, which attaches by itself, while readCodes expects an attached
 * link.
 */
#include "advanced/CodeSiteAccess.h"

#include "common/NumberText.h"
#include "gamelink/GameLink.h"

namespace torvane {

std::vector<std::optional<int>> readCodes(GameLink& link, std::span<const CodeSite> sites) {
    std::vector<std::optional<int>> codes;
    codes.reserve(sites.size());
    for (const CodeSite& site : sites)
        codes.push_back(site.address ? link.read(*site.address, 1) : std::nullopt);
    return codes;
}

CodeValues codeValues(std::span<const std::string> texts) {
    CodeValues result;
    result.values.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Stored even when empty, so values[i] belongs to texts[i].
        result.values.push_back(parseEditorValue(texts[i]));
        if (!result.values.back()) result.outOfRange.push_back(i);
    }
    return result;
}

WriteOutcome writeCodes(GameLink& link, std::span<const CodeSite> sites,
                        std::span<const std::optional<std::int16_t>> values) {
    std::vector<SiteWrite> writes;
    // Stops at the shorter list. Width 1 keeps the low byte: 300 (0x12C) is written as 44, and -1
    // as 255.
    for (std::size_t i = 0; i < sites.size() && i < values.size(); ++i)
        if (sites[i].address && values[i]) writes.push_back({*sites[i].address, 1, *values[i]});
    return writeAllOrNothing(link, writes);
}

WriteOutcome restoreCodes(GameLink& link, std::span<const CodeSite> sites) {
    std::vector<SiteWrite> writes;
    for (const CodeSite& site : sites)
        if (site.address && site.stock) writes.push_back({*site.address, 1, *site.stock});
    return writeAllOrNothing(link, writes);
}

}  // namespace torvane
