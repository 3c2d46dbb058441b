// The memory bus: the 64 KB address space as the 6803 sees it.
//
// RAM from $0000 up to `ramLimit`, the I/O page at $8000-$801F, the ROM
// images of the selected BASIC option, zeros elsewhere. Every access is
// compared with the debugger's watched address. The fast path is one page
// table lookup; only the I/O page ($80xx) takes the slow path, one pair of
// functions that the system around the processor installs (machine/io_page.h
// wires the devices there). Until then the page is 32 plain registers and
// the rest of $80xx reads 0.
#pragma once

#include "core/machine.h"

// The I/O page's slow path. `peek` is what a read shows without taking
// anything (for the debugger's views): no device side effect.
struct IoPagePort {
    uint8_t (*read)(int address);
    void (*write)(int address, uint8_t value);
    uint8_t (*peek)(int address);
};

// The plain registers, the port's value at program start.
uint8_t plainIoRead(int address);
void plainIoWrite(int address, uint8_t value);

extern IoPagePort ioPagePort;

[[gnu::always_inline]] inline uint8_t busRead(int address) {
    address &= 0xFFFF;
    MemoryBus& bus = machine.bus;
    if (address == bus.watchAddress) bus.watchState = watchRead;
    const uint8_t* page = bus.readPage[unsigned(address) >> 8];
    if (page) [[likely]]
        return page[unsigned(address) & 0xFF];
    return ioPagePort.read(address);
}

[[gnu::always_inline]] inline void busWrite(int address, uint8_t value) {
    address &= 0xFFFF;
    MemoryBus& bus = machine.bus;
    if (address == bus.watchAddress) bus.watchState = watchWrite;
    uint8_t* page = bus.writePage[unsigned(address) >> 8];
    if (page) [[likely]]
        page[unsigned(address) & 0xFF] = value;
    else
        ioPagePort.write(address, value);
}

// The byte a read of `address` gives, without the read's side effects: no
// tape byte taken, the watched address not marked. For the debugger's views.
inline uint8_t peekByte(int address) {
    address &= 0xFFFF;
    const uint8_t* page = machine.bus.readPage[address >> 8];
    return page ? page[address & 0xFF] : ioPagePort.peek(address);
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

// Rebuild the page table from `ramLimit`, `mappedBasicOption` and the images.
void mapMemory();
