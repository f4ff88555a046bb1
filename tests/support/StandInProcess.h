#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace torvane::test {

// The stand-in game started as a child process: it shows its window and answers requests
// about its own memory on its standard input and output ("peek <hex> <n>", "poke <hex>
// <hexbytes>"), so a test can check what reached the game independently of the link under
// test. One implementation per OS. The process is ended when the object goes away.
class StandInProcess {
public:
    // Starts the stand-in with the window title given and waits (up to the deadline) for
    // its "ready" line. Check running() afterwards.
    explicit StandInProcess(const std::string& title = "State of War",
                            std::chrono::milliseconds deadline = std::chrono::seconds(20));
    // Linux: started through a command that then runs it (setpriv ..., torvane-launch), with
    // more arguments of its own (--not-dumpable), from the executable given (empty: the one
    // the build made; another user runs a copy it can reach, see ProgramsForTestUsers).
    struct Launch {
        std::vector<std::string> through;
        std::vector<std::string> arguments;
        std::string executable;
    };
    explicit StandInProcess(const Launch& launch, const std::string& title = "State of War",
                            std::chrono::milliseconds deadline = std::chrono::seconds(20));
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    bool running() const;
    std::uint32_t pid() const;  // the OS process id the stand-in reported

    // Bytes at a game address as the stand-in itself sees them; empty on failure.
    std::vector<std::uint8_t> peek(std::uint32_t address, std::size_t count);
    bool poke(std::uint32_t address, const std::vector<std::uint8_t>& bytes);

    // Ends the process (asking it to quit first, so one of another user ends too) and waits
    // for it.
    void stop();

    // Path of the stand-in executable (set by the build).
    static std::string executable();

private:
    std::string request(const std::string& line);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace torvane::test
