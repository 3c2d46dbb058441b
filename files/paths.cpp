/*
 * Cuts paths into folder, name and extension, finds the base folder, and holds the table that
 * describes the file chooser's dialogs. A dialog's settings are looked up by kind number, and the
 * filter string found there can then be split into pairs. Folders are returned with their final
 * "/", so callers can append a name directly.
 */
#include "files/paths.h"

#include <cctype>
#include <filesystem>
#include <system_error>

SplitPath splitPath(const std::string& path, const std::string& baseFolder) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {baseFolder, ""};
    // A path that ends in "/" keeps its folder but gets an empty name, so it too means no file.
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string currentBaseFolder() {
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    if (error || folder.empty()) return "./";
    // The root folder already ends in "/" and must not get a second one.
    if (folder.back() != '/') folder += '/';
    return folder;
}

// Filters as the dialog set-up has always stored them: a "|" after each part.
const FileKindInfo fileKinds[6] = {
    {fileKindTape, "K7 Files (*.k7)|*.k7|" "All Files (*.*)|*.*|", chooserCreatePrompt | chooserReadOnlyChecked,
     PathOnEntry::emptied, "", TitleTarget::tapeFileName, InitialFolder::tapeFolder, "k7"},
    {fileKindBitmap, "PNG Files (*.png)|*.png|Bitmap Files (*.bmp)|*.bmp|",
     chooserExplorerStyle | chooserHideReadOnly | chooserReadOnlyChecked | chooserOverwritePrompt,
     PathOnEntry::defaultName, "vorlane.png", TitleTarget::pathBuffer, InitialFolder::baseFolder, "png"},
    {fileKindText, "Listings (*.txt)|*.txt|" "All Files (*.*)|*.*|", chooserCreatePrompt | chooserHideReadOnly,
     PathOnEntry::injectorPath, "", TitleTarget::none, InitialFolder::platformDefault, "txt"},
    {fileKindBinary, "Binary files (*.bin)|*.bin|" "All Files (*.*)|*.*|", chooserCreatePrompt | chooserHideReadOnly,
     PathOnEntry::emptied, "", TitleTarget::none, InitialFolder::platformDefault, "bin"},
    {fileKindSaveState, "ZORBANEX states (*.zst)|*.zst|" "All Files (*.*)|*.*|",
     chooserHideReadOnly | chooserOverwritePrompt, PathOnEntry::emptied, "", TitleTarget::none,
     InitialFolder::baseFolder, "zst"},
    {fileKindLoadState, "ZORBANEX states (*.zst)|*.zst|" "All Files (*.*)|*.*|", chooserHideReadOnly,
     PathOnEntry::emptied, "", TitleTarget::none, InitialFolder::baseFolder, "zst"},
};

const FileKindInfo* findFileKind(int kind) {
    // The kind numbers have gaps, so they can't serve as indexes into the table. The result points
    // into the table itself and is not to be freed.
    for (const FileKindInfo& info : fileKinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

std::vector<FileFilter> filterPairs(const char* filter) {
    std::vector<FileFilter> pairs;
    std::string text = filter ? filter : "";
    size_t start = 0;
    while (start < text.size()) {
        size_t bar = text.find('|', start);
        // A description without a "|" after it is dropped, while a last pattern may lack its
        // closing "|". In "K7 Files (*.k7)|*.k7|" the bars are at 15 and 20, and the next pair
        // would start at 21.
        if (bar == std::string::npos) break;
        size_t end = text.find('|', bar + 1);
        if (end == std::string::npos) end = text.size();
        pairs.push_back({text.substr(start, bar - start), text.substr(bar + 1, end - bar - 1)});
        start = end + 1;
    }
    return pairs;
}

std::string lowerCaseExtension(const std::string& path) {
    // The folder is cut off first so that a dot in it doesn't count: "/a.b/tape" has no extension.
    // Without a "/", npos + 1 wraps to 0 and the whole path is the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::size_t dot = name.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}
