// The OS-neutral half of the stand-in child process: the request lines and their answers.
// Starting, talking to and ending the process are in StandInProcessLinux.cpp and
// StandInProcessWindows.cpp.
#include "StandInProcess.h"

#include <cstdio>
#include <sstream>

namespace torvane::test {

std::string StandInProcess::executable() { return TORVANE_STANDIN_PATH; }

std::vector<std::uint8_t> StandInProcess::peek(std::uint32_t address, std::size_t count) {
    std::ostringstream req;
    req << "peek " << std::hex << address << ' ' << std::dec << count;
    const std::string answer = request(req.str());
    std::vector<std::uint8_t> bytes;
    if (answer.size() != 2 * count) return bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(answer.substr(2 * i, 2), nullptr, 16)));
    return bytes;
}

bool StandInProcess::poke(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
    std::ostringstream req;
    req << "poke " << std::hex << address << ' ';
    char hex[3];
    for (auto b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        req << hex;
    }
    return request(req.str()) == "ok";
}

}  // namespace torvane::test
