// zorbanex-run: the Proteus III from the command line (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "tools/headless.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    HeadlessOptions options;
    std::string error;
    if (!parseHeadlessArguments(arguments, options, error)) {
        std::cerr << "zorbanex-run: " << error << "\n";
        return headlessBadArguments;
    }
    HeadlessStatus status = headlessDone;
    if (options.help)
        std::cout << headlessHelp;
    else
        status = runHeadless(options, std::cout, std::cerr);
    // A screen printed to a full disk is a failure, not a run that went well.
    if (!std::cout.flush() && status == headlessDone) {
        std::cerr << "zorbanex-run: cannot write the output\n";
        status = headlessFailed;
    }
    return status;
}
