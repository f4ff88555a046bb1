#pragma once

#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace torvane::test {

// The exit code of a program run by std::system.
#ifdef _WIN32
inline int exitCodeOf(int status) { return status; }
#else
inline int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
#endif

// Sets (or, with an empty value, empties) a variable of this process's environment, which the
// programs it runs inherit.
#ifdef _WIN32
inline void setVariable(const char* name, const char* value) { _putenv_s(name, value); }
#else
inline void setVariable(const char* name, const char* value) { setenv(name, value, 1); }
#endif

struct ProgramRun {
    int exit = -1;
    std::string out;
    std::string err;
};

// One word of a command line for std::system, quoted only when it has to be (cmd.exe strips
// the outer quotes of a line that begins with one).
inline std::string commandWord(const std::string& text) {
    return text.find_first_of(" &()<>|^\"'") == std::string::npos ? text : "\"" + text + "\"";
}

inline std::string utf8Path(const std::filesystem::path& p) {
    const auto u = p.u8string();
    return std::string(u.begin(), u.end());
}

// Runs a built program through the system's command line with its standard output and error
// caught in files of `folder` (named out.txt and err.txt; each run replaces them).
inline ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                             const TempFolder& folder) {
    const auto out = std::filesystem::path(folder / "out.txt").make_preferred();
    const auto err = std::filesystem::path(folder / "err.txt").make_preferred();
    std::string line = commandWord(utf8Path(std::filesystem::path(program).make_preferred()));
    for (const std::string& a : args) line += " " + commandWord(a);
    line += " > " + commandWord(utf8Path(out)) + " 2> " + commandWord(utf8Path(err));
    ProgramRun run;
    run.exit = exitCodeOf(std::system(line.c_str()));
    const auto o = TempFolder::read(out);
    const auto e = TempFolder::read(err);
    run.out.assign(o.begin(), o.end());
    run.err.assign(e.begin(), e.end());
    std::error_code ec;
    std::filesystem::remove(out, ec);
    std::filesystem::remove(err, ec);
    return run;
}

}  // namespace torvane::test
