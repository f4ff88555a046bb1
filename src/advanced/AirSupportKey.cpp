/*
 * Lists the air-support types and writes either a typed code or the arming flag into the running
 * game. Both writes go through one helper, which attaches first and then writes a single byte.
 */
#include "advanced/AirSupportKey.h"
#include "common/TranslatableText.h"

#include "common/NumberText.h"
#include "gamelink/GameLink.h"

#include <array>
#include <optional>

namespace torvane {
namespace {

// Kept in display order, which follows neither the codes nor the button numbers.
constexpr std::array<AirSupportChoice, 5> kChoices{{
    {"Option1", TORVANE_TEXT("Core", "轰炸机"), 32},
    {"Option3", TORVANE_TEXT("Core", "菊花轰炸"), 33},
    {"Option5", TORVANE_TEXT("Core", "陨石轰炸"), 34},
    {"Option2", TORVANE_TEXT("Core", "地毯轰炸"), 30},
    {"Option4", TORVANE_TEXT("Core", "运输机"), 31},
}};

}  // namespace

std::span<const AirSupportChoice> AirSupportKey::choices() { return kChoices; }

namespace {

// One site: nothing to put back when it is refused.
WriteOutcome writeOne(GameLink& link, GameAddress address, std::optional<std::int32_t> value) {
    if (!link.FindGame()) return WriteOutcome::NoGame;
    // A text without a 16-bit number also ends as Written: the game was found and nothing was
    // refused.
    if (!value || link.write(address, 1, *value)) return WriteOutcome::Written;
    return link.hasHandle() ? WriteOutcome::Refused : WriteOutcome::NoGame;  // refused, or gone meanwhile
}

}  // namespace

WriteOutcome AirSupportKey::writeCode(GameLink& link, std::string_view codeText) {
    return writeOne(link, AirSupportKeyCode, parseEditorValue(codeText));
}

WriteOutcome AirSupportKey::holdFlag(GameLink& link) { return writeOne(link, AirSupportKeyFlag, 1); }

}  // namespace torvane
