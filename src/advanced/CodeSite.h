#pragma once

#include "gamelink/Platform.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace torvane {

// A one-byte code held as an immediate operand in the game's code, and the editor box that
// shows it. The advanced editors read the byte, write the low byte of a typed value over it
// and, where they restore, write the code the game ships with.
struct CodeSite {
    std::string_view box;                // the box's form name, "Text1"
    std::string_view label;              // the caption beside or above the box (UTF-8)
    std::optional<GameAddress> address;  // none for a locked box: never read, written or cleared
    std::optional<std::uint8_t> stock;   // the shipped code, where the editor restores it
};

}  // namespace torvane
