/*
 * Builds the starting state in layers. `startMachine` resets every record, then writes the options
 * over the fresh state and ends in `coldStart`, which prepares memory and goes through
 * `resetProgram`. The options have to come after the reset and before the cold start, which uses
 * them.
 */
#include "machine/start.h"

#include <memory>

#include "core/bus.h"
#include "devices/devices.h"
#include "devices/display.h"
#include "devices/printer.h"
#include "devices/tape.h"
#include "firmware/firmware_entries.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/io_page.h"
#include "machine/keys.h"

HostCallbacks host;

namespace {

// The devices' own ways out, and the I/O page, wired to the machine.
void wireDevices() {
    wireIoPage();
    displayHost.cursorCell = firmwareCursorCell;
    displayHost.present = hostPresent;
    tapeHost.notify = hostNotify;
    printerHost.notify = hostNotify;
    tapeHost.statusChanged = hostStatusChanged;
    printerHost.notify = hostNotify;
}

}  // namespace

void resetWholeMachine(const HostCallbacks& callbacks) {
    resetMachine();
    resetDevices();
    resetInjector();
    clearKeyQueue();
    host = callbacks;
    wireDevices();
}

void startMachine(const MachineOptions& options, const HostCallbacks& callbacks) {
    // Copied before the reset, which clears `machine.roms`: with null options that is the very
    // source of the images.
    auto roms = std::make_unique<RomImages>(options.roms ? *options.roms : machine.roms);
    resetWholeMachine(callbacks);
    machine.roms = *roms;
    machine.config = options.config;
    tapeHost.baseFolder = options.baseFolder;
    if (!options.baseFolder.empty()) setPrinterFolder(options.baseFolder);
    tape.folder = options.tapeFolder;
    tape.fileName = options.tapeFileName;
    coldStart();
}

void resetProgram() {
    machine.clock.blinkCycles = 0;
    machine.clock.blinkPeriod = blinkPeriodCycles;
    machine.clock.undefinedOpcodeAddress = -1;  // the next one is news again
    displayReset();
    clearKeyQueue();
    machine.cpu.PC = readWord(0xFFFC);
}

void coldStart() {
    // Remembered so that a machine already paused stays paused afterwards.
    bool wasPaused = hostIsPaused();
    hostSetPause(true);
    configureMemory();
    machine.bus.ram.fill(0);
    machine.bus.io.fill(0xFF);
    remountTape();
    resetProgram();
    machine.cpu.CC = 0xD0;
    // Replaces the PC that `resetProgram` has just read from 0xFFFC, so it must follow that call.
    machine.cpu.PC = readWord(0xFFFE);
    hostStatusChanged();
    hostSetPause(wasPaused);
}
