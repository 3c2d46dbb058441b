/*
 * Drives one emulated machine as a BASIC that takes typed text and gives its results back through
 * the tape image, the printer's file and the screen. The functions work on the emulator's global
 * machine, tape and injector, so a process has one session at a time. The session must be started
 * first; a tape is then mounted, and text typed. typeIntoBasic returns true only once the firmware
 * waits again, so results can be read right after it.
 */
#include "tools/basic_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/machine.h"
#include "devices/printer.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "machine/start.h"
#ifndef ZORBANEX_NO_FIRMWARE
#include "firmware/built_in_roms.h"
#endif

namespace {

std::string printerFolder;  // private to this process, removed at exit
// Held here because the reader handed to loadClipboardText is a plain function that can carry no
// text of its own.
std::string typedText;

void removePrinterFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(printerFolder, ignored);
}

// A later session uses the same folder again, so the removal is registered once. The name ends in
// a slash because file names are appended to it directly.
bool makePrinterFolder() {
    if (!printerFolder.empty()) return true;
    std::error_code ignored;
    std::string pattern = (std::filesystem::temp_directory_path(ignored) / "zorbanex-tape-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    printerFolder = pattern + "/";
    std::atexit(removePrinterFolder);
    return true;
}

bool readTypedText(std::string& text) {
    text = typedText;
    return true;
}

// Enough for LLIST of a full memory, many times over.
bool runUntilWaiting(int64_t cycles = 2'000'000'000) {
    // The wait is tested before each slice, so a machine already at its prompt runs no cycle.
    for (int64_t spent = 0; spent < cycles; spent += 1000) {
        if (firmwareWaitsForKey()) return true;
        runCycles(1000);
    }
    return firmwareWaitsForKey();
}

}  // namespace

bool startBasicSession(std::string& error) {
#ifdef ZORBANEX_NO_FIRMWARE
    error = "this build has no firmware to run";
    return false;
#else
    if (!makePrinterFolder()) {
        error = "cannot make a folder for the machine's printer";
        return false;
    }
    auto roms = std::make_unique<RomImages>();
    loadBuiltInRoms(*roms);
    MachineOptions options;
    options.roms = roms.get();
    options.config.basicOption = 1;
    options.config.ramOption = 1;
    options.baseFolder = printerFolder;  // the printer's file, and no tape
    startMachine(options, HostCallbacks{});
    if (!runUntilWaiting()) {
        error = "the machine did not come to its prompt";
        return false;
    }
    return true;
#endif
}

bool typeIntoBasic(const std::string& text) {
    typedText = text;
    // Nothing to type counts as success; text that could not be loaded does not.
    if (loadClipboardText(readTypedText) != textLoaded) return text.empty();
    injector.charsPerCall = 40;
    injector.state = injectorPending;
    int callsWithoutProgress = 0;
    while (injector.state != injectorIdle) {
        size_t before = injector.readIndex;
        injectorFeed();
        callsWithoutProgress = injector.readIndex == before ? callsWithoutProgress + 1 : 0;
        if (callsWithoutProgress > 1000) {  // 200 million instructions without a key wait
            injectorStop();
            return false;
        }
    }
    // The last character is taken before its command has finished: a SAVE or LIST still has to
    // run.
    return runUntilWaiting();
}

void mountTapeImage(const std::vector<uint8_t>& image, int position, bool writable) {
    // The slack leaves zeroed room for recording after the image; `length` still counts the image
    // alone.
    tape.capacity = int(image.size()) + tapeSlack;
    tape.data.reset(new uint8_t[size_t(tape.capacity)]());
    std::copy(image.begin(), image.end(), tape.data.get());
    tape.length = int(image.size());
    tape.position = position;
    tape.loaded = true;
    tape.modified = false;
    machine.config.tapeWriteProtect = !writable;
}

std::vector<uint8_t> mountedTapeImage() {
    if (!tape.data) return {};
    return std::vector<uint8_t>(tape.data.get(), tape.data.get() + tape.length);
}

std::string takePrinted() {
    // Closed first, so that the file is complete when read. It is deleted afterwards, so that the
    // next call sees new output only.
    printerClose();
    const std::string path = printerFolder + printerFileName;
    std::ifstream file(path, std::ios::binary);
    std::string printed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    std::remove(path.c_str());
    return printed;
}

std::vector<std::string> screenRows() {
    std::vector<std::string> rows = screenTextUtf8();
    // For a blank row the search gives npos, and npos + 1 is 0: the whole row is erased.
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}
