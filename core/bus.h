// The memory bus: the 64 KB address space as the 6803 sees it.
//
// RAM from $0000 up to `ramLimit`, the I/O page at $8000-$801F, the ROM
// images of the selected BASIC option, zeros elsewhere. Every access is
// compared with the debugger's watched address. The fast path is one page
// table lookup; only the I/O page ($80xx) takes the slow path, which
// carries the devices' side effects:
//   read  $8008 -> 3, $8010 -> 2, $8009 -> next tape byte
//   write $8005 with "<" -> clear $8007, display the code in $8004
//   write $8009 -> tape, write $8011 -> printer
#pragma once

#include "core/machine.h"

uint8_t ioRead(int address);
void ioWrite(int address, uint8_t value);

[[gnu::always_inline]] inline uint8_t busRead(int address) {
    address &= 0xFFFF;
    MemoryBus& bus = machine.bus;
    if (address == bus.watchAddress) bus.watchState = watchRead;
    const uint8_t* page = bus.readPage[unsigned(address) >> 8];
    if (page) [[likely]]
        return page[unsigned(address) & 0xFF];
    return ioRead(address);
}

[[gnu::always_inline]] inline void busWrite(int address, uint8_t value) {
    address &= 0xFFFF;
    MemoryBus& bus = machine.bus;
    if (address == bus.watchAddress) bus.watchState = watchWrite;
    uint8_t* page = bus.writePage[unsigned(address) >> 8];
    if (page) [[likely]]
        page[unsigned(address) & 0xFF] = value;
    else
        ioWrite(address, value);
}

// Big-endian word: the byte at `address`, then the byte at `address` + 1.
// Both in one mapped page, one lookup serves them; the watch sees either.
[[gnu::always_inline]] inline uint16_t readWord(int address) {
    address &= 0xFFFF;
    MemoryBus& bus = machine.bus;
    const uint8_t* page = bus.readPage[unsigned(address) >> 8];
    int offset = address & 0xFF;
    if (page && offset != 0xFF) [[likely]] {
        if (unsigned(bus.watchAddress) - unsigned(address) <= 1) bus.watchState = watchRead;
        return uint16_t(page[offset] << 8 | page[offset + 1]);
    }
    uint16_t high = busRead(address);
    return uint16_t(high << 8 | busRead(address + 1));
}

// The high byte at `address`, then the low byte at `address` + 1.
[[gnu::always_inline]] inline void writeWord(int address, uint16_t value) {
    address &= 0xFFFF;
    MemoryBus& bus = machine.bus;
    uint8_t* page = bus.writePage[unsigned(address) >> 8];
    int offset = address & 0xFF;
    if (page && offset != 0xFF) [[likely]] {
        if (unsigned(bus.watchAddress) - unsigned(address) <= 1) bus.watchState = watchWrite;
        page[offset] = uint8_t(value >> 8);
        page[offset + 1] = uint8_t(value);
        return;
    }
    busWrite(address, uint8_t(value >> 8));
    busWrite(address + 1, uint8_t(value));
}

// Map the ROMs for `basicOption` and set `ramLimit` from `ramOption`, then
// have the keyboard rebuild its key map. RAM and I/O are left alone.
void configureMemory();

// Rebuild the page table from `ramLimit`, `mappedBasicOption` and the images.
void mapMemory();
