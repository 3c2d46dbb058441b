// All the devices together: their program-start state.
//
// `resetDevices()` puts every device back to its program-start state;
// machine/start.h's `resetWholeMachine()` does it with the rest of the
// machine. The devices are wired to the I/O page and the host in machine/.
#pragma once

void resetDevices();
