#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torvane::access {

// One step that makes the helper safe to hold its capability: what it does, for the message
// when it fails, and the step itself, true when it succeeded and otherwise leaving the reason
// in errno.
struct HardeningStep {
    std::string what;
    std::function<bool()> run;
};

// One run of torvane-access: the hardening steps in the order they are taken, then the one
// request on its socket. Every step must succeed before the request is read; the steps may be
// replaced before run() (a test makes one fail).
class AccessHelper {
public:
    static constexpr int kServed = 0;
    static constexpr int kNotServed = 1;
    static constexpr int kUnsafe = 2;  // a step failed; nothing was read or opened

    AccessHelper();
    AccessHelper(const AccessHelper&) = delete;
    AccessHelper& operator=(const AccessHelper&) = delete;

    std::vector<HardeningStep>& steps() { return steps_; }

    // Takes the steps; at the first that fails, says which and why on standard error and
    // returns kUnsafe. Otherwise serves one request on the socket, which must be standard
    // input, the one descriptor (with standard error) the steps leave open.
    int run(int socket);

private:
    std::uint32_t keep_ = 0;  // the capabilities kept, out of effect: CAP_SYS_PTRACE or none
    std::vector<HardeningStep> steps_;
};

}  // namespace torvane::access
