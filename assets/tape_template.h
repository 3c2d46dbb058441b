// The tape unit "zorbanexcassette", as data: the recorder's file name,
// its catalogue and counter (one-line and plain list boxes), the seek
// buttons, the protection box and the load and unload buttons. The control
// numbers are those of devices/tape.h (`TapeControl`), which the dialog's
// procedure uses.
#pragma once

#include "assets/dialog_templates.h"

extern const DialogTemplate tapeTemplate;
