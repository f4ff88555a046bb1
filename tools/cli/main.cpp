/*
 * Sets up the console, drops the program name from the arguments, runs the command and returns its
 * result as exit code.
 */
#include "CommandTable.h"
#include "Console.h"

#include <iostream>

int main(int argc, char** argv) {
    torvane::cli::prepareUtf8Console();
    std::vector<std::string> args = torvane::cli::utf8Arguments(argc, argv);
    if (!args.empty()) args.erase(args.begin());
    const int exit = torvane::cli::runCommandLine(args, std::cout, std::cerr, torvane::cli::systemInterfaceLanguage());
    std::cout.flush();
    return exit;
}
