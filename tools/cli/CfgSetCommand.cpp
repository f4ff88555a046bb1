#include "CfgSetCommand.h"

#include "Refusal.h"
#include "SettingArgument.h"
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

// Parses KEY=VALUE; a number that does not fit the field is refused.
std::optional<Assignment> parseAssignment(const std::string& argument, std::ostream& err) {
    const auto shapeOf = [](std::string_view key) -> std::optional<SettingShape> {
        const CfgField* field = findField(key);
        if (field == nullptr) return std::nullopt;
        return SettingShape{field->isSwitch, field->width == 2 ? 65535u : 255u, false};
    };
    const auto parsed = parseSettingArgument(argument, shapeOf, "cfg-info", err);
    if (!parsed) return std::nullopt;
    return Assignment{findField(parsed->key), parsed->value};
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
