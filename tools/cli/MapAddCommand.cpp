/*
 * Adds new building and unit records to a map file. The words after FILE become one argument set
 * per record, each set is added to a single session, and the session's finish() gives the exit
 * code.
 */
#include "MapAddCommand.h"

#include "RecordKeys.h"
#include "RecordSession.h"

namespace torvane::cli {

std::string_view MapAddCommand::summary() const { return "add buildings and units"; }

std::string_view MapAddCommand::help() const {
    // Kept static because the returned view points into this string.
    static const std::string text = RecordSession::help(R"(Adds buildings and units as the map editor's Add does. Name the kind of each new record
(building or unit), followed by the keys to set on it:
  torvane-cli map-add M05.edt building code=27 owner=computer x=40 y=22 unit code=40
What is not given takes the map editor's defaults for a new record:
  building: code 100 (基地), owner player, x 10, y 10, level 1, life 100, satellite
            defence on, type word 13536 (also for turret codes), empty unit slots
  unit:     code 1 (轻型防空), owner player, x 10, y 10 (pixels 336)
New records go to the end of their list, and from there to their place in the save order.
)", true);
    return text;
}

int MapAddCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() < 2) throw usageError("map-add takes FILE, then building or unit and KEY=VALUE");
    // Every record is parsed before the session is created, and they are then added in command
    // line order.
    const auto records = parseRecordArguments(RecordSession::recordWords(line), true, answer);
    RecordSession session(name(), line, line.words.front());
    for (const RecordArguments& r : records) session.add(r);
    return session.finish(answer);
}

}  // namespace torvane::cli
