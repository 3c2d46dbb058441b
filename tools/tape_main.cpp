// zorbanex-tape: the records of a .k7 tape (see --help and docs/tape.md).
#include <iostream>
#include <string>
#include <vector>

#include "tools/tape_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return runTapeTool(arguments, std::cout, std::cerr);
}
