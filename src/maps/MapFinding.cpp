/*
 * Gives each rule its severity and its id, and builds a finding's message by putting the stored
 * values into a text. Nothing is cached: severity and id are worked out from the rule on every
 * call.
 */
#include "maps/MapFinding.h"

#include <charconv>

namespace torvane {

FindingSeverity severityOf(MapRule rule) {
    switch (rule) {
        case MapRule::SlotCode:
        case MapRule::SharedTile:
        case MapRule::NoBase:
        case MapRule::OutsideMap: return FindingSeverity::Warning;
        // A rule added to the enum counts as an error unless it is listed above.
        default: return FindingSeverity::Error;
    }
}

std::string_view ruleId(MapRule rule) {
    switch (rule) {
        case MapRule::UnknownCode: return "unknown-code";
        case MapRule::UnknownOwner: return "unknown-owner";
        case MapRule::SlotCode: return "slot-code";
        case MapRule::SharedTile: return "shared-tile";
        case MapRule::NoBase: return "no-base";
        case MapRule::OutsideMap: return "outside-map";
        case MapRule::CutOffTag: return "cut-off-tag";
        case MapRule::NoEndMarker: return "no-end-marker";
        case MapRule::StrayBytes: return "stray-bytes";
        case MapRule::MoneyCap: return "money-cap";
        case MapRule::ResearchCap: return "research-cap";
        case MapRule::TimeLimit: return "time-limit";
    }
    return "";
}

std::string_view subjectName(FindingSubject subject) {
    switch (subject) {
        case FindingSubject::Building: return "building";
        case FindingSubject::Unit: return "unit";
        case FindingSubject::Header: return "header";
        case FindingSubject::File: return "file";
    }
    return "";
}

FindingSeverity MapFinding::severity() const { return severityOf(rule); }

// The qualified name is needed: a plain ruleId here would find the member itself.
std::string_view MapFinding::ruleId() const { return torvane::ruleId(rule); }

std::string MapFinding::message(std::string_view translated) const {
    std::string out;
    appendMessage(out, translated);
    return out;
}

void MapFinding::appendMessage(std::string& out, std::string_view translated) const {
    std::size_t from = 0;
    for (std::size_t at = translated.find('%'); at != std::string_view::npos; at = translated.find('%', at + 1)) {
        // A % without a digit 1 to 3 after it is left as text; `from` stays put, so a later append
        // copies it.
        if (at + 1 >= translated.size() || translated[at + 1] < '1' || translated[at + 1] > '3') continue;
        out.append(translated.substr(from, at - from));
        // The longest 64-bit value takes 20 characters with its sign, so to_chars has room.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, values[static_cast<std::size_t>(translated[at + 1] - '1')]).ptr;
        out.append(digits, end);
        // Skips the % and its digit. Inserted values go straight to `out` and are not searched for
        // placeholders.
        from = at + 2;
    }
    out.append(translated.substr(from));
}

}  // namespace torvane
