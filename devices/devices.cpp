/*
 * Hooks the printer and key map directly, the display and tape through their own installers;
 * connecting does not itself fill the key lookup.
 */
#include "devices/devices.h"

#include "core/machine.h"
#include "devices/display.h"
#include "devices/injector.h"
#include "devices/keyboard.h"
#include "devices/printer.h"
#include "devices/tape.h"

void connectDevices() {
    installDisplayHooks();
    installTapeHooks();
    machine.hooks.printerWrite = printerWrite;
    machine.hooks.rebuildKeyMap = buildKeyLookup;
}

void resetDevices() {
    resetDisplay();
    resetKeyboard();
    resetTape();
    resetPrinter();
    resetInjector();
}
