/*
 * Checks one KEY=VALUE argument against the shape its key has and gives the number to store. The
 * key is looked up first, because its shape decides how the value is read.
 */
#include "SettingArgument.h"

#include "ArgumentValues.h"

namespace torvane::cli {

SettingArgument parseSettingArgument(std::string_view argument,
                                     const std::function<std::optional<SettingShape>(std::string_view)>& shapeOf,
                                     std::string_view command, Answer& answer) {
    const auto kv = splitKeyValue(argument);
    if (!kv) throw usageError("expected KEY=VALUE, got \"" + std::string(argument) + "\"");
    const auto shape = shapeOf(kv->key);
    if (!shape)
        throw usageError("unknown key \"" + kv->key + "\" (torvane-cli help " + std::string(command) + " lists the keys)");
    if (shape->isSwitch) {
        const auto on = parseSwitch(kv->value);
        if (!on) throw usageError(kv->key + " takes on or off, not \"" + kv->value + "\"");
        return SettingArgument{kv->key, *on ? 1u : 0u};
    }
    const auto number = parseWholeNumber(kv->value);
    // With a maximum of 100, the value 250 is refused here unless the shape caps; then it passes,
    // is noted below and becomes 100. Text that is not a whole number is refused either way.
    if (!number || (*number > shape->maximum && !shape->capsAbove))
        throw usageError(kv->key + " takes a whole number 0-" + std::to_string(shape->maximum) + ", not \"" +
                         kv->value + "\"");
    if (*number > shape->maximum) {
        answer.note(kv->key + " " + kv->value + " capped to " + std::to_string(shape->maximum));
        return SettingArgument{kv->key, static_cast<std::uint32_t>(shape->maximum)};
    }
    return SettingArgument{kv->key, static_cast<std::uint32_t>(*number)};
}

}  // namespace torvane::cli
