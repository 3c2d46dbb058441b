// Dialogs built from templates (assets/dialog_templates.h) as Qt widgets,
// their events sent to the dialog's procedure by control number.
#pragma once

#include "platform/platform.h"

void fillDialogOperations(Platform& target);

// Closes every open dialog (the end of the main window).
void closeAllDialogs();
