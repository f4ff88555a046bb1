// The stand-in game for Windows (and Wine): a top-level window titled like the game and the
// game's memory range at its real addresses, so the trainer finds and writes it as it would
// the game. The memory is a zero-initialised array of the image itself: the image is linked
// at 0x200000 without dynamic base, so the array covers 0x400000-0x720000 (a 64-bit process
// under Wine cannot allocate that range at run time).
#include "StandInGame.h"

#include "gamelink/WindowsApi.h"

#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

using namespace torvane::standin;
using torvane::win::toWide;

namespace {

constexpr std::uintptr_t kImageBase = 0x200000;
constexpr UINT kRequestMessage = WM_APP + 1;
constexpr UINT_PTR kRepaintTimer = 1;
constexpr UINT_PTR kDriftTimer = 2;

// From the image base to the end of the game's range: wherever the linker puts the array
// above the image base, it reaches kMemoryEnd.
alignas(4096) std::uint8_t gImage[kMemoryEnd - kImageBase];

StandInGame* gGame = nullptr;

// A line on standard output or error as the starter handed them over (a GUI program has no
// console); false when there is none. WriteFile does not buffer, so the line is out at once.
bool writeLine(DWORD stream, const std::string& text) {
    const HANDLE out = GetStdHandle(stream);
    if (!out || out == INVALID_HANDLE_VALUE) return false;
    const std::string line = text + "\n";
    DWORD written = 0;
    return WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) != FALSE;
}

// Why the stand-in cannot run: on standard error, or in a message box when it was started
// without one (from the desktop, say).
int fail(const std::string& why) {
    if (!writeLine(STD_ERROR_HANDLE, why))
        MessageBoxW(nullptr, toWide(why).c_str(), L"State of War (stand-in)", MB_OK | MB_ICONERROR);
    return 1;
}

// The game's address range inside gImage, or null when the linker placed the array so that
// it does not cover the range.
std::uint8_t* gameMemory() {
    const auto begin = reinterpret_cast<std::uintptr_t>(gImage);
    const std::uintptr_t end = begin + sizeof gImage;
    if (begin > kMemoryBegin || end < kMemoryEnd) return nullptr;
    return gImage + (kMemoryBegin - begin);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(window, &ps);
        RECT area;
        GetClientRect(window, &area);
        area.left += 10;
        area.top += 10;
        SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));  // the value columns line up
        const std::wstring text = toWide("State of War (stand-in)\n\n" + gGame->statusText());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_LEFT | DT_TOP | DT_NOPREFIX);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kRepaintTimer) InvalidateRect(window, nullptr, TRUE);
        if (wParam == kDriftTimer) gGame->driftCamera();
        return 0;
    case WM_KEYDOWN: {
        const int step = StandInGame::kCameraKeyStep;
        switch (wParam) {
        case VK_LEFT: gGame->moveCamera(-step, 0); break;
        case VK_RIGHT: gGame->moveCamera(step, 0); break;
        case VK_UP: gGame->moveCamera(0, -step); break;
        case VK_DOWN: gGame->moveCamera(0, step); break;
        default: return DefWindowProcW(window, message, wParam, lParam);
        }
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case kRequestMessage: {
        // A request line from the stdin thread, handled here so that only this thread ever
        // touches the game memory.
        auto* line = reinterpret_cast<std::string*>(lParam);
        if (*line == "quit") {
            DestroyWindow(window);
            return 0;
        }
        *line = gGame->handle(*line);
        return 1;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Reads request lines from standard input and answers each on standard output.
DWORD WINAPI requestLoop(LPVOID param) {
    const HWND window = static_cast<HWND>(param);
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (!in || in == INVALID_HANDLE_VALUE) return 0;
    std::string pending;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        pending.append(buffer, got);
        std::size_t eol;
        while ((eol = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const bool answered =
                SendMessageW(window, kRequestMessage, 0, reinterpret_cast<LPARAM>(&line)) != 0;
            if (!answered) return 0;  // "quit", or the window is gone
            writeLine(STD_OUTPUT_HANDLE, line);
        }
    }
    return 0;
}

struct Options {
    std::wstring title = L"State of War";
    torvane::GameEdition edition = torvane::GameEdition::Base;
};

Options optionsFromCommandLine() {
    Options options;
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return options;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::wcscmp(argv[i], L"--title") == 0) options.title = argv[++i];
        else if (std::wcscmp(argv[i], L"--edition") == 0)
            options.edition = StandInGame::editionNamed(torvane::win::toUtf8(argv[++i]));
    }
    LocalFree(argv);
    return options;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    std::uint8_t* memory = gameMemory();
    if (!memory) {
        char message[160];
        std::snprintf(message, sizeof message, "the image does not cover the game memory 0x%x-0x%x (array at %p)",
                      kMemoryBegin, kMemoryEnd, static_cast<void*>(gImage));
        return fail(message);
    }
    const Options options = optionsFromCommandLine();
    StandInGame game(memory, options.edition);
    game.seed();
    gGame = &game;
    DWORD oldProtection = 0;
    if (!VirtualProtect(memory, kCodeEnd - kMemoryBegin, PAGE_EXECUTE_READ, &oldProtection))
        return fail("cannot make the code range read-only");

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"StateOfWar";
    if (!RegisterClassW(&windowClass)) return fail("cannot register the window class");
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, options.title.c_str(), WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, 600, 170, nullptr, nullptr, instance, nullptr);
    if (!window) return fail("cannot create the window (no display?)");
    ShowWindow(window, show == SW_HIDE ? SW_SHOWNORMAL : show);
    UpdateWindow(window);
    SetTimer(window, kRepaintTimer, 200, nullptr);
    SetTimer(window, kDriftTimer, StandInGame::kDriftStepMs, nullptr);
    writeLine(STD_OUTPUT_HANDLE, "ready " + std::to_string(GetCurrentProcessId()));

    const HANDLE requests = CreateThread(nullptr, 0, requestLoop, window, 0, nullptr);
    if (requests) CloseHandle(requests);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
