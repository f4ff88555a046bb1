#pragma once

#include "Answer.h"
#include "ArgumentValues.h"
#include "CommandFiles.h"
#include "RecordFields.h"
#include "RecordKeys.h"
#include "maps/RecordLists.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::cli {

// A map opened by a record command (map-edit, map-add, map-delete, map-rebuild): its lists
// as the building and unit editor holds them, the changes made through the editor's rules
// (RecordLists), and the editor's save: header, kept records in the save order, end marker.
// Records are named by their numbers in the file as it is on disk; the save renumbers them
// in its order, and the answer says where each changed record lands.
class RecordSession {
public:
    RecordSession(std::string_view command, const CommandLine& line, std::string file);

    // Changes the record's cells (map-edit). A number past the end of its list is a usage error.
    void edit(const RecordArguments& record);
    // Adds a record of the kind with the editor's defaults, then sets the given keys (map-add);
    // a code is given to the new record as the editor's type chooser gives it.
    void add(const RecordArguments& record);
    // Marks the record deleted (map-delete).
    void remove(const RecordRef& ref);

    // Rebuilds, writes (unless a dry run) and answers. Throws when the save fails.
    int finish(Answer& answer);

    // A record command's help: its own text, the keys (map-edit, map-add) and what the save
    // writes, with --dry-run and -o.
    static std::string help(std::string_view text, bool keys);
    // The words after FILE.
    static std::span<const std::string> recordWords(const CommandLine& line);

private:
    struct Change {
        std::string_view action;  // "edit", "add", "delete"
        RecordRef ref;
        Fields before;  // empty for an add
        Fields after;   // the record as it was, for a delete
    };

    void checkExists(const RecordRef& ref) const;
    Fields fieldsOf(const RecordRef& ref) const;

    std::string file_;
    RecordLists lists_;
    std::vector<std::uint8_t> buffer_;  // the file's bytes once read, reused for the save
    std::size_t sizeBefore_ = 0;
    std::size_t strayBytes_ = 0;  // bytes after the header in no record, the end marker left aside
    OutputFile output_;
    std::vector<Change> changes_;
};

}  // namespace torvane::cli
