#include "gamelink/LinuxPlatform.h"

#include "gamelink/AccessDiagnosis.h"

#include <unistd.h>

#include <fstream>

namespace torvane {
namespace {

class ProcMem final : public ProcessMemory {
public:
    explicit ProcMem(std::shared_ptr<ProcMemFd> mem) : mem_(std::move(mem)) {}

    bool read(GameAddress address, std::span<std::uint8_t> out) override {
        return done(::pread(mem_->fd, out.data(), out.size(), static_cast<off_t>(address)), out.size());
    }
    [[nodiscard]] bool write(GameAddress address, std::span<const std::uint8_t> bytes) override {
        return done(::pwrite(mem_->fd, bytes.data(), bytes.size(), static_cast<off_t>(address)), bytes.size());
    }
    // The descriptor of a process that has exited reads nothing at all (end of file); a
    // running process answers a read at address 0 with an error (nothing is mapped there), or
    // with the byte should something be.
    bool running() override {
        if (mem_->gone) return false;
        std::uint8_t byte = 0;
        done(::pread(mem_->fd, &byte, 1, 0), 1);  // marks the memory gone on end of file
        return !mem_->gone;
    }

private:
    // The kernel answers 0 bytes once the process's memory is gone (it ended or ran exec).
    bool done(ssize_t n, std::size_t wanted) {
        if (n == 0 && wanted > 0) mem_->gone = true;
        return n == static_cast<ssize_t>(wanted);
    }
    std::shared_ptr<ProcMemFd> mem_;  // closed with the last handle (or kept by the opener)
};

}  // namespace

LinuxPlatform::LinuxPlatform(AccessRoutes routes) : opener_(std::move(routes)) {}

LinuxPlatform::~LinuxPlatform() = default;

ProcessId LinuxPlatform::windowProcess(std::optional<std::string_view> className, std::string_view title) {
    const std::lock_guard lock(windowsMutex_);
    return windows_.windowProcess(className, title);
}

std::unique_ptr<ProcessMemory> LinuxPlatform::openProcess(ProcessId pid) {
    std::shared_ptr<ProcMemFd> mem;
    {
        const std::lock_guard lock(openerMutex_);
        mem = opener_.open(pid);
    }
    if (!mem) return nullptr;
    return std::make_unique<ProcMem>(std::move(mem));
}

bool LinuxPlatform::enableDebugPrivilege() {
    if (ownPtraceRight()) return true;
    std::ifstream scope("/proc/sys/kernel/yama/ptrace_scope");
    int value = 0;
    if (!(scope >> value)) return true;  // no Yama: the classic same-user rule applies
    return value == 0;
}

std::string LinuxPlatform::accessProblem(ProcessId pid, AccessFailure failure) {
    return diagnoseAccess(pid, failure, AccessSources::system(opener_.routes())).text;
}

std::unique_ptr<Platform> makeSystemPlatform() { return std::make_unique<LinuxPlatform>(); }

}  // namespace torvane
