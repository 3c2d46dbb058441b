/*
 * Calls routines of a ROM image inside the emulated machine as if they were host functions.
 * loadFloatLibrary has to run first: it selects the library that label lookups use, resets the
 * machine and copies the image in. callFloat runs a routine through a small RAM stub and records
 * registers and cycles. floatBinary and floatUnary build on it: setFac loads operand a, the entry
 * is called, and finish turns the outcome into a value or an error.
 */
#include "float_machine.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "core/cpu.h"
#include "core/machine.h"

namespace {

constexpr uint16_t stub = 0x3F00;  // JSR routine; BRA *
constexpr uint16_t stackTop = 0x03FF;

FloatLibrary loaded = FloatLibrary::full;

std::string harnessPath(const char* extension) {
    const char* name = loaded == FloatLibrary::full ? "/float_harness" : "/float_compact_harness";
    return std::string(FLOAT_HARNESS_DIR) + name + extension;
}

// One table per library, filled on first use from lines of a label and a hex value; lines that do
// not parse that way are skipped. A table still empty is read again at the next call.
std::map<std::string, uint16_t>& symbols() {
    static std::map<std::string, uint16_t> tables[2];
    std::map<std::string, uint16_t>& table = tables[int(loaded)];
    if (table.empty()) {
        std::ifstream file(harnessPath(".sym"));
        std::string line;
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string label;
            unsigned value = 0;
            if (fields >> label >> std::hex >> value) table[label] = uint16_t(value);
        }
    }
    return table;
}

std::vector<uint8_t>& image() {
    static std::vector<uint8_t> images[2];
    std::vector<uint8_t>& bytes = images[int(loaded)];
    if (bytes.empty()) {
        std::ifstream file(harnessPath(".bin"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return bytes;
}

}  // namespace

const char* floatLibraryName(FloatLibrary library) { return library == FloatLibrary::full ? "full" : "compact"; }

FloatLibrary loadedFloatLibrary() { return loaded; }

bool loadFloatLibrary(FloatLibrary library) {
    loaded = library;
    resetMachine();
    const std::vector<uint8_t>& bytes = image();
    // An oversized image fails here too, before it could overrun the ROM area. loaded has already
    // changed by then.
    if (bytes.empty() || bytes.size() > size_t(basic14kSize)) return false;
    std::copy(bytes.begin(), bytes.end(), machine.roms.basic14k.begin());
    machine.cpu.SP = stackTop;
    machine.cpu.CC = 0xD0;
    return true;
}

uint16_t floatEntry(const std::string& name) {
    auto found = symbols().find(name);
    if (found == symbols().end()) {
        std::fprintf(stderr, "no label %s in the harness\n", name.c_str());
        return 0;  // the call then fails: nothing is there
    }
    return found->second;
}

FloatCall callFloat(uint16_t address, uint16_t X, uint8_t A, uint8_t B) {
    uint8_t* ram = machine.bus.ram.data();
    ram[stub] = 0xBD;
    ram[stub + 1] = uint8_t(address >> 8);
    ram[stub + 2] = uint8_t(address);
    ram[stub + 3] = 0x20;
    ram[stub + 4] = 0xFE;
    CpuRegisters& r = machine.cpu;
    r.SP = stackTop;
    r.PC = stub;
    r.A = A;
    r.B = B;
    r.X = X;
    FloatCall call;
    // The stub's JSR returns to stub + 3, so reaching that address ends the run; the BRA there is
    // not executed or counted. The step limit stops a routine that hangs.
    for (long step = 0; step < 2000000 && r.PC != stub + 3; ++step) {
        int cycles = executeInstruction();
        if (cycles < 0) break;
        call.cycles += cycles;
    }
    // A routine that comes back with the stack unbalanced counts as not returned.
    call.returned = r.PC == stub + 3 && r.SP == stackTop;
    call.carry = r.CC & flagC;
    call.CC = r.CC;
    call.A = r.A;
    call.B = r.B;
    call.X = r.X;
    return call;
}

void putPacked(uint16_t address, const Packed& p) {
    for (int i = 0; i < 5; ++i) machine.bus.ram[address + i] = p[i];
}

Packed getPacked(uint16_t address) {
    Packed p;
    for (int i = 0; i < 5; ++i) p[i] = machine.bus.ram[address + i];
    return p;
}

void setFac(const Packed& p) {
    // Eight bytes past floatOperand, clear of the 5 bytes floatBinary places there for b.
    putPacked(floatOperand + 8, p);
    callFloat(floatEntry("fld"), floatOperand + 8);
}

Packed getFac() {
    callFloat(floatEntry("fst"), floatOperand + 8);
    return getPacked(floatOperand + 8);
}

namespace {

FloatResult finish(const FloatCall& call, long* cycles) {
    if (cycles) *cycles = call.cycles;
    FloatResult result;
    if (!call.returned) {
        result.error = -1;  // no error number: the routine did not return
    } else if (call.carry) {
        result.error = call.B;
    } else {
        // getFac runs the machine again for fst; call holds copies of the routine's own registers
        // and cycles, so they stay unaffected.
        result.value = getFac();
    }
    return result;
}

}  // namespace

FloatResult floatBinary(const std::string& entry, const Packed& a, const Packed& b, long* cycles) {
    setFac(a);
    putPacked(floatOperand, b);
    return finish(callFloat(floatEntry(entry), floatOperand), cycles);
}

FloatResult floatUnary(const std::string& entry, const Packed& a, long* cycles) {
    setFac(a);
    return finish(callFloat(floatEntry(entry)), cycles);
}
