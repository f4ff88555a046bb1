/*
 * Opens a RecordSession on one map and finishes it at once with no edit in between, so the
 * session's own save is the command's entire effect.
 */
#include "MapRebuildCommand.h"

#include "RecordSession.h"

namespace torvane::cli {

std::string_view MapRebuildCommand::summary() const { return "rewrite a map in the map editor's save order"; }

std::string_view MapRebuildCommand::help() const {
    // Static because the returned view points into this string, which has to outlive the call.
    static const std::string text =
        RecordSession::help("Rewrites a map as the map editor's save does, without changing a record.\n", false);
    return text;
}

int MapRebuildCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() != 1) throw usageError("map-rebuild takes one FILE");
    RecordSession session(name(), line, line.words.front());
    return session.finish(answer);
}

}  // namespace torvane::cli
