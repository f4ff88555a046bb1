/*
 * Turns paths and arguments into the text CreateProcessW takes.
 */
#include "WindowsCommandLine.h"

#include "gamelink/WindowsApi.h"

namespace torvane::test {

std::wstring programPath(const std::string& path) {
    std::wstring wide = win::toWide(path);
    if (path.empty() || path.front() != '/') return wide;
    using DosName = LPWSTR(CDECL*)(LPCSTR);
    // Only Wine's kernel32 exports this function, so it is looked up at run time; without it just
    // the slashes are changed.
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto dosName =
        kernel ? reinterpret_cast<DosName>(reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_dos_file_name")))
               : nullptr;
    if (LPWSTR dos = dosName ? dosName(path.c_str()) : nullptr) {
        wide = dos;
        // The returned string is on the process heap and is the caller's to free.
        HeapFree(GetProcessHeap(), 0, dos);
        return wide;
    }
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    return wide;
}

std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    for (wchar_t c : argument) {
        // a"b becomes "a\"b".
        if (c == L'"') out += L'\\';
        out += c;
    }
    return out + L"\"";
}

}  // namespace torvane::test
