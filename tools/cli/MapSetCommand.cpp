#include "MapSetCommand.h"

#include "MapHeaderKeys.h"
#include "Refusal.h"
#include "SettingArgument.h"
#include "Utf8Path.h"
#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"

#include <map>
#include <optional>

namespace torvane::cli {
namespace {

struct Assignment {
    const MapHeaderKey* key;
    std::uint32_t value;
};

// Parses KEY=VALUE; numbers above a key's cap are brought down to it (with a note), as the
// map settings editor does while typing; only the outcome, which has no cap, is refused.
std::optional<Assignment> parseAssignment(const std::string& argument, std::ostream& err) {
    const auto shapeOf = [](std::string_view name) -> std::optional<SettingShape> {
        const MapHeaderKey* key = findMapHeaderKey(name);
        if (key == nullptr) return std::nullopt;
        return SettingShape{key->isSwitch(), key->cap(), key->kind != HeaderKeyKind::TimeOutcome};
    };
    const auto parsed = parseSettingArgument(argument, shapeOf, "map-info", err);
    if (!parsed) return std::nullopt;
    return Assignment{findMapHeaderKey(parsed->key), parsed->value};
}

// The time group as the map settings editor stores it: turning the limit on proposes 5
// minutes when none are stored and keeps a stored outcome 0-2 (else 0); turning it off clears
// minutes and outcome; minutes and outcome need the limit on.
bool applyTimeGroup(MapHeader& header, const std::map<HeaderKeyKind, std::uint32_t>& time, std::ostream& err) {
    const auto limit = time.find(HeaderKeyKind::TimeLimit);
    const auto minutes = time.find(HeaderKeyKind::TimeMinutes);
    const auto outcome = time.find(HeaderKeyKind::TimeOutcome);
    const bool wasOn = header.timeLimitActive();
    const bool on = limit != time.end() ? limit->second != 0 : wasOn;
    if (!on) {
        if (minutes != time.end() || outcome != time.end()) {
            reportProblem(err, "time.minutes and time.outcome need the time limit on (add time.limit=on)");
            return false;
        }
        if (limit != time.end()) header.storeTimeLimit(false, 0, TimeOutcome::Accomplished);
        return true;
    }
    std::uint8_t m = header.timeLimitMinutes();
    if (!wasOn && m == 0) m = 5;
    if (minutes != time.end()) m = static_cast<std::uint8_t>(minutes->second);
    std::uint8_t o = header.timeOutcomeByte();
    if (!wasOn && o > 2) o = 0;
    if (outcome != time.end()) o = static_cast<std::uint8_t>(outcome->second);
    header.setTimeLimitActive(true);
    header.setTimeLimitMinutes(m);
    header.setByte(MapHeader::TimeOutcomeOffset, o);
    return true;
}

}  // namespace

int MapSetCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    if (args.size() < 2 || args.front().starts_with("-")) {
        reportProblem(err, "usage: torvane-cli " + std::string(usage()));
        return ExitUsage;
    }
    std::vector<Assignment> assignments;
    std::map<HeaderKeyKind, std::uint32_t> time;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto a = parseAssignment(args[i], err);
        if (!a) return ExitUsage;
        for (const Assignment& earlier : assignments)
            if (earlier.key == a->key) {
                reportProblem(err, a->key->name + " is given twice");
                return ExitUsage;
            }
        assignments.push_back(*a);
        const HeaderKeyKind kind = a->key->kind;
        if (kind == HeaderKeyKind::TimeLimit || kind == HeaderKeyKind::TimeMinutes || kind == HeaderKeyKind::TimeOutcome)
            time[kind] = a->value;
    }

    const auto path = pathFromUtf8(args.front());
    LoadResult<EdtImage> loaded = EdtImage::load(path, MapFileLimits::MapSettingsEditor);
    if (!loaded.ok()) {
        reportFileProblem(err, name(), path, loaded.status, MapFileLimits::MapSettingsEditor, true);
        return ExitRefused;
    }
    MapHeader header = loaded.value.header();
    for (const Assignment& a : assignments) {
        const HeaderKeyKind kind = a.key->kind;
        if (kind != HeaderKeyKind::TimeLimit && kind != HeaderKeyKind::TimeMinutes && kind != HeaderKeyKind::TimeOutcome)
            a.key->write(header, a.value);
    }
    if (!applyTimeGroup(header, time, err)) return ExitUsage;
    loaded.value.setHeader(header);
    const FileStatus saved = loaded.value.save(path);
    if (!saved.ok()) {
        reportFileProblem(err, name(), path, saved, MapFileLimits::MapSettingsEditor, true);
        return ExitRefused;
    }
    out << args.front() << ": " << assignments.size() << (assignments.size() == 1 ? " field" : " fields") << " set\n";
    return ExitOk;
}

}  // namespace torvane::cli
