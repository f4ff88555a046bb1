/*
 * Gives a test a scratch folder that lasts as long as the object, with helpers to write, read and
 * list files in it. All paths handed out lie under path_ and are of no use once the object has
 * gone.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace torvane::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::random_device r;
        // Two random numbers in the name keep test programs running at the same time apart.
        path_ = std::filesystem::temp_directory_path() / ("torvane-test-" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overloads keep a failed removal from throwing out of the destructor.
        std::error_code ec;
        // A test may have taken away its own rights to the folder; without them remove_all could
        // not list or empty it.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, under the other object's feet.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::filesystem::path write(const std::string& name, std::span<const std::uint8_t> bytes) const {
        const auto p = path_ / name;
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }

    static std::vector<std::uint8_t> read(const std::filesystem::path& p) {
        // Raw bytes, with no white space skipped; a file that cannot be opened gives an empty
        // vector.
        std::ifstream in(p, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Names of the entries of the folder (to see that no temporary file is left behind).
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // Not recursive, and in no particular order, so sort before comparing with a list.
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace torvane::test
