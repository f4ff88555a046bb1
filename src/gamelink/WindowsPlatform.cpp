#include "gamelink/WindowsPlatform.h"

#include "gamelink/WindowsApi.h"

#include <cstdint>
#include <string>
#include <utility>

namespace torvane {
namespace {

using win::toWide;

// All the link does with the game's process: read and write its memory (WriteProcessMemory
// changes a page's protection around the write, hence VM_OPERATION) and wait on it.
constexpr DWORD kGameRights = PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION |
                              PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE;
constexpr DWORD kTokenRights = TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY;

LPVOID at(GameAddress address) { return reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(address)); }

// An open process handle; closed when this goes away.
class ProcessHandle final : public ProcessMemory {
public:
    explicit ProcessHandle(HANDLE process) : process_(process) {}
    ~ProcessHandle() override { CloseHandle(process_); }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    bool read(GameAddress address, std::span<std::uint8_t> out) override {
        SIZE_T done = 0;
        return ReadProcessMemory(process_, at(address), out.data(), out.size(), &done) && done == out.size();
    }
    // WriteProcessMemory itself makes PAGE_EXECUTE_READ pages (the game's code) writable
    // for the write and restores their protection afterwards.
    [[nodiscard]] bool write(GameAddress address, std::span<const std::uint8_t> bytes) override {
        SIZE_T done = 0;
        return WriteProcessMemory(process_, at(address), bytes.data(), bytes.size(), &done) &&
               done == bytes.size();
    }
    // The handle is signalled once its process has exited (it was opened with SYNCHRONIZE).
    bool running() override { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

private:
    HANDLE process_;
};

BOOL adjustWithSystem(HANDLE token, TOKEN_PRIVILEGES& wanted) {
    // Room for the previous state: 28 bytes (one privilege needs 16).
    alignas(TOKEN_PRIVILEGES) std::uint8_t previous[28] = {};
    DWORD previousLength = 0;
    return AdjustTokenPrivileges(token, FALSE, &wanted, sizeof previous, reinterpret_cast<PTOKEN_PRIVILEGES>(previous),
                                 &previousLength);
}

}  // namespace

WindowsPlatform::WindowsPlatform() : WindowsPlatform(adjustWithSystem) {}

WindowsPlatform::WindowsPlatform(TokenAdjuster adjust) : adjust_(std::move(adjust)) {}

ProcessId WindowsPlatform::windowProcess(std::optional<std::string_view> className, std::string_view title) {
    const std::wstring wideTitle = toWide(title);
    const std::wstring wideClass = className ? toWide(*className) : std::wstring();
    const HWND window = FindWindowW(className ? wideClass.c_str() : nullptr, wideTitle.c_str());
    if (!window) return 0;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return static_cast<ProcessId>(pid);
}

std::unique_ptr<ProcessMemory> WindowsPlatform::openProcess(ProcessId pid) {
    const HANDLE process = OpenProcess(kGameRights, FALSE, static_cast<DWORD>(pid));
    if (!process) return nullptr;
    return std::make_unique<ProcessHandle>(process);
}

bool WindowsPlatform::enableDebugPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), kTokenRights, &token)) return false;
    LUID debugPrivilege{};
    if (!LookupPrivilegeValueW(nullptr, L"SeDebugPrivilege", &debugPrivilege)) {
        CloseHandle(token);
        return false;
    }
    TOKEN_PRIVILEGES wanted{};
    wanted.PrivilegeCount = 1;
    wanted.Privileges[0].Luid = debugPrivilege;
    wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The call succeeds for a token that lacks the privilege too, and says so only in its
    // last error, read before anything else can change it.
    const BOOL adjusted = adjust_(token, wanted);
    const DWORD lastError = GetLastError();
    CloseHandle(token);
    return adjusted != FALSE && lastError != ERROR_NOT_ALL_ASSIGNED;
}

std::unique_ptr<Platform> makeSystemPlatform() { return std::make_unique<WindowsPlatform>(); }

}  // namespace torvane
