#pragma once

#include "Fields.h"
#include "settings/CfgImage.h"

#include <string_view>

namespace torvane::cli {

// The fields of a settings file under the keys cfg-set takes: numbers, switches as true/false
// (a switch byte other than 0 and 1 as its number), null for a field past the file's end.
Fields cfgFields(const CfgImage& cfg);

// The help text of those keys, and of the file (for cfg-info and cfg-set).
std::string_view cfgKeysHelp();

}  // namespace torvane::cli
