/*
 * Changes fields of existing building and unit records. The words after FILE are grouped into one
 * argument set per record, and one session applies the sets in order before finish() gives the
 * exit code.
 */
#include "MapEditCommand.h"

#include "RecordKeys.h"
#include "RecordSession.h"

namespace torvane::cli {

std::string_view MapEditCommand::summary() const { return "change fields of buildings and units"; }

std::string_view MapEditCommand::help() const {
    static const std::string text = RecordSession::help(R"(Changes fields of buildings and units as the map editor's cells do. Name each record by its
number in map-records (building:N or unit:N, for the file as it is on disk), followed by
the keys to change:
  torvane-cli map-edit M05.edt building:3 owner=computer life=80 unit:12 x=40 y=22
Changing a building's code to a building or turret code also sets its type word, as in the
map editor.
)", true);
    return text;
}

int MapEditCommand::run(const CommandLine& line, Answer& answer) const {
    // Three words are the least that can change anything: the file, one record and one KEY=VALUE.
    if (line.words.size() < 3) throw usageError("map-edit takes FILE, then building:N or unit:N and KEY=VALUE");
    // The false marks these as existing records, where map-add passes true.
    const auto records = parseRecordArguments(RecordSession::recordWords(line), false, answer);
    RecordSession session(name(), line, line.words.front());
    for (const RecordArguments& r : records) session.edit(r);
    return session.finish(answer);
}

}  // namespace torvane::cli
