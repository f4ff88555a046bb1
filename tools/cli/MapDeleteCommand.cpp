/*
 * Deletes the numbered buildings and units named on the command line. All references are parsed
 * and compared before a session exists, then removed in the order given, and finish() supplies the
 * exit code.
 */
#include "MapDeleteCommand.h"

#include "RecordSession.h"

namespace torvane::cli {

std::string_view MapDeleteCommand::summary() const { return "delete buildings and units"; }

std::string_view MapDeleteCommand::help() const {
    static const std::string text = RecordSession::help(R"(Deletes buildings and units, named by their numbers in map-records (building:N or unit:N,
for the file as it is on disk, so deleting building:3 does not move building:4 before the
command is done):
  torvane-cli map-delete M05.edt building:3 building:4 unit:12
)", false);
    return text;
}

int MapDeleteCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() < 2) throw usageError("map-delete takes FILE, then building:N or unit:N");
    std::vector<RecordRef> refs;
    for (const std::string& word : RecordSession::recordWords(line)) {
        const auto ref = parseRecordRef(word);
        // A malformed word ends the command before the session is created, so no record has been
        // removed yet.
        if (!ref) throw usageError("expected building:N or unit:N, got \"" + word + "\"");
        // Each reference is compared with those before it: building:3 unit:3 passes, building:3
        // building:3 is a usage error.
        for (const RecordRef& earlier : refs)
            if (earlier == *ref) throw usageError(ref->text() + " is given twice");
        refs.push_back(*ref);
    }
    RecordSession session(name(), line, line.words.front());
    for (const RecordRef& ref : refs) session.remove(ref);
    return session.finish(answer);
}

}  // namespace torvane::cli
