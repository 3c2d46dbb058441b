// Text typed into the machine through the keyboard simulation, from a file
// or the clipboard, into the real firmware. For any text, every feeder call
// returns (the wait for a key is bounded), the typing only moves forward
// and ends idle, a stop drops the text at once, and the screen still reads
// back as 16 lines of 64 characters.
//
// The first byte of an input picks the source (bit 0: clipboard), the
// characters per call (bit 1: one, else 40) and a stop after that many
// feeder calls (bits 2-7, 0 for none); the rest is the text.
#include <algorithm>
#include <sstream>

#include "booted_firmware.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "devices/display.h"
#include "devices/frame_buffer.h"
#include "devices/screen_text.h"
#include "fuzz_support.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "tools/headless.h"

namespace {

std::string clipboard;

bool readClipboard(std::string& text) {
    text = clipboard;
    return true;
}

void restore() {
    restoreBootedFirmware();
    resetInjector();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    restore();
    const bool fromClipboard = data[0] & 1;
    const int stopAfter = data[0] >> 2;
    const uint8_t* text = data + 1;
    const size_t length = size - 1;

    TextLoad load;
    if (fromClipboard) {
        clipboard.assign(reinterpret_cast<const char*>(text), length);
        load = loadClipboardText(readClipboard);
    } else {
        const std::string path = scratchFolder() + "text.txt";
        writeScratchFile(path, text, length);
        load = loadFileText(path);
    }
    // The text kept: the clipboard's up to its first 0 byte; a file's whole,
    // but for a UTF-8 byte order mark first, with each 0 byte a space.
    std::string expected(reinterpret_cast<const char*>(text), length);
    if (fromClipboard) expected.resize(std::min(expected.find('\0'), expected.size()));
    else if (expected.rfind("\xEF\xBB\xBF", 0) == 0) expected.erase(0, 3);
    if (!fromClipboard) std::replace(expected.begin(), expected.end(), '\0', ' ');
    FUZZ_CHECK(load == (expected.empty() ? textNone : textLoaded));
    if (load != textLoaded) return 0;
    FUZZ_CHECK(injector.length == expected.size() &&
               std::equal(expected.begin(), expected.end(), reinterpret_cast<const char*>(injector.text.get())));
    injector.charsPerCall = data[0] & 2 ? 1 : 40;
    injector.state = injectorPending;

    // A typed program may keep the machine busy, as a user's would: the
    // typing is then stopped, as the user would stop it.
    const int maxCalls = int(2 * length) + 16;
    int stalled = 0;
    for (int call = 1; injector.state == injectorPending; ++call) {
        size_t before = injector.readIndex;
        injectorFeed();
        FUZZ_CHECK(injector.state == injectorPending || injector.state == injectorIdle);
        if (injector.state == injectorIdle) break;
        FUZZ_CHECK(injector.readIndex >= before && injector.readIndex <= injector.length);
        stalled = injector.readIndex == before ? stalled + 1 : 0;
        if (call == stopAfter || stalled == 3 || call == maxCalls) {
            injectorStop();
            FUZZ_CHECK(!injector.text && injector.length == 0 && injector.state == injectorIdle);
            CpuRegisters cpu = machine.cpu;
            injectorFeed();
            FUZZ_CHECK(injector.state == injectorIdle && machine.cpu.PC == cpu.PC);
        }
    }
    FUZZ_CHECK(!injector.text && injector.state == injectorIdle);

    runCycles(20000);
    showScreenWhenAsked();
    for (const std::string& line : screenTextUtf8()) FUZZ_CHECK(utf8Length(line) == size_t(screenColumns));
    return 0;
}
