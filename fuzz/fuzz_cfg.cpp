// Settings files: any bytes as a settings image, every field read and written with values
// taken from the input, and now and then the whole file through the safe save and the
// reader. Checked: nothing out of bounds, the length never changes, no byte outside the
// fields moves, a written field reads back as its value cut to the field's width.

#include "common/WholeFile.h"
#include "settings/CfgImage.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace torvane;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool inAnyField(std::size_t i) {
    for (const CfgField& f : CfgFields::Editable)
        if (i >= f.offset && i < f.end()) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> original(data, data + size);
    CfgImage cfg(original);
    std::size_t k = 0;
    for (const CfgField& f : CfgFields::Editable) {
        const auto before = cfg.value(f);
        require(before.has_value() == (f.end() <= size));
        const std::uint32_t v = size > 0 ? static_cast<std::uint32_t>(data[k % size]) * 257u + static_cast<std::uint32_t>(k) : 0;
        ++k;
        require(cfg.setValue(f, v) == before.has_value());
        if (before) require(*cfg.value(f) == (f.width == 1 ? v % 256 : v % 65536));
    }
    require(cfg.size() == size);
    for (std::size_t i = 0; i < size; ++i)
        if (!inAnyField(i)) require(cfg.bytes()[i] == original[i]);

    // One input in 16 also takes the way through a real file.
    if (size > 0 && data[0] % 16 == 0) {
        static const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("torvane-fuzz-" + std::to_string(::getpid()) + ".cfg");
        const FileStatus saved = cfg.save(path);
        require(saved.ok());
        const LoadResult<CfgImage> loaded = CfgImage::load(path);
        require(loaded.ok() == (size >= CfgImage::Limits.minimum));
        if (loaded.ok()) require(loaded.value == cfg);
    }
    return 0;
}
