#pragma once

#include "Answer.h"
#include "ArgumentValues.h"
#include "Fields.h"
#include "JsonWriter.h"
#include "common/SizeLimits.h"
#include "maps/EdtImage.h"
#include "settings/CfgImage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace torvane::cli {

// Reads the map a command works on, with the command's size limits. A file that cannot be
// read, is too small or too large, or is plainly not a map (EdtImage::looksLikeMap) is
// refused with the reason (CliError, exit 1). `writes`: the command would write.
EdtImage readMap(std::string_view command, const std::string& file, SizeLimits limits, bool writes);

// Reads a settings file. Refused besides: a file larger than CfgImage::LargestPlausible, and
// a map.
CfgImage readSettings(std::string_view command, const std::string& file, bool writes);

// Where a writing command writes (-o OUT, else the file itself, in place) and what it says
// about it. Every write is a safe save: the target is replaced whole or left as it was.
class OutputFile {
public:
    OutputFile(std::string_view command, const CommandLine& line, std::string file);

    const std::string& output() const { return output_; }
    bool dryRun() const { return dryRun_; }

    // Writes the new bytes (not on a dry run). A failed save throws a CliError (exit 1).
    void write(std::span<const std::uint8_t> bytes, std::size_t sizeBefore);

    // "file", "output", "dry-run", "written" and "size": {"before", "after"} (null before write()).
    void writeJson(JsonWriter& json) const;
    // "saved OUT (N bytes, was M)" or "dry run, nothing written: OUT would have N bytes (now M)".
    std::string text() const;

    // The answer of a command that sets fields (map-set, cfg-set), after write(): the changed
    // fields ("key before -> after" lines, or "changes" in JSON) and the file written.
    int answerChanges(Answer& answer, const std::vector<FieldChange>& changes) const;

private:
    std::string command_;
    std::string file_;
    std::string output_;
    bool dryRun_ = false;
    bool written_ = false;
    bool measured_ = false;  // write() was called
    std::size_t before_ = 0;
    std::size_t after_ = 0;
};

}  // namespace torvane::cli
