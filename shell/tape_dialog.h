// The tape unit "zorbanexcassette": the cassette recorder's modeless
// dialog (devices/tape.h holds the recorder and the dialog's texts and
// commands).
//
// It shows the tape's file name (850), its catalogue (851), the counter
// (853) and the write protection (852), and hands its buttons to the
// recorder: the seeks, Load and Unload; the status bar is refreshed after
// each. The recorder refreshes the open dialog itself (counter, catalogue,
// protection box) through `tapeHost`; while the dialog is closed those
// refreshes do nothing; what the machine records while the dialog is open
// shows in the catalogue as soon as the recording stops growing. A tape
// loaded here joins the File menu's recent tapes. `shell.tapeDialog` holds
// the dialog while it is open; there is never a second one.
#pragma once

#include "platform/platform.h"

// Command 9001: opens the dialog unless it is open.
void openTapeDialog();

void tapeDialogProcedure(DialogHandle dialog, const DialogEvent& event);
