#include "tools/basic_session.h"

#include <sstream>

#include "core/bus.h"
#include "core/machine.h"
#include "devices/printer.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/io_page.h"
#include "machine/keys.h"
#include "tools/headless.h"

namespace {

std::string printed;
std::string typedText;

// The I/O page with the printer's bytes kept here instead of in its file.
void ioWriteKeepingPrinted(int address, uint8_t value) {
    if (address != 0x8011) return ioWrite(address, value);
    plainIoWrite(address, value);
    if (value != 0) printed += char(printedByte(value));
}

bool readTypedText(std::string& text) {
    text = typedText;
    return true;
}

bool firmwareWaitsForKey() {
    uint16_t pc = machine.cpu.PC;
    return (pc == keyWaitAddress || pc == keyWaitAddress + 3) && !keyLatched();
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
    std::ostringstream out, err;
    if (runHeadless(options, out, err) != headlessDone) {
        error = "the machine did not start: " + err.str();
        return false;
    }
    ioPagePort.write = ioWriteKeepingPrinted;
    printed.clear();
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
    std::string result;
    result.swap(printed);
    return result;
}

std::vector<std::string> screenRows() {
    std::vector<std::string> rows = screenTextUtf8();
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}
