// Paths of the user's files.
//
// `splitPath` cuts a full path after its last "/" into a folder (ending in
// "/") and a file name; a path without any "/" (a bare name, or nothing)
// gives the base folder and an empty name, which means "no file".
// `currentBaseFolder()` is the program's base folder: the current directory
// with "/" appended, where the settings file, the printer file and the
// numbered screenshots live.
//
// `fileKinds` describes, as data, the kinds of file the user picks
// through the file chooser: filters, flags, default name, the buffer the
// choice starts from, initial folder and default extension. The chooser
// itself belongs to the windowing layer; `findFileKind` gives null for a
// kind that does not exist, which makes the chooser fail without a dialog.
#pragma once

#include <string>
#include <vector>

// Paths the program stores or shows are at most this many characters.
constexpr int pathCapacity = 260;

struct SplitPath {
    std::string folder;  // ends in "/"
    std::string name;    // empty: no file
};

SplitPath splitPath(const std::string& path, const std::string& baseFolder);

// The extension of the path's last name in lower case, dot included
// ("/t/GAME.K7" gives ".k7"); "" for a name without one.
std::string lowerCaseExtension(const std::string& path);

// The current directory with "/" appended ("./" if it cannot be known).
std::string currentBaseFolder();

enum FileKind : int {
    fileKindTape = 1,
    fileKindBitmap = 4,
    fileKindText = 6,
    fileKindBinary = 7,
    fileKindSaveState = 10,  // a state of the machine (machine/snapshot.h), to save
    fileKindLoadState = 11,  // and to load
};

// Chooser flags, with the values the dialog set-up has always used.
enum ChooserFlag : unsigned {
    chooserReadOnlyChecked = 0x1,     // the read-only box starts checked (it is never read back)
    chooserOverwritePrompt = 0x2,     // a save dialog: ask before replacing a file that exists
    chooserHideReadOnly = 0x4,        // no read-only box
    chooserCreatePrompt = 0x2000,     // ask before accepting a name that does not exist
    chooserExplorerStyle = 0x80000,
};

enum class PathOnEntry { emptied, defaultName, injectorPath };
enum class TitleTarget { none, tapeFileName, pathBuffer };
enum class InitialFolder { platformDefault, tapeFolder, baseFolder };

struct FileKindInfo {
    int kind;
    const char* filter;  // "description|pattern|" pairs
    unsigned flags;
    PathOnEntry pathOnEntry;
    const char* defaultName;  // preset name for PathOnEntry::defaultName, else ""
    TitleTarget title;        // where the chosen file's title also goes
    InitialFolder initialFolder;
    const char* defaultExtension;
};

extern const FileKindInfo fileKinds[6];

const FileKindInfo* findFileKind(int kind);

struct FileFilter {
    std::string description;
    std::string pattern;
};

// The description and pattern pairs of a filter written with "|".
std::vector<FileFilter> filterPairs(const char* filter);
