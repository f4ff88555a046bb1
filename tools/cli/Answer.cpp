/*
 * Writes one command's outcome as plain text or as a single JSON object. Notes go out at once in
 * text mode but are held in JSON mode, because their array comes last in the object. A command
 * that succeeds calls begin(), adds members through the returned writer and then calls end(),
 * while fail() builds a separate object on the error stream.
 */
#include "Answer.h"

namespace torvane::cli {

Answer::Answer(std::string command, bool json, std::ostream& out, std::ostream& err)
    : command_(std::move(command)), json_(json), out_(out), err_(err) {}

void Answer::note(const std::string& text) {
    if (json_)
        notes_.push_back(text);
    else
        err_ << "torvane-cli: note: " << text << '\n';
}

JsonWriter& Answer::begin(int exit) {
    exit_ = exit;
    writer_.emplace(out_);
    writer_->beginObject();
    writer_->key("command").value(command_);
    writer_->key("exit").number(exit);
    return *writer_;
}

// Needs begin() first, since writer_ is empty until then. The reset below also ends the life of
// the reference begin() returned.
int Answer::end() {
    writer_->key("notes").beginArray();
    for (const std::string& n : notes_) writer_->value(n);
    writer_->endArray();
    writer_->endObject();
    out_ << '\n';
    writer_.reset();
    return exit_;
}

int Answer::fail(const CliError& error, std::string_view usage) {
    if (!json_) {
        err_ << "torvane-cli: " << error.message << '\n';
        if (error.showUsage && !usage.empty())
            err_ << "usage: torvane-cli " << usage << "\n(torvane-cli help " << command_ << " explains it)\n";
        return error.exit;
    }
    JsonWriter json(err_);
    json.beginObject();
    if (command_.empty())
        json.key("command").null();
    else
        json.key("command").value(command_);
    json.key("exit").number(error.exit);
    json.key("error").value(error.message);
    if (error.file.empty())
        json.key("file").null();
    else
        json.key("file").value(error.file);
    // Runs while the object is still open, so the error can add its own members.
    if (error.details) error.details(json);
    json.key("notes").beginArray();
    for (const std::string& n : notes_) json.value(n);
    json.endArray();
    json.endObject();
    err_ << '\n';
    return error.exit;
}

}  // namespace torvane::cli
