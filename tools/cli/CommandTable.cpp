/*
 * Turns the argument list into one command run and an exit code. The language is settled first,
 * then help and version are answered, and only then is the first word looked up in the command
 * table. The command's own options decide how the rest is parsed. Errors thrown during parsing or
 * running end in a single Answer, which puts them out as text or JSON.
 */
#include "CommandTable.h"

#include "CfgInfoCommand.h"
#include "CfgSetCommand.h"
#include "MapAddCommand.h"
#include "MapCheckCommand.h"
#include "MapDeleteCommand.h"
#include "MapEditCommand.h"
#include "MapInfoCommand.h"
#include "MapPictureCommand.h"
#include "MapRebuildCommand.h"
#include "MapRecordsCommand.h"
#include "MapSetCommand.h"
#include "MapSwapCommand.h"
#include "common/Version.h"
#include "CodeNames.h"

#include <array>
#include <exception>

namespace torvane::cli {
namespace {

constexpr std::string_view ExitCodesHelp = R"(Exit codes:
  0  done
  1  a file was refused (no such file, too small or too large, not a map or not a settings
     file) or could not be written; nothing was written, unless the message says what was
  2  bad command line (unknown command, option, key or record, a bad value); nothing was written
)";

constexpr std::string_view JsonHelp =
    "With --json the answer is one JSON object (on stdout, or on stderr when the command fails)\n"
    "with \"command\", \"exit\" and \"notes\"; the README describes every member.\n";

// The commands are function statics: built on the first call and alive until the program ends, so
// the pointers stay valid. The order of the array is the order of the help list. A new command
// needs its static, its entry and a larger array size, here and in the return type.
const std::array<const CliCommand*, 12>& commands() {
    static const MapInfoCommand mapInfo;
    static const MapRecordsCommand mapRecords;
    static const MapEditCommand mapEdit;
    static const MapAddCommand mapAdd;
    static const MapDeleteCommand mapDelete;
    static const MapSetCommand mapSet;
    static const MapSwapCommand mapSwap;
    static const MapRebuildCommand mapRebuild;
    static const MapCheckCommand mapCheck;
    static const MapPictureCommand mapPicture;
    static const CfgInfoCommand cfgInfo;
    static const CfgSetCommand cfgSet;
    static const std::array<const CliCommand*, 12> all{&mapInfo, &mapRecords, &mapEdit,  &mapAdd,     &mapDelete, &mapSet,
                                                       &mapSwap, &mapRebuild, &mapCheck, &mapPicture, &cfgInfo,   &cfgSet};
    return all;
}

// The match is exact, with no abbreviations and no folding of case; null means no such command.
const CliCommand* findCommand(std::string_view name) {
    for (const CliCommand* c : commands())
        if (c->name() == name) return c;
    return nullptr;
}

void writeOverview(std::ostream& to) {
    to << "torvane-cli " << kVersion << ": the map and settings file tools of Torvane, for batch work\n\n"
          "usage: torvane-cli COMMAND ARGUMENTS [--json]\n"
          "       torvane-cli help COMMAND      explains a command (also: torvane-cli COMMAND --help)\n"
          "       torvane-cli help codes        lists the building, turret and unit codes\n"
          "       torvane-cli --version\n\n"
          "Commands:\n";
    for (const CliCommand* c : commands()) {
        std::string name(c->name());
        // Pads the name to a column of 14, so "cfg-info" gets six spaces. A longer name would be
        // cut, so the width has to grow with the longest name.
        name.resize(14, ' ');
        to << "  " << name << c->summary() << '\n';
    }
    to << "\nCommands that change a map or settings file change FILE in place, through a temporary file\n"
          "that replaces it; they take --dry-run (show what would change, write nothing) and -o OUT\n"
          "(write to OUT instead). map-check only reads; map-picture writes only its picture (-o).\n"
       << JsonHelp << '\n'
       << ExitCodesHelp;
}

void writeCommandHelp(std::ostream& to, const CliCommand& c) {
    to << "usage: torvane-cli " << c.usage() << "\n\n" << c.help() << '\n' << JsonHelp << '\n' << ExitCodesHelp;
}

void writeCodes(std::ostream& to) {
    // Both ends are included: 25 to 29 lists five codes.
    const auto range = [&](std::string_view title, int first, int last) {
        to << title << ":\n";
        for (int code = first; code <= last; ++code) to << "  " << code << "  " << CodeNames::name(code) << '\n';
    };
    range("Buildings (building code)", 100, 108);
    range("Turrets (building code)", 25, 29);
    range("Tanks (unit code; also in factory slots)", 1, 15);
    range("Special units (unit code; also in factory slots)", 40, 46);
    range("Air units (slots of the air strike building 104)", 30, 34);
    range("Resource factors (slots of the buildings 105-107)", 16, 24);
    to << "Owners:\n  player    0  " << CodeNames::ownerName(0) << "\n  computer  1  " << CodeNames::ownerName(1)
       << "\n  neutral   2  " << CodeNames::ownerName(2) << '\n';
}

// help [TOPIC] [--json]
int runHelp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Made before parsing and outside the try block, because a parse error must already be
    // answered in the form asked for; hence --json is looked for in the raw arguments.
    Answer answer("help", asksForJson(args), out, err);
    try {
        const CommandLine line = parseCommandLine(args, {});
        if (line.words.size() > 1) throw usageError("help takes one COMMAND");
        const std::string topic = line.words.empty() ? "" : line.words.front();
        const CliCommand* command = findCommand(topic);
        // An empty topic and "codes" are valid although they name no command, so a null command
        // alone is not an error.
        if (!topic.empty() && topic != "codes" && command == nullptr)
            throw usageError("unknown command \"" + topic + "\" (torvane-cli help lists the commands)");
        if (answer.json()) {
            JsonWriter& json = answer.begin();
            json.key("commands").beginArray();
            for (const CliCommand* c : commands()) {
                // A named command narrows the array to one entry; with no command, all are listed.
                // The array form stays the same either way.
                if (command != nullptr && c != command) continue;
                json.beginObject();
                json.key("name").value(c->name());
                json.key("usage").value(c->usage());
                json.key("summary").value(c->summary());
                json.key("help").value(c->help());
                json.endObject();
            }
            json.endArray();
            return answer.end();
        }
        if (topic == "codes")
            writeCodes(out);
        else if (command != nullptr)
            writeCommandHelp(out, *command);
        else
            writeOverview(out);
        return ExitOk;
    } catch (const CliError& e) {
        return answer.fail(e, "");
    }
}

}  // namespace

