/*
 * Runs the four devices' own resets in turn: display, keyboard, tape, printer.
 */
#include "devices/devices.h"

#include "devices/display.h"
#include "devices/keyboard.h"
#include "devices/printer.h"
#include "devices/tape.h"

void resetDevices() {
    resetDisplay();
    resetKeyboard();
    resetTape();
    resetPrinter();
}
