/*
 * Builds the page tables that the inline bus accesses look up, from RAM, the ROM images and two
 * filler pages, and supplies the plain registers the I/O port starts with.
 */
#include "core/bus.h"

IoPagePort ioPagePort = {plainIoRead, plainIoWrite, plainIoRead};

uint8_t plainIoRead(int address) {
    if (address >= ioPageStart + ioPageSize) return 0;
    return machine.bus.io[address - ioPageStart];
}

void plainIoWrite(int address, uint8_t value) {
    if (address < ioPageStart + ioPageSize) machine.bus.io[address - ioPageStart] = value;
}

namespace {

// Only read entries change, so writes to ROM still end in the sink page.
void mapRom(MemoryBus& bus, int start, const uint8_t* image, int size) {
    for (int offset = 0; offset < size; offset += 256) bus.readPage[(start + offset) >> 8] = image + offset;
}

}  // namespace

void mapMemory() {
    MemoryBus& bus = machine.bus;
    RomImages& roms = machine.roms;
    // Every entry is set first, so a rebuild leaves nothing of an earlier mapping.
    for (int page = 0; page < 256; ++page) {
        bool isRam = page < 0x80 && page * 256 < bus.ramLimit;
        bus.readPage[page] = isRam ? &bus.ram[page * 256] : bus.zeroPage.data();
        bus.writePage[page] = isRam ? &bus.ram[page * 256] : bus.sinkPage.data();
    }
    // Null sends accesses to page $80 through ioPagePort.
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
