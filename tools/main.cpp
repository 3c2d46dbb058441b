// zorbanex-run: the Proteus III from the command line (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "tools/headless.h"

// Options are parsed to the end before help is considered, so a bad option beside --help still
// gives status 2. The HeadlessStatus values serve directly as exit codes.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    HeadlessOptions options;
    std::string error;
    if (!parseHeadlessArguments(arguments, options, error)) {
        std::cerr << "zorbanex-run: " << error << "\n";
        return headlessBadArguments;
    }
    if (options.help) {
        std::cout << headlessHelp;
        return headlessDone;
    }
    return runHeadless(options, std::cout, std::cerr);
}
