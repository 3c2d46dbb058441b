// The keyboard simulation "zorbanexkeybsimulation": types a text file or
// the clipboard into the machine through the injector (machine/injector.h).
//
// Opening sets 40 characters per feeder call (a screen refresh after each
// line) and greys the settings command, which cannot be used while text
// may be typed. "Simulate with the clipboard" (4) and "Simulate with the
// text file" (1) load their text and start the typing from its first
// character, replacing any text still being typed. Closing (Quit, Escape,
// the close box) stops the typing at once and enables the settings again.
// `shell.keyboardSimulationDialog` holds the dialog while it is open.
#pragma once

#include "platform/platform.h"

// Command 9013: opens the dialog unless it is open.
void openKeyboardSimulationDialog();

// "Simulate with the clipboard", also the Edit menu's Paste: the clipboard
// (UTF-8, typed as code page 1252) to the injector.
void typeClipboard();

void keyboardSimulationProcedure(DialogHandle dialog, const DialogEvent& event);
