/*
 * Runs a script against the game, from a file or from standard input when no file is given. The
 * exit code is 0 when the script succeeds, 1 when RunScript answers false and 2 when an exception
 * ends the run.
 */
#include <fstream>
#include <iostream>

#include "drive/Driver.h"
#include "platform/desktop/HeapLimits.h"

using namespace Inkvale;

int main(int count, char** values) {
    LimitHeapRetention();
    const std::vector<std::string> arguments(values + 1, values + count);
    // Looked for before the options are parsed, so it answers even beside arguments that would not
    // parse.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << DriveOptions::Usage();
        return 0;
    }
    if (std::ranges::count(arguments, "--version") > 0) {
        std::cout << "Inkvale " << GameApp::Version() << '\n';
        return 0;
    }

    try {
        const DriveOptions options = DriveOptions::Parse(arguments);
        std::ifstream file(options.script);
        // A directory is tested for by itself, as on some platforms it opens as a stream without
        // an error.
        if (!options.script.empty() && (!file || std::filesystem::is_directory(options.script))) {
            throw std::runtime_error(fmt::format("The script {} cannot be read.", options.script.string()));
        }
        return Driver(options).RunScript(options.script.empty() ? std::cin : file, std::cout) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "inkvale-drive: " << error.what() << '\n';
        return 2;
    }
}
