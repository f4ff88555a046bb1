#include "advanced/AirSupportKey.h"

#include "common/NumberText.h"
#include "gamelink/GameLink.h"

#include <array>

namespace torvane {
namespace {

constexpr std::array<AirSupportChoice, 5> kChoices{{
    {"Option1", "轰炸机", 32},
    {"Option3", "菊花轰炸", 33},
    {"Option5", "陨石轰炸", 34},
    {"Option2", "地毯轰炸", 30},
    {"Option4", "运输机", 31},
}};

}  // namespace

std::span<const AirSupportChoice> AirSupportKey::choices() { return kChoices; }

void AirSupportKey::writeCode(GameLink& link, std::string_view codeText) {
    if (!link.FindGame()) return;
    if (const auto code = parseEditorValue(codeText)) link.write(AirSupportKeyCode, 1, *code);
}

void AirSupportKey::holdFlag(GameLink& link) {
    if (link.FindGame()) link.write(AirSupportKeyFlag, 1, 1);
}

}  // namespace torvane
