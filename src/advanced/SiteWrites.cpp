#include "advanced/SiteWrites.h"

#include "gamelink/GameLink.h"

#include <optional>
#include <vector>

namespace torvane {

WriteOutcome writeAllOrNothing(GameLink& link, std::span<const SiteWrite> writes) {
    if (!link.FindGame()) return WriteOutcome::NoGame;
    std::vector<std::int32_t> before;
    before.reserve(writes.size());
    for (const SiteWrite& w : writes) {
        const std::optional<std::int32_t> bytes = link.read(w.address, w.width);
        if (!bytes) return link.hasHandle() ? WriteOutcome::Refused : WriteOutcome::NoGame;  // or gone meanwhile
        before.push_back(*bytes);
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (link.write(writes[i].address, writes[i].width, writes[i].value)) continue;
        // A refused write may have changed part of its site: it is put back with the others.
        for (std::size_t k = i + 1; k-- > 0;) {
            // What cannot be put back is left as it is; the outcome is the same.
            (void)link.write(writes[k].address, writes[k].width, before[k]);
        }
        return WriteOutcome::Refused;
    }
    return WriteOutcome::Written;
}

}  // namespace torvane
