// All the devices together: wiring them to the machine and resetting them.
//
// `connectDevices()` fills the device entries of `machine.hooks`: the
// display ($8005 output, blink, screen clear), the tape port ($8009 and the
// re-mount at cold start), the printer ($8011) and the key map rebuild.
// The window's entries (present, status bar, pause, notifications) are the
// caller's. `resetDevices()` puts every device back to its program-start
// state; with `resetMachine()` that is the whole emulator as it starts.
#pragma once

void connectDevices();
void resetDevices();
