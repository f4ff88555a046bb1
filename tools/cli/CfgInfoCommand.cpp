#include "CfgInfoCommand.h"

#include "ArgumentValues.h"
#include "JsonWriter.h"
#include "Refusal.h"
#include "Utf8Path.h"
#include "settings/CfgImage.h"

namespace torvane::cli {

int CfgInfoCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    const PlainArguments parsed = splitOptions(args);
    if (!parsed.unknownOption.empty() || parsed.plain.size() != 1) {
        reportProblem(err, "usage: torvane-cli " + std::string(usage()));
        return ExitUsage;
    }
    const auto path = pathFromUtf8(parsed.plain.front());
    const LoadResult<CfgImage> loaded = CfgImage::load(path);
    if (!loaded.ok()) {
        reportFileProblem(err, name(), path, loaded.status, CfgImage::Limits, false);
        return ExitRefused;
    }
    const CfgImage& cfg = loaded.value;
    if (parsed.json) {
        JsonWriter json(out);
        json.beginObject();
        json.key("file").value(parsed.plain.front());
        json.key("size").value(static_cast<std::int64_t>(cfg.size()));
        json.key("settings").beginObject();
        for (const CfgField& f : CfgFields::Editable) {
            json.key(f.key);
            const auto v = cfg.value(f);
            if (!v)
                json.null();
            else if (f.isSwitch)
                json.value(*v != 0);
            else
                json.value(static_cast<std::int64_t>(*v));
        }
        json.endObject();
        json.endObject();
        out << '\n';
        return ExitOk;
    }
    out << parsed.plain.front() << ": " << cfg.size() << " bytes\n";
    for (const CfgField& f : CfgFields::Editable) {
        out << "  " << f.key << " = ";
        const auto v = cfg.value(f);
        if (!v)
            out << "(not in this file: it ends before byte " << f.offset << ")";
        else if (f.isSwitch)
            out << (*v == 0 ? "off" : *v == 1 ? "on" : "on (byte " + std::to_string(*v) + ")");
        else
            out << *v;
        out << '\n';
    }
    return ExitOk;
}

}  // namespace torvane::cli
