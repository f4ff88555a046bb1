#pragma once

#include "advanced/UnitAttributeMap.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace torvane {

class GameLink;

// The column operations of the unit attribute editor: a read of the running game, which
// attaches with its own FindGame and ends silently when the game is not found, and the writes
// a change of the column makes (its restore's are UnitAttributeMap::restoreWrites).
class UnitAttributeColumn {
public:
    // The texts of rows 1..22 after a read: the number found at each site (0 where its read
    // failed), a notice cell's notice, "缺省" for a placeholder. Nothing when the game is
    // not found or the first row's site could not be read: the boxes keep their text.
    static std::optional<std::vector<std::string>> read(GameLink& link, AttributeColumn column);

    // What writing the boxes' numbers (texts of rows 1..22) puts into the game, down the rows;
    // a cell that stands for the first row's site writes the first row's number there once
    // more. A number that does not fit its site is not written: the rows left alone are listed,
    // in order.
    struct Writes {
        std::vector<SiteWrite> writes;
        std::vector<int> outOfRange;
    };
    static Writes write(AttributeColumn column, std::span<const std::string> texts);
};

}  // namespace torvane
