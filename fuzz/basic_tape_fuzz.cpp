// A tape of any bytes read by the BASIC: LOAD, LOAD of a name, LOADM or
// DIR, then LIST. Whatever the tape holds, the machine comes back to its
// prompt, by itself or at the latest when Escape is pressed, as a user
// would press it; and the recorder stays inside the tape.
//
// The first byte of an input picks the command; the rest is the tape. The
// machine runs one instruction at a time, so that every firmware address
// reached counts as coverage and guides the search through the BASIC.
#include <sstream>
#include <string>

#include "booted_firmware.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "devices/display.h"
#include "devices/frame_buffer.h"
#include "devices/tape.h"
#include "fuzz_support.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "tools/headless.h"

namespace {

bool atPrompt() {
    uint16_t pc = machine.cpu.PC;
    return (pc == firmwareKeyWait || pc == firmwareKeyWaitBranch) && !keyLatched();
}

bool runToPrompt(int64_t cycles) {
    for (int64_t spent = 0; spent < cycles; spent += 2000) {
        if (atPrompt()) return true;
        steppedCycles(2000, true);
    }
    return atPrompt();
}

std::string clipboard;

bool readClipboard(std::string& text) {
    text = clipboard;
    return true;
}

// A command typed at the prompt, then back to the prompt: by itself within
// 20 million cycles (20 s of the machine), or within 5 million after Escape.
void command(const std::string& line) {
    clipboard = line + "\r";
    FUZZ_CHECK(loadClipboardText(readClipboard) == textLoaded);
    injector.state = injectorPending;
    for (int call = 0; call < 100 && injector.state == injectorPending; ++call) injectorFeed();
    FUZZ_CHECK(injector.state == injectorIdle);
    if (runToPrompt(20000000)) return;
    latchKey(27);
    FUZZ_CHECK(runToPrompt(5000000));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    restoreBootedFirmware();
    resetInjector();
    resetTape();

    // The tape in the recorder, held in memory only.
    const size_t length = size - 1;
    tape.capacity = int(length) + tapeSlack;
    tape.data.reset(new uint8_t[size_t(tape.capacity)]());
    std::copy(data + 1, data + size, tape.data.get());
    tape.length = int(length);
    tape.loaded = true;
    machine.config.tapeWriteProtect = true;

    const char* commands[] = {"LOAD", "LOAD \"PROG\"", "LOADM", "DIR"};
    command(commands[data[0] % 4]);
    FUZZ_CHECK(tape.position >= 0 && tape.position <= tape.length + 1);
    command("LIST");
    showScreenWhenAsked();
    return 0;
}
