/*
 * Reads one settings file into memory, turns it into a list of keyed fields and prints that list
 * as a JSON object or as text lines. Both answers are built from the same list, so they cannot
 * disagree about a value. A file that is refused stops the command before any output begins.
 */
#include "CfgInfoCommand.h"

#include "CfgFields.h"
#include "CommandFiles.h"

namespace torvane::cli {

std::string_view CfgInfoCommand::summary() const { return "show the game's settings file"; }

std::string_view CfgInfoCommand::help() const {
    static const std::string text = "Shows the fields of the game's settings file under the keys cfg-set takes. Reads the\nfile only.\n\n" +
                                    std::string(cfgKeysHelp());
    return text;
}

int CfgInfoCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() != 1) throw usageError("cfg-info takes one FILE");
    const std::string& file = line.words.front();
    const CfgImage cfg = readSettings(name(), file, false);
    const Fields fields = cfgFields(cfg);
    if (answer.json()) {
        JsonWriter& json = answer.begin();
        json.key("file").value(file);
        json.key("size").number(cfg.size());
        json.key("settings").beginObject();
        writeFields(json, fields);
        json.endObject();
        return answer.end();
    }
    answer.out() << file << ": " << cfg.size() << " bytes\n";
    // The loop index also picks the entry of CfgFields::Editable, so the fields must come in that
    // table's order, one for each entry.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        answer.out() << "  " << fields[i].key << " = ";
        // A switch that still holds a number has an unusual byte: 7 prints as "on (byte 7)", while
        // 0 and 1 are bools by now and print as off and on.
        if (std::holds_alternative<std::monostate>(fields[i].value))
            answer.out() << "(not in this file: it ends before byte " << CfgFields::Editable[i].offset << ")";
        else if (CfgFields::Editable[i].isSwitch && std::holds_alternative<std::int64_t>(fields[i].value))
            answer.out() << "on (byte " << valueText(fields[i].value) << ")";
        else
            answer.out() << valueText(fields[i].value);
        answer.out() << '\n';
    }
    return ExitOk;
}

}  // namespace torvane::cli
