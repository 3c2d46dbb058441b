#include "core/bus.h"

uint8_t ioRead(int address) {
    if (address == 0x8009) return machine.hooks.tapeRead ? machine.hooks.tapeRead() : 0;
    return ioPeek(address);
}

uint8_t ioPeek(int address) {
    if (address >= ioPageStart + ioPageSize) return 0;
    switch (address) {
    case 0x8008: return 3;  // tape: a byte can be read and written
    case 0x8010: return 2;  // printer: a byte can be written
    default: return machine.bus.io[address - ioPageStart];
    }
}

void ioWrite(int address, uint8_t value) {
    if (address >= ioPageStart + ioPageSize) return;
    MemoryBus& bus = machine.bus;
    const MachineHooks& hooks = machine.hooks;
    bus.io[address - ioPageStart] = value;
    switch (address) {
    case 0x8005:
        if (value != '<') break;
        bus.io[0x07] = 0;  // any character shown clears the key latch
        if (hooks.displayOutput) hooks.displayOutput(bus.io[0x04]);
        break;
    case 0x8009:
        if (hooks.tapeWrite) hooks.tapeWrite(value);
        break;
    case 0x8011:
        if (hooks.printerWrite) hooks.printerWrite(value);
        break;
    default: break;
    }
}

namespace {

void mapRom(MemoryBus& bus, int start, const uint8_t* image, int size) {
    for (int offset = 0; offset < size; offset += 256) bus.readPage[(start + offset) >> 8] = image + offset;
}

}  // namespace

void mapMemory() {
    MemoryBus& bus = machine.bus;
    RomImages& roms = machine.roms;
    for (int page = 0; page < 256; ++page) {
        bool isRam = page < 0x80 && page * 256 < bus.ramLimit;
        bus.readPage[page] = isRam ? &bus.ram[page * 256] : bus.zeroPage.data();
        bus.writePage[page] = isRam ? &bus.ram[page * 256] : bus.sinkPage.data();
    }
    bus.readPage[0x80] = nullptr;
    bus.writePage[0x80] = nullptr;
    if (bus.mappedBasicOption == 0) {
        mapRom(bus, basic8kStart, roms.basic8k.data(), basic8kSize);
        mapRom(bus, monitorStart, roms.monitor.data(), monitorSize);
    } else if (bus.mappedBasicOption == 1) {
        mapRom(bus, basic14kStart, roms.basic14k.data(), basic14kSize);
    }
    // Any other option leaves $C000-$FFFF reading 0.
}

void configureMemory() {
    machine.bus.mappedBasicOption = machine.config.basicOption;
    machine.bus.ramLimit = machine.config.ramOption == 0 ? 0x4000 : 0x8000;
    mapMemory();
    if (machine.hooks.rebuildKeyMap) machine.hooks.rebuildKeyMap();
}
