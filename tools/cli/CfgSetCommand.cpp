/*
 * Parses all the KEY=VALUE words before it opens the file, applies them to the image in memory and
 * saves last. A bad argument or a field the file lacks therefore stops the command while the
 * target is still untouched. What it reports is the difference between two field lists, taken
 * before and after the edits.
 */
#include "CfgSetCommand.h"

#include "CfgFields.h"
#include "CommandFiles.h"
#include "SettingArgument.h"

#include <algorithm>
#include <optional>

namespace torvane::cli {
namespace {

// Returns a pointer into the shared table, so one key gives the same address each time; run()
// needs this to notice a repeated key. Null means no such key.
const CfgField* findField(std::string_view key) {
    const auto& fields = CfgFields::Editable;
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const CfgField& f) { return f.key == key; });
    return it == fields.end() ? nullptr : &*it;
}

struct Assignment {
    const CfgField* field;
    std::uint32_t value;
};

// Parses KEY=VALUE; a number that does not fit the field is refused.
Assignment parseAssignment(const std::string& argument, Answer& answer) {
    // The shape carries the largest value the field can store: 65535 for two bytes, else 255, so
    // 300 fits only a two-byte field.
    const auto shapeOf = [](std::string_view key) -> std::optional<SettingShape> {
        const CfgField* field = findField(key);
        if (field == nullptr) return std::nullopt;
        return SettingShape{field->isSwitch, field->width == 2 ? 65535u : 255u, false};
    };
    const SettingArgument parsed = parseSettingArgument(argument, shapeOf, "cfg-set", answer);
    return Assignment{findField(parsed.key), parsed.value};
}

}  // namespace

std::string_view CfgSetCommand::summary() const { return "change the game's settings file"; }

std::string_view CfgSetCommand::help() const {
    static const std::string text =
        "Sets fields of the game's settings file, as the settings editor stores them:\n"
        "  torvane-cli cfg-set \"State of War.cfg\" width=1920 height=1080 music-volume=200\n\n" +
        std::string(cfgKeysHelp()) +
        "\nOnly the named fields change; the file keeps its length. It is written in place, unless\n"
        "-o OUT names another file to write (FILE is then only read); the save goes to a temporary\n"
        "file that then replaces the target.\n"
        "  --dry-run   show what would change; write nothing\n"
        "  -o OUT      write the result to OUT instead of FILE\n";
    return text;
}

int CfgSetCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() < 2) throw usageError("cfg-set takes FILE and at least one KEY=VALUE");
    const std::string& file = line.words.front();
    std::vector<Assignment> assignments;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const Assignment a = parseAssignment(line.words[i], answer);
        // Without this check, width=800 width=1024 would quietly keep the last value.
        for (const Assignment& earlier : assignments)
            if (earlier.field == a.field) throw usageError(std::string(a.field->key) + " is given twice");
        assignments.push_back(a);
    }
    CfgImage cfg = readSettings(name(), file, true);
    // Must be taken before setValue() alters the image, or no change would show.
    const Fields before = cfgFields(cfg);
    for (const Assignment& a : assignments) {
        // Earlier assignments may already be in the image here, but that is only memory, so
        // stopping leaves the disk as it was.
        if (!cfg.setValue(*a.field, a.value))
            throw refusal(file + ": " + std::string(a.field->key) + " is not in this file (it has " +
                              std::to_string(cfg.size()) + " bytes); nothing was written",
                          file);
    }
    const auto changes = changedFields(before, cfgFields(cfg));

    OutputFile output(name(), line, file);
    output.write(cfg.bytes(), cfg.size());
    return output.answerChanges(answer, changes);
}

}  // namespace torvane::cli
