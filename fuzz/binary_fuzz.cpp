// The debugger's binary file loader over any file: it writes the whole file
// from the dump address on, wrapping at $FFFF, and reports its size. RAM
// ends up holding the file's last byte for each address it covers, the
// ROM images and the RAM it does not reach stay as they were, and the dump
// address does not move.
//
// The first two bytes of an input are the dump address; the rest is the file.
#include <cstring>
#include <memory>

#include "core/machine.h"
#include "debugger/debugger_window.h"
#include "debugger/memory_panel.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    resetMachine();
    const int start = data[0] << 8 | data[1];
    debugger.dumpAddress = start;
    const uint8_t* file = data + 2;
    const size_t length = size - 2;
    const std::string path = scratchFolder() + "program.bin";
    writeScratchFile(path, file, length);
    const auto romsBefore = std::make_unique<RomImages>(machine.roms);
    const auto ramBefore = machine.bus.ram;

    FUZZ_CHECK(loadBinaryPath(path) == (long long)length);
    FUZZ_CHECK(debugger.dumpAddress == start);
    FUZZ_CHECK(std::memcmp(romsBefore.get(), &machine.roms, sizeof machine.roms) == 0);
    // The last pass over an address is the one that stays; RAM the file
    // does not reach is as it was.
    const size_t covered = length < 65536 ? length : 65536;
    const size_t first = length - covered;
    for (int address = 0; address < machine.bus.ramLimit; ++address) {
        const size_t offset = size_t((address - start - int(first % 65536)) & 0xFFFF);
        FUZZ_CHECK(machine.bus.ram[size_t(address)] == (offset < covered ? file[first + offset] : ramBefore[size_t(address)]));
    }
    return 0;
}
