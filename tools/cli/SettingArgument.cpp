#include "SettingArgument.h"

#include "ArgumentValues.h"
#include "Refusal.h"

namespace torvane::cli {

std::optional<SettingArgument> parseSettingArgument(
    std::string_view argument, const std::function<std::optional<SettingShape>(std::string_view)>& shapeOf,
    std::string_view listCommand, std::ostream& err) {
    const auto kv = splitKeyValue(argument);
    if (!kv) {
        reportProblem(err, "expected KEY=VALUE, got \"" + std::string(argument) + "\"");
        return std::nullopt;
    }
    const auto shape = shapeOf(kv->key);
    if (!shape) {
        reportProblem(err, "unknown key \"" + kv->key + "\" (" + std::string(listCommand) + " lists the keys)");
        return std::nullopt;
    }
    if (shape->isSwitch) {
        const auto on = parseSwitch(kv->value);
        if (!on) {
            reportProblem(err, kv->key + " takes on or off, not \"" + kv->value + "\"");
            return std::nullopt;
        }
        return SettingArgument{kv->key, *on ? 1u : 0u};
    }
    const auto number = parseWholeNumber(kv->value);
    if (!number || (*number > shape->maximum && !shape->capsAbove)) {
        reportProblem(err, kv->key + " takes a whole number 0-" + std::to_string(shape->maximum) + ", not \"" +
                               kv->value + "\"");
        return std::nullopt;
    }
    if (*number > shape->maximum) {
        err << "torvane-cli: note: " << kv->key << " " << kv->value << " capped to " << shape->maximum << '\n';
        return SettingArgument{kv->key, static_cast<std::uint32_t>(shape->maximum)};
    }
    return SettingArgument{kv->key, static_cast<std::uint32_t>(*number)};
}

}  // namespace torvane::cli
