// The one start of the Proteus III, and its two resets.
//
// `startMachine(options, callbacks)` brings the whole machine to its cold
// start: every record back to its program-start state, the devices wired
// to the I/O page and to the host's callbacks, the ROM images, the
// configuration, the tape in the recorder and the base folder taken from
// the options, then `coldStart()`. The window, the runner, the soak, the
// fuzz targets and the tests all start the machine through it.
#pragma once

#include <string>

#include "core/machine.h"
#include "machine/host.h"

struct MachineOptions {
    const RomImages* roms = nullptr;  // null: keep the images already in `machine.roms`
    MachineConfig config;             // RAM, BASIC, speed, tape protection, stop on an undefined opcode...
    std::string baseFolder;           // ends in "/": the printer's folder, the tape's fallback; "" none
    std::string tapeFolder;           // the tape in the recorder (reloaded by the cold start);
    std::string tapeFileName;         // an empty name: no tape
};

void startMachine(const MachineOptions& options, const HostCallbacks& callbacks);

// Program-start state of everything (processor record, devices, injector),
// the ROM images cleared, the devices wired and `callbacks` as the host.
// Tests start from it; `startMachine` begins with it.
void resetWholeMachine(const HostCallbacks& callbacks = {});

// The PANIC key: blink restarted, screen cleared, PC from the NMI vector.
void resetProgram();

// Power off and on: memory mapped and cleared, I/O $FF, tape re-mounted,
// CC $D0 and PC from the reset vector. Paused while it runs.
void coldStart();
