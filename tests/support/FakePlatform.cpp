/*
 * Plays the game's process in memory. openProcess hands out FakeProcess handles that refer back to
 * the platform, so they all share its memory map, and a switch a test flips takes effect on
 * handles already open. A handle must not outlive its platform, whose open count it lowers when
 * destroyed.
 */
#include "FakePlatform.h"

#include <algorithm>
#include <cctype>

namespace torvane::test {
namespace {

class FakeProcess final : public ProcessMemory {
public:
    // Notes the run at opening: once quitGame raises gameRun, this handle stays dead even if the
    // window returns.
    explicit FakeProcess(FakePlatform& p) : p_(p), run_(p.gameRun) { ++p_.openHandles; }
    ~FakeProcess() override { --p_.openHandles; }
    FakeProcess(const FakeProcess&) = delete;
    FakeProcess& operator=(const FakeProcess&) = delete;

    bool read(GameAddress address, std::span<std::uint8_t> out) override {
        if (!running()) return false;
        // Every address is checked before a byte is copied, so a failed read leaves out untouched.
        for (std::size_t i = 0; i < out.size(); ++i)
            if (p_.unreadable.count(address + static_cast<GameAddress>(i))) return false;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = p_.byte(address + static_cast<GameAddress>(i));
        return true;
    }
    [[nodiscard]] bool write(GameAddress address, std::span<const std::uint8_t> bytes) override {
        // Counted before the other checks, so a call refused for another reason still uses up its
        // number.
        const bool refused = ++p_.writeCalls == p_.refuseWriteNumber;
        if (!running() || p_.writeFails || refused) return false;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const GameAddress a = address + static_cast<GameAddress>(i);
            p_.memory[a] = bytes[i];
            p_.writes.emplace_back(a, bytes[i]);
        }
        return true;
    }
    // A game without its window has quit.
    bool running() override { return run_ == p_.gameRun && p_.windowPresent; }

private:
    FakePlatform& p_;
    int run_;
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

ProcessId FakePlatform::windowProcess(std::optional<std::string_view>, std::string_view title) {
    ++lookups;
    calls.emplace_back("windowProcess");
    return windowPresent && sameIgnoringCase(title, windowTitle) ? pid : 0;
}

std::unique_ptr<ProcessMemory> FakePlatform::openProcess(ProcessId requested) {
    if (requested == 0 || requested != pid || !windowPresent || openFails) return nullptr;
    ++opens;
    return std::make_unique<FakeProcess>(*this);
}

std::int32_t FakePlatform::value32(GameAddress a) const {
    std::uint32_t v = 0;
    // Least significant byte first: 39 30 00 00 gives 0x3039, which is 12345.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(byte(a + static_cast<GameAddress>(i))) << (8 * i);
    return static_cast<std::int32_t>(v);
}

}  // namespace torvane::test
