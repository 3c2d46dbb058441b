/*
 * Sorts command-line arguments into options and files, and opens files according to their
 * extension. Parsing only fills a `CommandLine`; nothing is opened until `openFiles` gets the
 * paths. Relative paths are completed with `shell.baseFolder`, which must therefore be set by
 * then. A listing is only loaded and marked pending here, for the main window's timer to type.
 */
#include "shell/open_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "assets/messages.h"
#include "machine/injector.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "shell/main_window.h"
#include "shell/state_commands.h"
#include "shell/texts.h"
#include "shell/window_state.h"

namespace {

constexpr int helpEntry = 195;
constexpr int unknownOptionEntry = 196;
constexpr int unknownKindEntry = 192;
constexpr int unreadableEntry = 193;
constexpr int captionWarning = 10;

// Plain joining works because `shell.baseFolder` ends in "/". An empty path gives the folder
// itself, which `readable` then refuses.
std::string absolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/' ? path : shell.baseFolder + path;
}

void showProblem(int number, const std::string& path) {
    BoxRequest box{messageWith(number, path), messageText(captionWarning), BoxButtons::ok, BoxIcon::warning, false};
    platform.messageBox(platform.context, box);
}

// Both tests are needed: opening a folder for reading can succeed on Linux, and a regular file may
// still deny access. The error code keeps the first test from throwing.
bool readable(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

// A tape the recorder could take: a readable file within a tape's size.
bool readableTape(const std::string& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    return readable(path) && !error && size <= std::uintmax_t(maxTapeSize);
}

// A listing that cannot be read leaves the one being typed alone.
void typeListing(const std::string& path) {
    if (!readable(path) || loadFileText(path) != textLoaded) {
        showProblem(unreadableEntry, path);
        return;
    }
    injector.state = injectorPending;
}

// Only the start of LANG counts: "fr_FR.UTF-8" gives French, while an unset variable or "C" gives
// English. `shellSettings.language` is not consulted.
int languageOfEnvironment() {
    const char* lang = std::getenv("LANG");
    return lang && std::string(lang).rfind("fr", 0) == 0 ? languageFrench : languageEnglish;
}

}  // namespace

FileRole fileRoleFor(const std::string& path) {
    std::string extension = lowerCaseExtension(path);
    if (extension == ".k7") return FileRole::tape;
    if (extension == ".zst") return FileRole::state;
    if (extension == ".bas" || extension == ".txt") return FileRole::listing;
    return FileRole::unknown;
}

// "-a --help -b x.k7" sets `help`, reports "-a" and keeps "x.k7" as a file. After "--" everything
// is a file, even "-x.bas"; a lone "-" is one too.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            line.help = true;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            if (line.error.empty()) {  // the first unknown option is the one reported
                line.error = messageTextIn(unknownOptionEntry, languageOfEnvironment());
                // The message must contain "%s" in both languages: without it `find` gives npos
                // and `replace` throws.
                line.error.replace(line.error.find("%s"), 2, argument);
            }
        } else {
            line.files.push_back(argument);
        }
    }
    return line;
}

std::string commandLineHelp() { return messageTextIn(helpEntry, languageOfEnvironment()); }

bool openTapePath(const std::string& path) {
    std::string full = absolutePath(path);
    // Named, and before the tape in the recorder is taken out: a file
    // missing, a folder or one too large leaves that tape where it is.
    if (!readableTape(full)) {
        showProblem(unreadableEntry, full);
        return false;
    }
    // Unloading comes before the new folder and name are set, so a refusal leaves both still
    // naming the tape in the recorder.
    if (!tapeUnload()) return false;  // the recording in the recorder would be lost
    SplitPath split = splitPath(full, shell.baseFolder);
    tape.folder = split.folder;
    tape.fileName = split.name;
    // The load is given no path, so `tape.folder` and `tape.fileName` must be set first; they keep
    // the new values even if it fails.
    if (!tapeLoad(false)) {
        postNotification(tapeOpenError);
        return false;
    }
    // Reached only after a successful load, so a tape that failed to open is not remembered.
    rememberTape(full);
    return true;
}

// Files are opened in the order given, and a failure does not stop those after it.
void openFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        switch (fileRoleFor(path)) {
            case FileRole::tape: openTapePath(path); break;
            case FileRole::state: loadStatePath(absolutePath(path)); break;
            case FileRole::listing: typeListing(absolutePath(path)); break;
            case FileRole::unknown: showProblem(unknownKindEntry, path); break;
        }
    }
}
