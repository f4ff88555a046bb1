#include "gamelink/LinuxPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace torvane {
namespace {

// Restores DISPLAY when the test ends.
class DisplayOverride {
public:
    explicit DisplayOverride(const char* value) {
        if (const char* old = std::getenv("DISPLAY")) saved_ = old;
        if (value) setenv("DISPLAY", value, 1);
        else unsetenv("DISPLAY");
    }
    ~DisplayOverride() {
        if (saved_.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

TEST(LinuxPlatform, NoDisplayMeansNoGame) {
    for (const char* display : {static_cast<const char*>(nullptr), ":4711"}) {
        DisplayOverride override(display);
        LinuxPlatform platform;
        EXPECT_EQ(platform.windowProcess(std::nullopt, "State of War"), 0u);
        EXPECT_EQ(platform.windowProcess(std::nullopt, "State of War"), 0u) << "asking twice stays quiet";
    }
}

TEST(LinuxPlatform, OpeningAMissingProcessFails) {
    LinuxPlatform platform;
    EXPECT_EQ(platform.openProcess(0), nullptr);
    EXPECT_EQ(platform.openProcess(0x7FFFFFF0), nullptr);
}

}  // namespace
}  // namespace torvane
