/*
 * Turns the text of a Linux /proc status file into a ProcStatus. parseProcStatus walks the text
 * once, splits each line at its first colon and hands the values of the keys it knows to small
 * number-reading helpers. A helper refuses a wrong count or a stray character, and one refusal
 * discards the whole result, so a caller gets no half-filled status.
 */
#include "gamelink/ProcStatus.h"

#include <algorithm>
#include <charconv>

namespace torvane {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Whitespace-separated numbers of one line, all of them, in the given base; nothing when one
// is not a number.
template <typename T>
std::optional<std::vector<T>> numbers(std::string_view s, int base = 10) {
    std::vector<T> out;
    s = trimmed(s);
    while (!s.empty()) {
        std::size_t end = s.find_first_of(" \t");
        if (end == std::string_view::npos) end = s.size();
        const std::string_view word = s.substr(0, end);
        T value{};
        const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
        // from_chars stops at the first character that is not a digit, so without the pointer
        // check 12x would pass as 12. A value too large for T shows in ec.
        if (ec != std::errc() || ptr != word.data() + word.size()) return std::nullopt;
        out.push_back(value);
        s = trimmed(s.substr(end));
    }
    return out;
}

template <std::size_t N>
bool fill(std::array<std::uint32_t, N>& out, std::string_view value) {
    const auto n = numbers<std::uint32_t>(value);
    if (!n || n->size() != N) return false;
    std::copy(n->begin(), n->end(), out.begin());
    return true;
}

bool single(ProcessId& out, std::string_view value) {
    const auto n = numbers<ProcessId>(value);
    if (!n || n->size() != 1) return false;
    out = n->front();
    return true;
}

}  // namespace

// With NSpid values 4321 and 7 the answer is 7; without an NSpid line there is none.
std::optional<ProcessId> ProcStatus::innermostPid() const {
    if (namespacePids.empty()) return std::nullopt;
    return namespacePids.back();
}

std::optional<ProcStatus> parseProcStatus(std::string_view text) {
    ProcStatus status;
    bool haveUid = false, haveGid = false;
    while (!text.empty()) {
        std::size_t eol = text.find('\n');
        if (eol == std::string_view::npos) eol = text.size();
        const std::string_view line = text.substr(0, eol);
        // The last line may lack its newline; removing eol + 1 characters there would go past the
        // end of the view.
        text.remove_prefix(eol == text.size() ? eol : eol + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon), value = line.substr(colon + 1);
        bool ok = true;
        if (key == "Uid") ok = haveUid = fill(status.uids, value);
        else if (key == "Gid") ok = haveGid = fill(status.gids, value);
        else if (key == "PPid") ok = single(status.parent, value);
        else if (key == "TracerPid") ok = single(status.tracer, value);
        else if (key == "NSpid") {
            auto pids = numbers<ProcessId>(value);
            ok = pids && !pids->empty();
            if (ok) status.namespacePids = std::move(*pids);
        } else if (key == "CapPrm" || key == "CapEff") {
            // Hexadecimal without a 0x prefix, which from_chars would not accept: 0000000000000400
            // gives 1024.
            const auto caps = numbers<std::uint64_t>(value, 16);
            ok = caps && caps->size() == 1;
            if (ok) (key == "CapPrm" ? status.permittedCaps : status.effectiveCaps) = caps->front();
        } else if (key == "VmSize") status.hasMemory = true;
        if (!ok) return std::nullopt;
    }
    // Other lines may be absent and leave their defaults, such as parent 0.
    if (!haveUid || !haveGid) return std::nullopt;
    return status;
}

}  // namespace torvane
