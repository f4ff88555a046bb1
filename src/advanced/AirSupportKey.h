#pragma once

#include "advanced/SiteWrites.h"
#include "gamelink/Platform.h"

#include <span>
#include <string_view>

namespace torvane {

class GameLink;

// The base edition's air-support key: the type bound to it and the flag that arms it.
inline constexpr GameAddress AirSupportKeyCode = 0x70B5CC;  // 1 byte, one of the codes below
inline constexpr GameAddress AirSupportKeyFlag = 0x70B5D0;  // 1 byte, held at 1 by the key lock

struct AirSupportChoice {
    std::string_view button;   // form name of its option button
    std::string_view caption;  // UTF-8
    int code;
};

// The key lock: an air-support type written once when chosen, and the flag rewritten on
// every tick of the lock's timer. Both attach with their own FindGame.
class AirSupportKey {
public:
    // 轰炸机 32, 菊花轰炸 33, 陨石轰炸 34, 地毯轰炸 30, 运输机 31: top to bottom.
    static std::span<const AirSupportChoice> choices();
    // The code text converted as the editor's boxes are, written as 1 byte; a text without a
    // 16-bit number writes nothing.
    [[nodiscard]] static WriteOutcome writeCode(GameLink& link, std::string_view codeText);
    [[nodiscard]] static WriteOutcome holdFlag(GameLink& link);
};

}  // namespace torvane
