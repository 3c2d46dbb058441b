#include "debugger/memory_panel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "assets/debugger_template.h"
#include "assets/messages.h"
#include "core/bus.h"
#include "core/machine.h"
#include "debugger/debugger_window.h"
#include "debugger/disassembler.h"
#include "files/paths.h"

namespace {

constexpr int confirmCopyEntry = 26;
constexpr int confirmationCaptionEntry = 12;
constexpr int warningCaptionEntry = 10;
constexpr int unreadableFileEntry = 193;  // "Cannot read the file:\n%s"
// The clipboard's own failure has no entry in the message table.
constexpr const char* clipboardFailedText = "OpenClipboard failed";
constexpr const char* clipboardFailedCaption = "Error";

std::string hex(int value, const char* format) {
    char text[8];
    std::snprintf(text, sizeof text, format, unsigned(value));
    return text;
}

int& dumpAddress() { return debugger.dumpAddress; }

// Box 944 as the dump address: a 16-bit address, whatever was typed.
void takeDumpAddress(DialogHandle dialog) {
    dumpAddress() = readHexBox(platform.controlText(platform.context, dialog, debugDumpAddress), 4) & 0xFFFF;
}

void fillDisassembly(DialogHandle dialog, int limit) {
    platform.listClear(platform.context, dialog, debugDumpDisassembly);
    char line[32];
    // `limit` bounds where an instruction starts, not where it ends, so the last line may show
    // bytes beyond it.
    for (int address = dumpAddress(); address < limit;) {
        address = disassembleAt(line, address);
        platform.listAdd(platform.context, dialog, debugDumpDisassembly, upperCase(line));
    }
    platform.listSelect(platform.context, dialog, debugDumpDisassembly, 0);
}

void fillDump(DialogHandle dialog, int limit) {
    platform.listClear(platform.context, dialog, debugDumpList);
    platform.listSetTabStops(platform.context, dialog, debugDumpList, listTabStops());
    std::string line;
    for (int address = dumpAddress(); address < limit;) {
        address += formatDumpLine(line, address);
        platform.listAdd(platform.context, dialog, debugDumpList, line);
    }
    platform.listSelect(platform.context, dialog, debugDumpList, 0);
}

bool chooseBinaryFile(std::string& path) {
    const FileKindInfo* kind = findFileKind(fileKindBinary);
    if (!kind) return false;
    FileDialogRequest request;
    for (const FileFilter& filter : filterPairs(kind->filter))
        request.filters.push_back({filter.description, filter.pattern});
    request.defaultExtension = kind->defaultExtension;
    path.clear();
    return platform.chooseFile(platform.context, request, path) && !path.empty();
}

}  // namespace

void showDumpPanel(DialogHandle dialog) {
    int start = dumpAddress() & 0xFFFF;
    dumpAddress() = start;
    platform.setControlText(platform.context, dialog, debugDumpValue, hex(peekByte(start), "%02x"));
    platform.setControlText(platform.context, dialog, debugDumpAddress, hex(start, "%04x"));
    // Never past $FFFE: an instruction or a line starting at $FFFF is not shown.
    int limit = std::min(start + dumpSpan, 0xFFFF);
    fillDisassembly(dialog, limit);
    fillDump(dialog, limit);
}

void refreshCommand(DialogHandle dialog) {
    takeDumpAddress(dialog);
    showDumpPanel(dialog);
}

void modifyCommand(DialogHandle dialog) {
    takeDumpAddress(dialog);
    int value = readHexBox(platform.controlText(platform.context, dialog, debugDumpValue), 2);
    busWrite(dumpAddress(), uint8_t(value));
    // Moving on by one lets repeated use fill consecutive bytes; after $FFFF comes $0000.
    dumpAddress() = (dumpAddress() + 1) & 0xFFFF;
    showDumpPanel(dialog);
}

