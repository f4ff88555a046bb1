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

std::vector<int> UnitAttributeColumn::write(GameLink& link, AttributeColumn column, std::span<const std::string> texts) {
    std::vector<int> refused;
    if (texts.size() < static_cast<std::size_t>(UnitAttributeMap::kRows) || !link.FindGame()) return refused;
    const int width = UnitAttributeMap::width(column);
    const UnitAttributeCell& firstRow = UnitAttributeMap::cell(1, column);
    for (int row = 1; row <= UnitAttributeMap::kRows; ++row) {
        const UnitAttributeCell& cell = UnitAttributeMap::cell(row, column);
        if (cell.kind == CellKind::Site) {
            if (const auto value = UnitAttributeMap::valueFor(texts[static_cast<std::size_t>(row - 1)], cell))
                link.write(cell.address, width, *value);
            else
                refused.push_back(row);
        } else if (cell.kind == CellKind::SharedNotice) {
            // The first row's number again; when it did not fit, row 1 already says so.
            if (const auto value = UnitAttributeMap::valueFor(texts[0], firstRow))
                link.write(cell.address, width, *value);
        }
    }
    return refused;
}

void UnitAttributeColumn::restore(GameLink& link, AttributeColumn column) {
    if (!link.FindGame()) return;
    for (const SiteWrite& w : UnitAttributeMap::restoreWrites(column)) link.write(w.address, w.width, w.value);
}

}  // namespace torvane
