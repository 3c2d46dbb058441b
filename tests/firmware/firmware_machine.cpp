/*
 * Starts the emulated machine through the headless runner, then lets a test type at it, call its
 * routines and look at its memory. Everything acts on the one global machine, so boot comes first
 * and each later call carries on from the state the last one left. Keys go straight to the latch
 * and longer text through the injector; both ways end by running until the firmware waits again,
 * so the screen and RAM can be read at once.
 */
#include "firmware_machine.h"

#include <fstream>
#include <sstream>

#include "core/cpu.h"
#include "core/machine.h"
#include "devices/printer.h"
#include "devices/screen_text.h"
#include "firmware/firmware_entries.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "tools/headless.h"

namespace {

// The reader callback has no argument for a source, so typeText leaves its text here for it.
std::string clipboardText;

bool readClipboard(std::string& text) {
    text = clipboardText;
    return true;
}

}  // namespace

void FirmwareMachine::boot(int basicOption, int ramOption, const std::string& tapeFile) {
    HeadlessOptions options;
    options.basicOption = basicOption;
    options.ramOption = ramOption;
    options.untilIdle = true;
    options.tapeFile = tapeFile;
    options.tapeWritable = !tapeFile.empty();
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(options, out, err), headlessDone) << err.str();
    setPrinterFolder(temp.folder());
}

bool FirmwareMachine::runUntilWaiting(int64_t cycles) {
    for (int64_t spent = 0; spent < cycles; spent += 500) {
        if (firmwareWaitsForKey()) return true;
        runCycles(500);
    }
    // Catches a wait reached during the last 500-cycle step; with a budget of 0 this is the only
    // check.
    return firmwareWaitsForKey();
}

void FirmwareMachine::pressKeys(const std::string& keys) {
    std::vector<uint8_t> codes;
    std::string error;
    ASSERT_TRUE(parseKeyText(keys, codes, error)) << error;
    for (uint8_t code : codes) {
        ASSERT_TRUE(runUntilWaiting()) << "no key wait before code " << int(code);
        latchKey(code);
        runCycles(100);  // the key is taken before the next one comes
    }
    ASSERT_TRUE(runUntilWaiting());
}

void FirmwareMachine::typeText(const std::string& text) {
    clipboardText = text;
    ASSERT_EQ(loadClipboardText(readClipboard), textLoaded);
    injector.state = injectorPending;
    // The count keeps a stuck injector from hanging the test run.
    for (int calls = 0; injector.state != injectorIdle; ++calls) {
        ASSERT_LT(calls, 100000) << "the injector did not get through the text";
        injectorFeed();
    }
    // An idle injector has handed over its text, but the firmware may still be working on the end
    // of it.
    ASSERT_TRUE(runUntilWaiting());
}

std::vector<std::string> FirmwareMachine::screen() {
    std::vector<std::string> lines = screenTextUtf8();
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased to
    // "".
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

// High byte first, 64 cells to a row: bytes $01 $42 give 322, row 5, column 2.
int FirmwareMachine::cursor() { return machine.bus.ram[firmwareCursorCell] << 8 | machine.bus.ram[firmwareCursorCell + 1]; }

namespace {

bool findSymbol(const std::string& image, const std::string& name, uint16_t& address) {
    std::ifstream file(std::string(FIRMWARE_DIR) + "/" + image + ".sym");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string label;
        unsigned value = 0;
        if (fields >> label >> std::hex >> value && label == name) {
            address = uint16_t(value);
            return true;
        }
    }
    // A file that cannot be opened ends here too, just like a missing label.
    return false;
}

}  // namespace

uint16_t FirmwareMachine::symbol(const std::string& image, const std::string& name) {
    uint16_t address = 0;
    if (!findSymbol(image, name, address)) ADD_FAILURE() << "no symbol " << name << " in " << image;
    return address;
}

bool FirmwareMachine::hasSymbol(const std::string& image, const std::string& name) {
    uint16_t address = 0;
    return findSymbol(image, name, address);
}

// The budget counts instructions, not cycles. Only the registers are put back afterwards; what the
// routine wrote to RAM stays.
CallResult FirmwareMachine::callRoutine(uint16_t address, uint8_t A, uint8_t B, uint16_t X, long budget) {
    const uint16_t returnAddress = 0xBFFF;  // nothing is mapped there
    CpuRegisters saved = machine.cpu;
    CpuRegisters& r = machine.cpu;
    // The stack is laid out as JSR leaves it, low byte at SP and high byte below, so the routine's
    // final RTS loads $BFFF into PC and ends the loop.
    machine.bus.ram[r.SP] = uint8_t(returnAddress);
    machine.bus.ram[uint16_t(r.SP - 1)] = uint8_t(returnAddress >> 8);
    r.SP = uint16_t(r.SP - 2);
    r.PC = address;
    r.A = A;
    r.B = B;
    r.X = X;
    CallResult result;
    for (long step = 0; step < budget && r.PC != returnAddress; ++step) executeInstruction();
    result.returned = r.PC == returnAddress;
    result.A = r.A;
    result.B = r.B;
    result.X = r.X;
    result.CC = r.CC;
    machine.cpu = saved;
    return result;
}

uint8_t FirmwareMachine::peek(int address) { return machine.bus.ram[address]; }

uint16_t FirmwareMachine::peekWord(int address) { return uint16_t(peek(address) << 8 | peek(address + 1)); }

void FirmwareMachine::poke(int address, const std::vector<uint8_t>& bytes) {
    for (uint8_t byte : bytes) machine.bus.ram[address++] = byte;
}
