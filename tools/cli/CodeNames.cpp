/*
 * Takes names from the core's Chinese table and, in an English run, looks up the translation with
 * the Chinese text itself as the key. The language is one variable for the whole process, without
 * a lock, so it has to be set before names are asked for.
 */
#include "CodeNames.h"

#include "maps/UnitNameTable.h"

#include <algorithm>
#include <utility>

namespace torvane::cli {
namespace {

using TextPair = std::pair<std::string_view, std::string_view>;

// Chinese comes first in each pair, English second; english() searches by the first.
constexpr TextPair kEnglish[] = {
#include "CoreTextsEnglish.inc"
};

InterfaceLanguage chosen = InterfaceLanguage::Chinese;

std::string_view inLanguage(std::string_view chinese) {
    return chosen == InterfaceLanguage::English ? CodeNames::english(chinese) : chinese;
}

}  // namespace

void CodeNames::use(InterfaceLanguage language) { chosen = language; }

InterfaceLanguage CodeNames::language() { return chosen; }

std::string_view CodeNames::name(int code) { return inLanguage(UnitNameTable::name(code)); }

std::string_view CodeNames::ownerName(int owner) { return inLanguage(UnitNameTable::ownerName(owner)); }

std::string_view CodeNames::english(std::string_view chinese) {
    const auto* found =
        std::find_if(std::begin(kEnglish), std::end(kEnglish), [&](const TextPair& p) { return p.first == chinese; });
    return found == std::end(kEnglish) ? chinese : found->second;
}

}  // namespace torvane::cli
