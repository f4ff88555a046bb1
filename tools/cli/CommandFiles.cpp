/*
 * Loads the files that commands work on and saves their results. The two readers either return a
 * usable image or throw, so callers need no check of their own. OutputFile remembers target, sizes
 * and outcome: write() must come before the text answer, which reports the sizes it recorded.
 */
#include "CommandFiles.h"

#include "CliError.h"
#include "Utf8Path.h"
#include "common/WholeFile.h"

namespace torvane::cli {

namespace {

CliError notAMap(const std::string& file, bool writes) {
    return refusal(file + ": not a map: no building or unit record follows its 376-byte header and it does not end "
                          "with the map end marker (232 29 0 0)" + (writes ? "; nothing was written" : ""),
                   file);
}

}  // namespace

EdtImage readMap(std::string_view command, const std::string& file, SizeLimits limits, bool writes) {
    const auto path = pathFromUtf8(file);
    LoadResult<EdtImage> loaded = EdtImage::load(path, limits);
    // The load status is tested first, because the image is meaningful only after a successful
    // load.
    if (!loaded.ok()) throw fileError(command, path, loaded.status, limits, writes);
    if (!loaded.value.looksLikeMap()) throw notAMap(file, writes);
    // The value is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(loaded.value);
}

CfgImage readSettings(std::string_view command, const std::string& file, bool writes) {
    const auto path = pathFromUtf8(file);
    // The upper limit is the largest plausible size, so a huge file is turned away by the read.
    constexpr SizeLimits limits{CfgImage::Limits.minimum, CfgImage::LargestPlausible};
    const LoadResult<std::vector<std::uint8_t>> read = WholeFile::read(path, limits);
    const std::string nothing = writes ? "; nothing was written" : "";
    // Handled ahead of the general file error to give a clearer reason. If the size cannot be had,
    // the sentence reads "it is far larger" instead of naming the bytes.
    if (read.status.error == FileError::TooLarge) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        throw refusal(file + ": not a settings file: " + (ec ? std::string("it is") : std::to_string(size) + " bytes,") +
                          " far larger than any settings file (at most " + std::to_string(limits.maximum) + " bytes)" +
                          nothing,
                      file);
    }
    if (!read.ok()) throw fileError(command, path, read.status, limits, writes);
    // A map can lie within the size limits too, so the bytes are tested as a map before they are
    // taken as settings.
    if (EdtImage(read.value).looksLikeMap())
        throw refusal(file + ": not a settings file: this is a map (map-info shows it)" + nothing, file);
    return CfgImage(read.value);
}

// The default target is copied from the member file_, not from the parameter, which has been moved
// from by then; this relies on file_ being declared before output_.
OutputFile::OutputFile(std::string_view command, const CommandLine& line, std::string file)
    : command_(command), file_(std::move(file)), output_(line.output.value_or(file_)), dryRun_(line.dryRun) {}

void OutputFile::write(std::span<const std::uint8_t> bytes, std::size_t sizeBefore) {
    // The sizes are recorded ahead of the dry-run exit, so a dry run can report them as well.
    before_ = sizeBefore;
    after_ = bytes.size();
    measured_ = true;
    if (dryRun_) return;
    const auto path = pathFromUtf8(output_);
    const FileStatus saved = WholeFile::writeSafely(path, bytes);
    if (!saved.ok()) throw fileError(command_, path, saved, {}, true);
    // Reached only after a successful save; a dry run leaves the flag false.
    written_ = true;
}

void OutputFile::writeJson(JsonWriter& json) const {
    json.key("file").value(file_);
    json.key("output").value(output_);
    json.key("dry-run").value(dryRun_);
    json.key("written").value(written_);
    if (!measured_) {
        json.key("size").null();  // not got that far
        return;
    }
    json.key("size").beginObject();
    json.key("before").number(before_);
    json.key("after").number(after_);
    json.endObject();
}

std::string OutputFile::text() const {
    const std::string sizes = std::to_string(after_) + " bytes";
    // The old size belongs to FILE, so it is named only when FILE is also the target; beside
    // another OUT it would mislead.
    if (dryRun_)
        return "dry run, nothing written: " + output_ + " would have " + sizes +
               (output_ == file_ ? " (now " + std::to_string(before_) + ")" : "");
    return "saved " + output_ + " (" + sizes + (output_ == file_ ? ", was " + std::to_string(before_) : "") + ")";
}

int OutputFile::answerChanges(Answer& answer, const std::vector<FieldChange>& changes) const {
    if (answer.json()) {
        JsonWriter& json = answer.begin();
        writeJson(json);
        json.key("changes");
        writeChanges(json, changes);
        return answer.end();
    }
    for (const FieldChange& c : changes)
        answer.out() << c.key << " " << valueText(c.before) << " -> " << valueText(c.after) << '\n';
    if (changes.empty()) answer.out() << "no value changed\n";
    answer.out() << text() << '\n';
    return ExitOk;
}

}  // namespace torvane::cli