// The file goes where the Address box says, as a patch by Modify does:
// an address typed without Refresh is the one the user means.
void loadCommand(DialogHandle dialog) {
    takeDumpAddress(dialog);
    std::string path;
    if (chooseBinaryFile(path) && loadBinaryPath(path) < 0) {
        // Chosen but not read: the user is told which file, nothing changed.
        std::string text = messageTextIn(unreadableFileEntry, debugger.language);
        text.replace(text.find("%s"), 2, path);
        BoxRequest box;
        box.text = text;
        box.caption = messageTextIn(warningCaptionEntry, debugger.language);
        box.icon = BoxIcon::warning;
        box.topmost = true;
        platform.messageBox(platform.context, box);
    }
    showDumpPanel(dialog);
}

// -1 means that nothing was loaded because no usable file was chosen; an empty file gives 0.
long long loadBinaryFile() {
    std::string path;
    if (!chooseBinaryFile(path)) return -1;
    return loadBinaryPath(path);
}

long long loadBinaryPath(const std::string& path) {
    // Only a regular file ends: a device or a pipe could feed bytes forever.
    std::error_code error;
    // With an `error` argument the call returns false for a missing file instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return -1;
    std::ifstream file(path, std::ios::binary);
    if (!file) return -1;
    // A copy: the dump address itself stays put, so loading does not move the panel.
    int address = dumpAddress();
    long long written = 0;
    // Past 64 KB the file only writes over itself: start with its last
    // 64 KB, where they land anyway. Memory ends as if every byte had been
    // written, and the I/O page's devices see each address once, not once
    // per pass (a huge file would feed the tape and the printer thousands
    // of times and hold the window meanwhile).
    const long long size = static_cast<long long>(std::filesystem::file_size(path, error));
    if (!error && size > 65536) {
        file.seekg(size - 65536);
        // A file of 65636 bytes loaded at $4000 skips its first 100, so writing starts at $4064.
        // `written` starts at 100 to count the skipped bytes too, and the result is the full
        // 65636.
        address = int((address + size - 65536) & 0xFFFF);
        written = size - 65536;
    }
    std::vector<char> block(65536);
    // A short last block sets the stream's failure state, but `gcount` still tells how many bytes
    // arrived; they are written before the loop ends.
    while (file) {
        file.read(block.data(), std::streamsize(block.size()));
        std::streamsize count = file.gcount();
        for (std::streamsize index = 0; index < count; ++index) {
            busWrite(address, uint8_t(block[index]));
            address = (address + 1) & 0xFFFF;
        }
        written += count;
    }
    return written;
}

std::string selectedLinesText(DialogHandle dialog, int list) {
    std::string text;
    int count = platform.listCount(platform.context, dialog, list);
    for (int index = 0; index < count; ++index) {
        if (!platform.listIsSelected(platform.context, dialog, list, index)) continue;
        std::string line = platform.listLine(platform.context, dialog, list, index);
        // The first line that does not fit ends the copy, even if a later one would; the text then
        // holds whole lines only.
        if (line.size() + text.size() > std::size_t(copyLimit)) break;
        std::replace(line.begin(), line.end(), '\t', ' ');
        text += line;
        text += "\r\n";
    }
    return text;
}

void copySelectedLines(DialogHandle dialog, int list) {
    BoxRequest confirm;
    confirm.text = messageTextIn(confirmCopyEntry, debugger.language);
    confirm.caption = messageTextIn(confirmationCaptionEntry, debugger.language);
    confirm.buttons = BoxButtons::okCancel;
    confirm.icon = BoxIcon::warning;
    confirm.topmost = true;
    if (platform.messageBox(platform.context, confirm) != boxOk) return;
    if (platform.writeClipboard(platform.context, selectedLinesText(dialog, list))) return;
    BoxRequest failed;
    failed.text = clipboardFailedText;
    failed.caption = clipboardFailedCaption;
    platform.messageBox(platform.context, failed);
}
