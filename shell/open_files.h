// Files given to the window: on the command line (`zorbanex [FILE...]`)
// and dropped on it. A ".k7" goes into the recorder (as the tape unit's
// Load would, an existing tape write-protected); a ".zst" state takes
// the running machine's place (as File > Load state...); a ".bas" or ".txt"
// listing is typed into the machine through the keyboard injector, from
// the moment the firmware waits for a key. Anything else is refused with
// a box; nothing is opened behind the user's back.
#pragma once

#include <string>
#include <vector>

enum class FileRole { tape, state, listing, unknown };

// By the name's extension, in any case.
FileRole fileRoleFor(const std::string& path);

// What the command line asks for. Options are "--help" (or "-h"); "--"
// ends them, so a file may start with "-".
struct CommandLine {
    bool help = false;
    std::string error;  // an unknown option: the usage goes to stderr
    std::vector<std::string> files;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text of `zorbanex --help`, in the user's language (French
// when LANG says so, English otherwise: the settings are not read yet).
std::string commandLineHelp();

// Each file in order, by its role; relative paths are taken from the base
// folder. Only one listing is typed: a later one replaces an earlier one.
void openFiles(const std::vector<std::string>& paths);

// The tape at `path` into the recorder, the one before written back
// first; false when it cannot be read: a box names a file missing, not a
// regular file or too large, and the tape in the recorder stays in.
bool openTapePath(const std::string& path);
