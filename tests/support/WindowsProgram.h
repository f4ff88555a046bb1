#pragma once

#include "gamelink/WindowsApi.h"

#include <chrono>
#include <string>

namespace torvane::test {

// A program started as a user starts it, with the test's environment less Qt's platform
// choice, and its top-level windows as a user meets them: found by title, clicked, closed.
// Windows only. The program is ended when the object goes away.
class WindowsProgram {
public:
    explicit WindowsProgram(const std::string& path);
    ~WindowsProgram();
    WindowsProgram(const WindowsProgram&) = delete;
    WindowsProgram& operator=(const WindowsProgram&) = delete;

    bool running() const;

    // The program's visible top-level window with this title, once it shows; nullptr when
    // none shows before the deadline or the program ends first.
    HWND waitForWindow(const std::wstring& title, std::chrono::milliseconds deadline) const;
    // Whether the program has such a window now.
    bool hasWindow(const std::wstring& title) const;

    // A left click at a point of a window's client area, in pixels, as the mouse sends it.
    static void click(HWND window, int x, int y);

    // Asks the window to close; true when the program then ends by itself before the
    // deadline, with exit code 0.
    bool endsAfterClosing(HWND window, std::chrono::milliseconds deadline);

private:
    HANDLE process_ = nullptr;
    HANDLE job_ = nullptr;
    DWORD pid_ = 0;
};

}  // namespace torvane::test
