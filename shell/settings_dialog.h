// The settings dialog "zorbanexoptions" (modal, command 9101).
//
// Opening reads the zoom back from the window (so a window resized by hand
// shows its real zoom, and keeps it even if the dialog is cancelled), then
// shows `machine.config`. The speed buttons and the presets only change
// the boxes; nothing reaches the machine before OK or Apply, which apply in
// this order: speed (clamped to 100..9999), the stop on invalid operation
// codes, the zoom (clamped to 1..999, the window resized), the language,
// then RAM and BASIC, which need a cold start and are kept as they were if
// the user answers Cancel to the reboot question; then the tape unit's
// protection box and the status bar. Apply shows the dialog again in the
// language now chosen; OK closes it. Cancel closes without applying
// anything more.
#pragma once

#include <string>

#include "platform/platform.h"

// Refused while the keyboard simulation is open (the command is greyed then).
void runSettingsDialog();

void settingsProcedure(DialogHandle dialog, const DialogEvent& event);

// A number box's value: its digits, 0 when it is empty or holds anything
// else; very long numbers stop at 999999999.
int readNumberBox(const std::string& text);

// What a speed button (663-667) makes of `value`.
int speedAfterButton(int button, int value);
