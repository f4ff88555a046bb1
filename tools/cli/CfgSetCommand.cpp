#include "CfgSetCommand.h"

#include "ArgumentValues.h"
#include "Refusal.h"
#include "Utf8Path.h"
#include "settings/CfgImage.h"

#include <algorithm>
#include <optional>

namespace torvane::cli {
namespace {

const CfgField* findField(std::string_view key) {
    const auto& fields = CfgFields::Editable;
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const CfgField& f) { return f.key == key; });
    return it == fields.end() ? nullptr : &*it;
}

struct Assignment {
    const CfgField* field;
    std::uint32_t value;
};

std::optional<Assignment> parseAssignment(const std::string& argument, std::ostream& err) {
    const auto kv = splitKeyValue(argument);
    if (!kv) {
        reportProblem(err, "expected KEY=VALUE, got \"" + argument + "\"");
        return std::nullopt;
    }
    const CfgField* field = findField(kv->key);
    if (field == nullptr) {
        reportProblem(err, "unknown key \"" + kv->key + "\" (cfg-info lists the keys)");
        return std::nullopt;
    }
    if (field->isSwitch) {
        const auto on = parseSwitch(kv->value);
        if (!on) {
            reportProblem(err, std::string(field->key) + " takes on or off, not \"" + kv->value + "\"");
            return std::nullopt;
        }
        return Assignment{field, *on ? 1u : 0u};
    }
    const std::uint64_t max = field->width == 2 ? 65535 : 255;
    const auto number = parseWholeNumber(kv->value);
    if (!number || *number > max) {
        reportProblem(err, std::string(field->key) + " takes a whole number 0-" + std::to_string(max) + ", not \"" +
                               kv->value + "\"");
        return std::nullopt;
    }
    return Assignment{field, static_cast<std::uint32_t>(*number)};
}

}  // namespace

int CfgSetCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    if (args.size() < 2 || args.front().starts_with("-")) {
        reportProblem(err, "usage: torvane-cli " + std::string(usage()));
        return ExitUsage;
    }
    std::vector<Assignment> assignments;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto a = parseAssignment(args[i], err);
        if (!a) return ExitUsage;
        assignments.push_back(*a);
    }
    const auto path = pathFromUtf8(args.front());
    LoadResult<CfgImage> loaded = CfgImage::load(path);
    if (!loaded.ok()) {
        reportFileProblem(err, name(), path, loaded.status, CfgImage::Limits, true);
        return ExitRefused;
    }
    for (const Assignment& a : assignments) {
        if (!loaded.value.setValue(*a.field, a.value)) {
            reportProblem(err, args.front() + ": " + std::string(a.field->key) + " is not in this file (it has " +
                                   std::to_string(loaded.value.size()) + " bytes); nothing was written");
            return ExitRefused;
        }
    }
    const FileStatus saved = loaded.value.save(path);
    if (!saved.ok()) {
        reportFileProblem(err, name(), path, saved, CfgImage::Limits, true);
        return ExitRefused;
    }
    out << args.front() << ": " << assignments.size() << (assignments.size() == 1 ? " field" : " fields") << " set\n";
    return ExitOk;
}

}  // namespace torvane::cli
