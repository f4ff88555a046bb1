#pragma once

#include "advanced/UnitAttributeMap.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace torvane {

class GameLink;

// The column operations of the unit attribute editor on the running game. Each attaches
// with its own FindGame and ends silently when the game is not found.
class UnitAttributeColumn {
public:
    // The texts of rows 1..22 after a read: the number found at each site (0 where its read
    // failed), a notice cell's notice, "缺省" for a placeholder. Nothing when the game is
    // not found or the first row's site could not be read: the boxes keep their text.
    static std::optional<std::vector<std::string>> read(GameLink& link, AttributeColumn column);

    // Writes the boxes' numbers (texts of rows 1..22) down the rows; a cell that stands for
    // the first row's site writes the first row's number there once more. A number that does
    // not fit its site is not written: the rows left alone are returned, in order.
    static std::vector<int> write(GameLink& link, AttributeColumn column, std::span<const std::string> texts);

    // Writes the stock values down the rows, the attack column's two unseen sites in their
    // places.
    static void restore(GameLink& link, AttributeColumn column);
};

}  // namespace torvane
