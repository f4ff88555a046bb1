/*
 * Starts a program as a user would and drives it from outside through its windows. The constructor
 * starts it suspended, puts it in a job and resumes it; the other methods work with the process
 * handle and pid kept from that. A test finds a window by its exact title, posts clicks to it, and
 * may close it and check the exit code. The destructor ends a program that is still held.
 */
#include "WindowsProgram.h"

#include "WindowsCommandLine.h"

#include <cwchar>
#include <vector>

namespace torvane::test {
namespace {

// The environment block of this process without QT_QPA_PLATFORM, which the window tests set
// to "offscreen" and a program started as a user starts it must not inherit.
std::vector<wchar_t> environmentForProgram() {
    std::vector<wchar_t> block;
    if (LPWCH strings = GetEnvironmentStringsW()) {
        // The block is a run of strings, each with its own null, closed by an empty one; the + 1
        // steps over that null here and copies it below.
        for (const wchar_t* entry = strings; *entry; entry += std::wcslen(entry) + 1) {
            if (std::wcsncmp(entry, L"QT_QPA_PLATFORM=", 16) == 0) continue;
            block.insert(block.end(), entry, entry + std::wcslen(entry) + 1);
        }
        FreeEnvironmentStringsW(strings);
    }
    block.push_back(L'\0');
    // An empty environment still needs two nulls.
    if (block.size() == 1) block.push_back(L'\0');
    return block;
}

struct WindowSearch {
    DWORD pid;
    const std::wstring* title;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // TRUE goes on to the next window, FALSE ends the search.
    if (owner != search->pid || !IsWindowVisible(window)) return TRUE;
    // Holds 255 characters and the null, so a longer title is cut and cannot match.
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (*search->title != text) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

WindowsProgram::WindowsProgram(const std::string& path) {
    // The program ends with the test even when a test dies on the way.
    job_ = CreateJobObjectW(nullptr, nullptr);
    if (job_) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    const std::wstring exe = programPath(path);
    std::wstring commandLine = quoted(exe);
    std::vector<wchar_t> environment = environmentForProgram();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CREATE_UNICODE_ENVIRONMENT is needed because the block is made of wchar_t; without it the
    // block would be read as ANSI text.
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup,
                        &info))
        return;
    if (job_) AssignProcessToJobObject(job_, info.hProcess);
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    pid_ = info.dwProcessId;
}

WindowsProgram::~WindowsProgram() {
    if (process_) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 10000);
        CloseHandle(process_);
    }
    if (job_) CloseHandle(job_);
}

// A wait of zero that times out means the process has not ended yet.
bool WindowsProgram::running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool WindowsProgram::hasWindow(const std::wstring& title) const {
    WindowSearch search{pid_, &title, nullptr};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
}

HWND WindowsProgram::waitForWindow(const std::wstring& title, std::chrono::milliseconds deadline) const {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        WindowSearch search{pid_, &title, nullptr};
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        // Checked after the search, so even a deadline of zero looks once, and a program that has
        // ended is not waited for.
        if (!running() || std::chrono::steady_clock::now() >= end) return nullptr;
        Sleep(20);
    }
}

void WindowsProgram::click(HWND window, int x, int y) {
    // The position is relative to the window's client area. The messages are posted, so click()
    // returns before the program has handled them.
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageW(window, WM_MOUSEMOVE, 0, at);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
}

bool WindowsProgram::endsAfterClosing(HWND window, std::chrono::milliseconds deadline) {
    if (!process_) return false;
    PostMessageW(window, WM_CLOSE, 0, 0);
    // On a timeout the handle is kept, and the destructor ends the program.
    if (WaitForSingleObject(process_, static_cast<DWORD>(deadline.count())) != WAIT_OBJECT_0) return false;
    // Starts as a failure, so an exit code that cannot be read does not pass for 0.
    DWORD code = 1;
    GetExitCodeProcess(process_, &code);
    CloseHandle(process_);
    // Keeps the destructor from using the closed handle.
    process_ = nullptr;
    return code == 0;
}

}  // namespace torvane::test
