/*
 * Lets the user choose a file of a given kind. The kind's record supplies the filters, starting
 * folder, default name and flags, from which runChooser builds one request and repeats the dialog
 * until a name is confirmed or the user cancels. The path lands in a shared buffer, pathBuffer or
 * the injector's own, and callers get 0 for success or -1.
 */
#include "shell/file_chooser.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "assets/messages.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "machine/injector.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "shell/texts.h"

std::string pathBuffer;

namespace {

constexpr int createQuestion = 187;
constexpr int replaceQuestion = 188;
// The dialogs that say what they are for, and their titles.
struct DialogTitle {
    int kind;
    int textEntry;
};
constexpr DialogTitle dialogTitles[] = {{fileKindBitmap, 189}, {fileKindSaveState, 216}, {fileKindLoadState, 217}};

// The file kinds name their filters in English ("K7 Files (*.k7)"); the
// dialog shows each name in the language of the settings, its pattern kept.
struct FilterName {
    const char* english;
    int textEntry;
};
constexpr FilterName filterNames[] = {{"K7 Files", 230},     {"All Files", 231},    {"PNG Files", 232},
                                      {"Bitmap Files", 233}, {"Listings", 234},     {"Binary files", 235},
                                      {"ZORBANEX states", 236}};

// Translates the part before " (" and keeps the rest. In "K7 Files (*.k7)" the split is at 8, the
// length of "K7 Files", so entry 230 replaces the name and " (*.k7)" is appended. A name not in
// the table stays in English.
std::string filterDescription(const std::string& description) {
    // With no " (" the search gives npos, and the minimum makes the whole description the name.
    std::size_t pattern = std::min(description.find(" ("), description.size());
    for (const FilterName& name : filterNames)
        if (description.compare(0, pattern, name.english) == 0 && pattern == std::strlen(name.english))
            return messageText(name.textEntry) + description.substr(pattern);
    return description;
}

bool exists(const std::string& path) {
    // The error code form does not throw; a path that cannot be examined counts as missing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The questions a file dialog asks about the name chosen: create a file
// that is missing, replace one that exists. No sends the user back to the
// dialog.
bool nameConfirmed(const FileKindInfo& info, const std::string& path) {
    // 0 means nothing to ask.
    int question = 0;
    if ((info.flags & chooserCreatePrompt) && !exists(path)) question = createQuestion;
    if ((info.flags & chooserOverwritePrompt) && exists(path)) question = replaceQuestion;
    return question == 0 || askYesNo(messageWith(question, splitPath(path, "").name));
}

// Writes the chosen path to `target` only on success. After a cancel, `target` holds what the
// switch below left there: nothing, the default name, or the path from before.
int runChooser(const FileKindInfo& info, const std::string& initialFolder, std::string& target) {
    switch (info.pathOnEntry) {
        case PathOnEntry::emptied: target.clear(); break;
        case PathOnEntry::defaultName: target = info.defaultName; break;
        case PathOnEntry::injectorPath: break;
    }
    FileDialogRequest request;
    for (const FileFilter& filter : filterPairs(info.filter))
        request.filters.push_back({filterDescription(filter.description), filter.pattern});
    request.initialFolder = initialFolder;
    request.initialName = target;
    request.defaultExtension = info.defaultExtension;
    request.save = (info.flags & chooserOverwritePrompt) != 0;
    for (const DialogTitle& title : dialogTitles)
        if (title.kind == info.kind) request.title = messageText(title.textEntry);
    for (;;) {
        std::string chosen;
        if (!platform.chooseFile(platform.context, request, chosen)) return -1;
        // The longest path accepted has pathCapacity - 1 characters; a longer one ends the choice
        // like a cancel, without a message.
        if (chosen.empty() || chosen.size() >= std::size_t(pathCapacity)) return -1;
        if (nameConfirmed(info, chosen)) {
            target = chosen;
            return 0;
        }
        // After a No the dialog opens again with the refused name filled in.
        request.initialName = chosen;
    }
}

std::string initialFolderFor(const FileKindInfo& info) {
    switch (info.initialFolder) {
        case InitialFolder::tapeFolder: return tape.folder;
        case InitialFolder::baseFolder: return shell.baseFolder;
        case InitialFolder::platformDefault: break;
    }
    return "";
}

}  // namespace

int chooseFile(int kind) {
    const FileKindInfo* info = findFileKind(kind);
    if (!info) return -1;
    // Text files go to the injector's path, so that one survives choices of other kinds, which
    // overwrite each other in pathBuffer.
    std::string& target = kind == fileKindText ? injector.filePath : pathBuffer;
    return runChooser(*info, initialFolderFor(*info), target);
}

// Here the caller gives the starting folder, instead of the one the kind names. `path` keeps its
// value on a cancel, though pathBuffer may have changed.
int chooseTapeFile(const std::string& initialFolder, std::string& path) {
    const FileKindInfo* info = findFileKind(fileKindTape);
    if (!info || runChooser(*info, initialFolder, pathBuffer) != 0) return -1;
    path = pathBuffer;
    return 0;
}
