/*
 * Applies KEY=VALUE arguments to a map's header and saves the result. All arguments are parsed and
 * checked for repeats before the map is read. Most keys are then written one by one, while the
 * three time keys are collected and applied together, because what one of them may do depends on
 * the others. The header is worked on as a separate object and has to be put back into the image
 * before its bytes are written. The changes reported come from comparing the header's fields
 * before and after, not from the arguments.
 */
#include "MapSetCommand.h"

#include "MapHeaderKeys.h"
#include "CommandFiles.h"
#include "Fields.h"
#include "SettingArgument.h"
#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"

#include <map>
#include <optional>

namespace torvane::cli {
namespace {

// One parsed argument, with its value already brought within the key's cap. run compares the key
// pointers to find a key given twice.
struct Assignment {
    const MapHeaderKey* key;
    std::uint32_t value;
};

// Parses KEY=VALUE; numbers above a key's cap are brought down to it (with a note), as the
// map settings editor does while typing; only the outcome, which has no cap, is refused.
Assignment parseAssignment(const std::string& argument, Answer& answer) {
    // Tells the shared parser what a key accepts: whether it is a switch, its cap, and whether a
    // larger number may be brought down to that cap. An empty result means that there is no such
    // key.
    const auto shapeOf = [](std::string_view name) -> std::optional<SettingShape> {
        const MapHeaderKey* key = findMapHeaderKey(name);
        if (key == nullptr) return std::nullopt;
        return SettingShape{key->isSwitch(), key->cap(), key->kind != HeaderKeyKind::TimeOutcome};
    };
    const SettingArgument parsed = parseSettingArgument(argument, shapeOf, "map-set", answer);
    // The lookup result is used without a null test, so this relies on parseSettingArgument
    // letting through only names that shapeOf knows.
    return Assignment{findMapHeaderKey(parsed.key), parsed.value};
}

// The time group as the map settings editor stores it: turning the limit on proposes 5
// minutes when none are stored and keeps a stored outcome 0-2 (else 0); turning it off clears
// minutes and outcome; minutes and outcome need the limit on.
void applyTimeGroup(MapHeader& header, const std::map<HeaderKeyKind, std::uint32_t>& time) {
    // The map holds only the time keys that were given, so a missing key can be told from one
    // given as 0.
    const auto limit = time.find(HeaderKeyKind::TimeLimit);
    const auto minutes = time.find(HeaderKeyKind::TimeMinutes);
    const auto outcome = time.find(HeaderKeyKind::TimeOutcome);
    const bool wasOn = header.timeLimitActive();
    // A given time.limit decides; otherwise the header's present state counts. time.minutes=10
    // alone is thus accepted for a map whose limit is already on and refused for one where it is
    // off.
    const bool on = limit != time.end() ? limit->second != 0 : wasOn;
    if (!on) {
        if (minutes != time.end() || outcome != time.end())
            throw usageError("time.minutes and time.outcome need the time limit on (add time.limit=on)");
        // Clearing happens only on an explicit time.limit=off. A command that sets just money on a
        // map without a limit leaves the stored time bytes alone.
        if (limit != time.end()) header.storeTimeLimit(false, 0, TimeOutcome::Accomplished);
        return;
    }
    // The proposals apply only when the limit goes from off to on. With 0 minutes and outcome byte
    // 7 stored, time.limit=on gives 5 minutes and outcome 0; had the limit been on already, 0 and
    // 7 would stay.
    std::uint8_t m = header.timeLimitMinutes();
    if (!wasOn && m == 0) m = 5;
    // Given values come after the proposals, so time.limit=on with time.minutes=0 stores 0 and not
    // 5.
    if (minutes != time.end()) m = static_cast<std::uint8_t>(minutes->second);
    std::uint8_t o = header.timeOutcomeByte();
    if (!wasOn && o > 2) o = 0;
    if (outcome != time.end()) o = static_cast<std::uint8_t>(outcome->second);
    header.setTimeLimitActive(true);
    header.setTimeLimitMinutes(m);
    // Stored as a raw byte, so an outcome above 2 in a map whose limit was already on goes back
    // unchanged.
    header.setByte(MapHeader::TimeOutcomeOffset, o);
}

}  // namespace

std::string_view MapSetCommand::summary() const { return "change a map's settings: money, research, air force, turrets, time"; }

std::string_view MapSetCommand::help() const {
    return R"(Changes the settings in a map's header as the map settings editor does, with its caps:
  torvane-cli map-set M05.edt player.money=50000 computer.turret.ion-cannon=off time.limit=on

Keys (player.* and computer.* each):
  player.money                  0-900000
  player.research               0-9900
  player.ufo-attack             0-255
  player.ufo-production         on (UFOs can be produced) or off (barred)
  player.air.bomber, player.air.meteor-bomb, player.air.troop-ship, player.air.carpet-bomber,
  player.air.fighter            air force counts, 0-255
  player.turret.defence-cannon, player.turret.anti-air, player.turret.ion-cannon,
  player.turret.ryder-storm, player.turret.cluster-cannon    on or off
  time.limit                    on or off
  time.minutes                  0-255 (needs the time limit on)
  time.outcome                  when the time runs out: 0 任务完成 (accomplished), 1 任务失败
                                (failed), 2 援军到达 (reinforcements arrive); needs the limit on
Larger numbers are brought down to the cap, with a note. Turning the time limit on proposes 5
minutes when the map holds none; turning it off clears the minutes and the outcome.
map-info shows the current values under the same keys.

Only the header changes; the file keeps its length and every record. FILE must be a map of
at least 533 bytes. It is written in place, unless -o OUT names another file to write (FILE
is then only read); the save goes to a temporary file that then replaces the target.
  --dry-run   show what would change; write nothing
  -o OUT      write the result to OUT instead of FILE
)";
}

int MapSetCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() < 2) throw usageError("map-set takes FILE and at least one KEY=VALUE");
    const std::string& file = line.words.front();
    std::vector<Assignment> assignments;
    std::map<HeaderKeyKind, std::uint32_t> time;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const Assignment a = parseAssignment(line.words[i], answer);
        // With each key given at most once, the order of the arguments cannot decide which value
        // wins.
        for (const Assignment& earlier : assignments)
            if (earlier.key == a.key) throw usageError(a.key->name + " is given twice");
        assignments.push_back(a);
        const HeaderKeyKind kind = a.key->kind;
        // Time keys go into both containers: assignments for the repeat test above, and time for
        // applyTimeGroup. The write loop below skips them, as writing them singly would pass by
        // the group's rules.
        if (kind == HeaderKeyKind::TimeLimit || kind == HeaderKeyKind::TimeMinutes || kind == HeaderKeyKind::TimeOutcome)
            time[kind] = a.value;
    }

    EdtImage image = readMap(name(), file, MapFileLimits::MapSettingsEditor, true);
    MapHeader header = image.header();
    const Fields before = headerFields(header);
    for (const Assignment& a : assignments) {
        const HeaderKeyKind kind = a.key->kind;
        if (kind != HeaderKeyKind::TimeLimit && kind != HeaderKeyKind::TimeMinutes && kind != HeaderKeyKind::TimeOutcome)
            a.key->write(header, a.value);
    }
    // Runs even when no time key was given: with the limit off it then returns at once, and with
    // it on it stores the same minutes and outcome again.
    applyTimeGroup(header, time);
    image.setHeader(header);
    const auto changes = changedFields(before, headerFields(header));

    OutputFile output(name(), line, file);
    output.write(image.bytes(), image.size());
    return output.answerChanges(answer, changes);
}

}  // namespace torvane::cli
