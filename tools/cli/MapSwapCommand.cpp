/*
 * Swaps the two sides in one or more maps and reports what became of each file. The arguments are
 * checked, then all maps are read into memory, and only then is each one swapped and saved in
 * turn, so an unreadable map stops the batch before the first write. The vectors files and images
 * run in parallel: entry i of both belongs to the same argument. When a save fails, the states
 * kept in files tell which maps were swapped, which one failed and which were not tried.
 */
#include "MapSwapCommand.h"

#include "CommandFiles.h"
#include "Utf8Path.h"
#include "maps/MapFileLimits.h"
#include "maps/SideSwap.h"

#include <filesystem>

namespace torvane::cli {
namespace {

// One file of the batch and what became of it (its image is kept apart: this is copied into
// the error).
struct SwapFile {
    std::string file;
    OutputFile output;
    // Zero until the swap has run on the file's image; JSON shows null instead of these zeros
    // while the state is NotTried.
    SideSwap::Totals totals{};
    enum class State { NotTried, Swapped, Failed } state = State::NotTried;
};

// A dry run also ends in the state Swapped, as the write call returned normally. Only the name
// differs, so that the answer does not claim a changed file.
std::string_view stateName(const SwapFile& f) {
    switch (f.state) {
        case SwapFile::State::Swapped: return f.output.dryRun() ? "dry-run" : "swapped";
        case SwapFile::State::Failed: return "failed";
        case SwapFile::State::NotTried: break;
    }
    return "not-tried";
}

void writeFileJson(JsonWriter& json, const SwapFile& f) {
    json.beginObject();
    json.key("status").value(stateName(f));
    f.output.writeJson(json);
    // A failed file still shows its numbers, since the swap in memory had been counted before the
    // save was tried.
    for (const auto& [key, count] : {std::pair{"buildings", f.totals.buildings}, std::pair{"units", f.totals.units},
                                     std::pair{"changed-sides", f.totals.swapped}}) {
        json.key(key);
        if (f.state == SwapFile::State::NotTried)
            json.null();
        else
            json.number(count);
    }
    json.endObject();
}

// "a.edt, b.edt" of the files in a state, or "none".
std::string names(const std::vector<SwapFile>& files, SwapFile::State state) {
    std::string text;
    for (const SwapFile& f : files) {
        if (f.state != state) continue;
        if (!text.empty()) text += ", ";
        text += f.file;
    }
    return text.empty() ? "none" : text;
}

// The texts are compared first, then the file system is asked, so a.edt and ./a.edt count as one
// file. With the error code passed in, a path that cannot be looked up gives false instead of
// throwing, and reading the file later deals with it.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return a == b || std::filesystem::equivalent(pathFromUtf8(a), pathFromUtf8(b), ec);
}

}  // namespace

std::string_view MapSwapCommand::summary() const { return "swap the player's and the computer's sides of maps"; }

std::string_view MapSwapCommand::help() const {
    return R"(Swaps the sides of each map as the side swap tool does: every building, turret and unit
of the player (owner 0) goes to the computer (owner 1) and the other way round; neutral
records and any other owner stay. The header (money, research, air force, turrets, time
limit) stays with its side. Swapping a file twice gives back its bytes.

Each FILE must be a map of 457 to 5,000,001 bytes. Every file is read and checked before any
is written, so a refused file stops the batch with no file changed. Each file is then written
in place, one after the other, through a temporary file that replaces it. If a save fails,
the batch stops there: the files before it are swapped, that file and the ones after it are
not, and the answer (exit 1) lists both. Running the same command again would swap the
swapped files back: give it only the files that were not swapped. A file given twice is
refused, since the second swap would undo the first.
  --dry-run   show what would change; write nothing
  -o OUT      with one FILE only: write the swapped map to OUT (FILE is only read)
)";
}

int MapSwapCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.empty()) throw usageError("map-swap takes at least one FILE");
    if (line.output && line.words.size() > 1) throw usageError("-o works with one FILE only");
    // Each file is compared with the ones before it, so the message names the later argument. Four
    // files take 6 comparisons.
    for (std::size_t i = 0; i < line.words.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (sameFile(line.words[i], line.words[j]))
                throw usageError(line.words[i] + " is given twice (the second swap would undo the first)");

    std::vector<SwapFile> files;
    std::vector<EdtImage> images;
    for (const std::string& file : line.words) {
        try {
            images.push_back(readMap(name(), file, MapFileLimits::SideSwap, true));
        } catch (CliError& e) {
            // No save has begun while the maps are being read, which is what makes this addition
            // true. The bare throw passes on the same exception object, so the longer message goes
            // with it.
            if (line.words.size() > 1) e.message += " (no file of this batch was changed)";
            throw;
        }
        files.push_back({file, OutputFile(name(), line, file)});
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        SwapFile& f = files[i];
        const std::size_t size = images[i].size();
        // The swap changes only the image in memory, in a dry run too, so the totals are real
        // counts there as well. Only the write below can touch a file.
        f.totals = SideSwap::apply(images[i].mutableBytes());
        try {
            f.output.write(images[i].bytes(), size);
        } catch (CliError& e) {
            // Has to be set before the message and the details are built, as both read the states;
            // otherwise this file would be listed as not tried.
            f.state = SwapFile::State::Failed;
            if (files.size() > 1) {
                // The reason says that this file was left as it was; the batch says the rest.
                for (const std::string_view tail : {"; nothing was written", "; the file was left as it was"})
                    if (e.message.ends_with(tail)) e.message.resize(e.message.size() - tail.size());
                // If b.edt fails in a batch of a.edt, b.edt and c.edt, this reads "Swapped: a.edt.
                // Not swapped: b.edt, c.edt (not tried)." When the last file fails, the final part
                // is dropped, so it never says "none (not tried)".
                e.message += "; it was left as it was and the batch stopped there. Swapped: " +
                             names(files, SwapFile::State::Swapped) + ". Not swapped: " + f.file +
                             (i + 1 == files.size() ? "" : ", " + names(files, SwapFile::State::NotTried) + " (not tried)") +
                             ".";
            }
            // The list is captured by copy because the error leaves this function, and the local
            // vector is gone by the time the details are written.
            e.details = [files](JsonWriter& json) {
                json.key("files").beginArray();
                for (const SwapFile& each : files) writeFileJson(json, each);
                json.endArray();
            };
            throw;
        }
        f.state = SwapFile::State::Swapped;
        // Text is written file by file, so the lines of the files already swapped precede a later
        // failure. JSON is one answer and waits until the batch is through.
        if (!answer.json())
            answer.out() << f.file << ": " << f.totals.buildings << " buildings and " << f.totals.units << " units, "
                         << f.totals.swapped << " of them change sides; " << f.output.text() << '\n';
    }
    if (answer.json()) {
        JsonWriter& json = answer.begin();
        json.key("dry-run").value(line.dryRun);
        json.key("files").beginArray();
        for (const SwapFile& f : files) writeFileJson(json, f);
        json.endArray();
        return answer.end();
    }
    return ExitOk;
}

}  // namespace torvane::cli