int runCommandLine(std::vector<std::string> args, std::ostream& out, std::ostream& err, InterfaceLanguage language) {
    std::string languageError;
    // The language option may stand anywhere, even ahead of the command, so it is dealt with
    // before the first argument is read as a command name. Without a usable option the caller's
    // language applies, and it is set even when the option is in error.
    CodeNames::use(takeLanguageOption(args, languageError).value_or(language));
    if (!languageError.empty()) {
        Answer answer("", asksForJson(args), out, err);
        return answer.fail(usageError(languageError), "");
    }
    const std::string first = args.empty() ? "" : args.front();
    // With no arguments the range starts at begin() itself, since stepping one past it in an empty
    // vector is undefined.
    const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (first == "help" || first == "--help" || first == "-h") return runHelp(rest, out, err);
    if (first == "--version" || first == "version") {
        if (!asksForJson(rest)) {
            out << "torvane-cli " << kVersion << '\n';
            return ExitOk;
        }
        Answer answer("version", true, out, err);
        answer.begin().key("version").value(kVersion);
        return answer.end();
    }
    const CliCommand* command = findCommand(first);
    if (command == nullptr) {
        Answer answer("", asksForJson(args), out, err);
        const int exit = answer.fail(usageError(first.empty() ? "no command given" : "unknown command \"" + first + "\""), "");
        // The extra hint is kept out of a JSON answer, where it would follow the object on stderr
        // and break its parsing.
        if (!answer.json()) err << "torvane-cli help lists the commands\n";
        return exit;
    }
    // Declared outside the try block so that both handlers can answer through it.
    Answer answer(std::string(command->name()), asksForJson(rest), out, err);
    try {
        const CommandLine line = parseCommandLine(rest, command->options());
        // Help is answered before run() checks its words, so "cfg-set --help" works without a
        // FILE. Only the command name and --json are passed on: "cfg-set --help --json" becomes
        // "help cfg-set --json".
        if (line.help) {
            std::vector<std::string> topic{std::string(command->name())};
            if (line.json) topic.emplace_back("--json");
            return runHelp(topic, out, err);
        }
        return command->run(line, answer);
    } catch (const CliError& e) {
        // CliError does not derive from std::exception, so it needs this handler of its own.
        return answer.fail(e, command->usage());
    } catch (const std::exception& e) {
        // Other standard exceptions, such as running out of memory, become exit code 1 with their
        // own text and no file name.
        return answer.fail(refusal(std::string("stopped: ") + e.what(), ""), "");
    }
}

}  // namespace torvane::cli
