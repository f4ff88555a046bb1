/*
 * Moves one column of the unit attribute table between the running game and the texts of its
 * boxes. Reading attaches, then goes down the rows and makes one text per row, a number or a fixed
 * text according to the kind of cell. Writing only builds the list of writes and the rows that did
 * not fit; it does not touch the game. UnitAttributeMap supplies the cells, the widths and the
 * number conversions for both.
 */
#include "advanced/UnitAttributeColumn.h"

#include "gamelink/GameLink.h"

namespace torvane {

std::optional<std::vector<std::string>> UnitAttributeColumn::read(GameLink& link, AttributeColumn column) {
    if (!link.FindGame()) return std::nullopt;
    const int width = UnitAttributeMap::width(column);
    std::vector<std::string> texts;
    texts.reserve(UnitAttributeMap::kRows);
    for (int row = 1; row <= UnitAttributeMap::kRows; ++row) {
        const UnitAttributeCell& cell = UnitAttributeMap::cell(row, column);
        switch (cell.kind) {
        case CellKind::Site: {
            const std::optional<std::int32_t> value = link.read(cell.address, width);
            // Row 1 is a site in each column, so its failure ends the read before any text is
            // returned; a later failure only shows 0.
            if (!value && row == 1) return std::nullopt;
            texts.push_back(std::to_string(value ? UnitAttributeMap::shownValue(*value, column, cell) : 0));
            break;
        }
        case CellKind::SharedNotice:
        case CellKind::Notice: texts.emplace_back(cell.notice); break;
        case CellKind::Placeholder: texts.emplace_back(UnitAttributeMap::kPlaceholderText); break;
        }
    }
    return texts;
}

UnitAttributeColumn::Writes UnitAttributeColumn::write(AttributeColumn column, std::span<const std::string> texts) {
    Writes result;
    // Too few texts give an empty result, since the loop indexes a text for each row.
    if (texts.size() < static_cast<std::size_t>(UnitAttributeMap::kRows)) return result;
    const int width = UnitAttributeMap::width(column);
    const UnitAttributeCell& firstRow = UnitAttributeMap::cell(1, column);
    for (int row = 1; row <= UnitAttributeMap::kRows; ++row) {
        const UnitAttributeCell& cell = UnitAttributeMap::cell(row, column);
        if (cell.kind == CellKind::Site) {
            if (const auto value = UnitAttributeMap::valueFor(texts[static_cast<std::size_t>(row - 1)], cell))
                result.writes.push_back({cell.address, width, *value});
            else
                result.outOfRange.push_back(row);
        } else if (cell.kind == CellKind::SharedNotice) {
            // The first row's number again; when it did not fit, row 1 already says so.
            if (const auto value = UnitAttributeMap::valueFor(texts[0], firstRow))
                result.writes.push_back({cell.address, width, *value});
        }
    }
    return result;
}

}  // namespace torvane
