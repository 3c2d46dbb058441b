/*
 * Answers the processor's accesses to the I/O page from a register array and adds the device
 * effects that some addresses carry. Apart from the tape port, a read runs its effect first and
 * then takes its value from `ioPeek`, which has none. A write is stored before its device is
 * called.
 */
#include "machine/io_page.h"

#include "core/bus.h"
#include "devices/display.h"
#include "devices/keyboard.h"
#include "devices/printer.h"
#include "devices/tape.h"
#include "machine/keys.h"

uint8_t ioRead(int address) {
    switch (address) {
    case 0x8009: return tapeRead();
    // May latch a queued key, so the peek below already shows bit 7 set.
    case 0x8007: keyFlagRead(); break;
    case 0x8006: keyCodeRead(); break;
    default: break;
    }
    return ioPeek(address);
}

uint8_t ioPeek(int address) {
    if (address >= ioPageStart + ioPageSize) return 0;
    switch (address) {
    case 0x8008: return 3;
    case 0x8010: return 2;
    default: return machine.bus.io[address - ioPageStart];
    }
}

void ioWrite(int address, uint8_t value) {
    if (address >= ioPageStart + ioPageSize) return;
    MemoryBus& bus = machine.bus;
    // Comes before the dispatch because `keyFlagWritten` tests the new flag value.
    bus.io[address - ioPageStart] = value;
    switch (address) {
    case 0x8005:
        if (value != '<') break;
        bus.io[keyFlagRegister] = 0;  // any character shown clears the key latch
        keyLatchClearedByDisplay();
        displayWriteCode(bus.io[0x04]);
        break;
    case 0x8007: keyFlagWritten(); break;
    case 0x8009: tapeWrite(value); break;
    case 0x8011: printerWrite(value); break;
    default: break;
    }
}

void wireIoPage() { ioPagePort = {ioRead, ioWrite, ioPeek}; }

void configureMemory() {
    machine.bus.mappedBasicOption = machine.config.basicOption;
    machine.bus.ramLimit = machine.config.ramOption == 0 ? 0x4000 : 0x8000;
    mapMemory();
    buildKeyLookup();
}
