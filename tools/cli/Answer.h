#pragma once

#include "CliError.h"
#include "JsonWriter.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::cli {

// How a command answers. As text: reports on stdout, notes and problems on stderr, each line
// "torvane-cli: ...". With --json: exactly one JSON object, on stdout when the command
// succeeds and on stderr when it fails; every object begins with "command" and "exit", and
// the notes (numbers capped, ...) go into its "notes" array instead of stderr.
class Answer {
public:
    Answer(std::string command, bool json, std::ostream& out, std::ostream& err);

    bool json() const { return json_; }
    std::ostream& out() { return out_; }  // the text report

    // A remark that does not stop the command ("x 300 capped to 255").
    void note(const std::string& text);

    // The JSON answer of a command that ran through: begin() opens the object and writes
    // "command" and "exit" (0, or what the command found, as map-check's 1 for a map with an
    // error); the command adds its members; end() adds "notes", closes it and gives the exit.
    JsonWriter& begin(int exit = ExitOk);
    int end();

    // Answers an error (text or JSON) and gives its exit code. `usage` is the command's usage
    // line, added to the text answer of a bad command line.
    int fail(const CliError& error, std::string_view usage);

private:
    std::string command_;
    bool json_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::string> notes_;
    std::optional<JsonWriter> writer_;
    int exit_ = ExitOk;
};

}  // namespace torvane::cli
