/*
 * Holds the addresses of the troop ship's unit codes, in slot order, and hands them out as one
 * constant view for the code-site functions.
 */
#include "advanced/TroopSlotMap.h"

#include <array>

namespace torvane {
namespace {

// The gaps between sites are uneven (0x41 after the first, then 0xA), so each address is listed
// and none is computed. No stock codes are given, so restoreCodes would skip these slots.
constexpr std::array<CodeSite, 19> kSlots{{
    {"Text28", "1", 0x45AE74, std::nullopt},  {"Text29", "2", 0x45AEB5, std::nullopt},
    {"Text30", "3", 0x45AEBF, std::nullopt},  {"Text31", "4", 0x45AECC, std::nullopt},
    {"Text32", "5", 0x45AEDE, std::nullopt},  {"Text33", "6", 0x45AEEB, std::nullopt},
    {"Text34", "7", 0x45AEF8, std::nullopt},  {"Text35", "8", 0x45AF0D, std::nullopt},
    {"Text36", "9", 0x45AF15, std::nullopt},  {"Text37", "10", 0x45AF1D, std::nullopt},
    {"Text38", "11", 0x45AF25, std::nullopt}, {"Text39", "12", 0x45AF44, std::nullopt},
    {"Text40", "13", 0x45AF51, std::nullopt}, {"Text41", "14", 0x45AF5E, std::nullopt},
    {"Text42", "15", 0x45AF70, std::nullopt}, {"Text43", "16", 0x45AF92, std::nullopt},
    {"Text44", "17", 0x45AF9F, std::nullopt}, {"Text45", "18", 0x45AFAC, std::nullopt},
    {"Text46", "19", 0x45AFCE, std::nullopt},
}};

}  // namespace

std::span<const CodeSite> TroopSlotMap::sites() { return kSlots; }

}  // namespace torvane
