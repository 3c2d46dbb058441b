#include "tools/basic_session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "machine/clock.h"
#include "core/machine.h"
#include "machine/injector.h"
#include "devices/printer.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "tools/headless.h"

namespace {

std::string typedText;

// The session prints into a folder of its own, removed when the program ends.
struct PrinterFolder {
    std::filesystem::path path;
    ~PrinterFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};
PrinterFolder printerFolder;

bool makePrinterFolder() {
    if (!printerFolder.path.empty()) return true;
    std::string pattern = (std::filesystem::temp_directory_path() / "zorbanex-tape-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    printerFolder.path = pattern;
    return true;
}

bool readTypedText(std::string& text) {
    text = typedText;
    return true;
}

bool firmwareWaitsForKey() {
    uint16_t pc = machine.cpu.PC;
    return (pc == keyWaitAddress || pc == keyWaitAddress + 3) && !(machine.bus.io[7] & 0x80);
}

// Enough for LLIST of a full memory, many times over.
bool runUntilWaiting(int64_t cycles = 2'000'000'000) {
    for (int64_t spent = 0; spent < cycles; spent += 1000) {
        if (firmwareWaitsForKey()) return true;
        runCycles(1000);
    }
    return firmwareWaitsForKey();
}

}  // namespace

bool startBasicSession(std::string& error) {
    HeadlessOptions options;
    options.basicOption = 1;
    options.ramOption = 1;
    options.untilIdle = true;
    // The runner keeps writing its notifications here after it returns.
    static std::ostringstream out, err;
    out.str("");
    err.str("");
    if (runHeadless(options, out, err) != headlessDone) {
        error = "the machine did not start: " + err.str();
        return false;
    }
    if (!makePrinterFolder()) {
        error = "no temporary folder for the printer's listing";
        return false;
    }
    setPrinterFolder(printerFolder.path.string());
    takePrinted();
    return true;
}

bool typeIntoBasic(const std::string& text) {
    typedText = text;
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
    return runUntilWaiting();
}

void mountTapeImage(const std::vector<uint8_t>& image, int position, bool writable) {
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
    printerClose();
    std::filesystem::path file = printerFolder.path / printerFileName;
    std::ifstream in(file, std::ios::binary);
    std::string result((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return result;
}

std::vector<std::string> screenRows() {
    std::vector<std::string> rows = screenTextUtf8();
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}
