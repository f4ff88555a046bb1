#include "StandInProcess.h"

#include "WindowsCommandLine.h"
#include "gamelink/WindowsApi.h"

#include <string>

namespace torvane::test {
namespace {

using win::toWide;

// Sets the handle to null after closing it, so closing it again does nothing.
void closeHandle(HANDLE& h) {
    if (h) CloseHandle(h);
    h = nullptr;
}

}  // namespace

struct StandInProcess::Impl {
    HANDLE process = nullptr;
    HANDLE job = nullptr;
    HANDLE toChild = nullptr;
    HANDLE fromChild = nullptr;
    std::uint32_t reportedPid = 0;
    std::string buffered;

    // One line from the child, waiting at most until the deadline. Anonymous pipes cannot
    // wait with a timeout, so the pipe is polled for available bytes.
    bool readLine(std::string& line, std::chrono::milliseconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            const auto eol = buffered.find('\n');
            if (eol != std::string::npos) {
                line = buffered.substr(0, eol);
                buffered.erase(0, eol + 1);
                // A child writing in text mode ends its lines with "\r\n". A "\r" left in would
                // spoil poke's comparison with "ok" and peek's check of the answer's length.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return true;
            }
            DWORD available = 0;
            if (!PeekNamedPipe(fromChild, nullptr, 0, nullptr, &available, nullptr)) return false;  // child gone
            // The deadline counts only while nothing is waiting; bytes already in the pipe are
            // still read after it.
            if (available == 0) {
                if (std::chrono::steady_clock::now() >= end) return false;
                Sleep(2);
                continue;
            }
            char buf[512];
            DWORD got = 0;
            // Asks for no more than is waiting, so the read does not block: 700 waiting bytes are
            // taken as 512 and then 188.
            if (!ReadFile(fromChild, buf, available < sizeof buf ? available : DWORD{sizeof buf}, &got, nullptr) ||
                got == 0)
                return false;
            buffered.append(buf, got);
        }
    }
};

StandInProcess::StandInProcess(const std::string& title, std::chrono::milliseconds deadline)
    : impl_(std::make_unique<Impl>()) {
    // CreateProcessW hands on only inheritable handles, so both pipes are made with inheritable
    // ends and the test's own ends lose the flag below.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr, childOut = nullptr;
    if (!CreatePipe(&childIn, &impl_->toChild, &inherit, 0)) return;
    if (!CreatePipe(&impl_->fromChild, &childOut, &inherit, 0)) {
        closeHandle(childIn);
        return;
    }
    // Only the child's ends are inherited.
    SetHandleInformation(impl_->toChild, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(impl_->fromChild, HANDLE_FLAG_INHERIT, 0);

    // The stand-in ends with the test program even when a test dies without stop().
    impl_->job = CreateJobObjectW(nullptr, nullptr);
    if (impl_->job) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(impl_->job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    // The stand-in's complaints go to the test's own standard error.
    HANDLE childErr = nullptr;
    const HANDLE ownErr = GetStdHandle(STD_ERROR_HANDLE);
    // A test program without a standard error leaves childErr null. Otherwise an inheritable
    // duplicate is made, since the original handle may not be inheritable.
    if (ownErr && ownErr != INVALID_HANDLE_VALUE)
        DuplicateHandle(GetCurrentProcess(), ownErr, GetCurrentProcess(), &childErr, 0, TRUE, DUPLICATE_SAME_ACCESS);
    startup.hStdError = childErr;
    const std::wstring exe = programPath(executable());
    // CreateProcessW may write into the command line, so it needs a buffer of its own that can be
    // changed. The program's path is repeated as the first word, where a program expects its name.
    std::wstring commandLine = quoted(exe) + L" --title " + quoted(toWide(title));
    PROCESS_INFORMATION info{};
    const BOOL started = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED, nullptr, nullptr, &startup, &info);
    // The child has its own copies by now. If the test kept childOut open, the pipe would not
    // break when the child ends, and readLine() would wait for the whole deadline.
    closeHandle(childIn);
    closeHandle(childOut);
    closeHandle(childErr);
    if (!started) return;
    // Done while the process is still suspended, so none of its code runs outside the job.
    if (impl_->job) AssignProcessToJobObject(impl_->job, info.hProcess);
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    impl_->process = info.hProcess;
    std::string line;
    // "ready 1234" gives 1234. With another line or none the pid stays 0, while process is set and
    // stop() can still end it.
    if (impl_->readLine(line, deadline) && line.rfind("ready ", 0) == 0)
        impl_->reportedPid = static_cast<std::uint32_t>(std::stoul(line.substr(6)));
}

StandInProcess::~StandInProcess() {
    stop();
    closeHandle(impl_->toChild);
    closeHandle(impl_->fromChild);
    closeHandle(impl_->job);
}

bool StandInProcess::running() const { return impl_->process != nullptr && impl_->reportedPid != 0; }

std::uint32_t StandInProcess::pid() const { return impl_->reportedPid; }

std::string StandInProcess::request(const std::string& line) {
    if (!running()) return {};
    const std::string text = line + "\n";
    DWORD written = 0;
    if (!WriteFile(impl_->toChild, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size())
        return {};
    std::string answer;
    return impl_->readLine(answer, std::chrono::seconds(10)) ? answer : std::string();
}

void StandInProcess::stop() {
    if (!impl_->process) return;
    TerminateProcess(impl_->process, 1);
    // TerminateProcess returns before the process has ended, hence the wait of at most ten
    // seconds.
    WaitForSingleObject(impl_->process, 10000);
    closeHandle(impl_->process);
    impl_->reportedPid = 0;
}

}  // namespace torvane::test
