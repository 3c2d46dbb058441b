/*
 * Runs the tape unit's window as a view of the shared recorder state in tape. openTapeDialog
 * installs the three show functions as the recorder's refresh hooks, then opens the dialog; the
 * init event fills it and starts a timer. Button presses go to the recorder, and a recording made
 * by the machine is noticed by the timer comparing tape lengths. shell.tapeDialog is the shared
 * mark of an open dialog, and the show functions do nothing while it is 0.
 */
#include "shell/tape_dialog.h"

#include "assets/dialog_templates.h"
#include "core/machine.h"
#include "devices/tape.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/window_state.h"

namespace {

// While the dialog is open it looks this often whether the machine has
// recorded something, and shows the new catalogue once the recording has
// stopped growing (a SAVE is over).
constexpr int catalogueTimerId = 1;
constexpr int cataloguePeriod = 250;  // milliseconds

struct ShownTape {
    // Both lengths start at -1, meaning that nothing has been shown or looked at yet.
    int length = -1;  // of the catalogue shown
    int lengthAtLastLook = -1;
};

ShownTape shown;

const int labelledControls[] = {tapeProtectBox, tapeRewindButton, tapeEndButton, tapeBackButton,
                                tapeForwardButton, tapeLoadButton, tapeUnloadButton};

void fillList(int control, const std::vector<std::string>& lines) {
    // The hooks stay installed after the dialog closes, so a refresh can arrive with no window to
    // draw in.
    if (!shell.tapeDialog) return;
    platform.listClear(platform.context, shell.tapeDialog, control);
    for (const std::string& line : lines) platform.listAdd(platform.context, shell.tapeDialog, control, line);
}

void showCounter() { fillList(tapeCounterBox, {tapeCounterText(tape)}); }

void showProtection() {
    if (shell.tapeDialog)
        platform.checkButton(platform.context, shell.tapeDialog, tapeProtectBox, machine.config.tapeWriteProtect);
}

void showCatalogue() {
    if (!shell.tapeDialog) return;
    fillList(tapeNameBox, {tape.fileName});
    fillList(tapeCatalogueBox, tapeCatalogue(tape));
    // Both marks are brought level with the tape, so the next timer tick finds nothing new and
    // does not rebuild the list.
    shown.length = shown.lengthAtLastLook = tape.length;
    showProtection();
    showCounter();
}

void closeTapeDialog(DialogHandle dialog) {
    // Only the dialog on record clears the mark; a late event from another handle cannot make the
    // open one look closed.
    if (shell.tapeDialog == dialog) shell.tapeDialog = 0;
    platform.closeDialog(platform.context, dialog, 0);
}

void openedTapeDialog(DialogHandle dialog) {
    // Stored already here, as the refreshes below end in functions that give up while
    // shell.tapeDialog is 0.
    shell.tapeDialog = dialog;
    platform.setDialogTitle(platform.context, dialog, tapeDialogText(tapeDialogCaption, shellSettings.language));
    for (int control : labelledControls)
        platform.setControlText(platform.context, dialog, control, tapeDialogText(control, shellSettings.language));
    refreshTapeCounter();
    refreshCatalogue();
    syncProtectBox();
    platform.startDialogTimer(platform.context, dialog, catalogueTimerId, cataloguePeriod);
}

// Two looks in a row must agree before the list is rebuilt. With 100 shown and the tape grown to
// 150, the first tick only notes 150; the next, if it still reads 150, shows the catalogue. A
// growing tape thus does not redraw the list on each tick.
void lookForRecording() {
    bool settled = tape.length == shown.lengthAtLastLook;
    shown.lengthAtLastLook = tape.length;
    if (settled && tape.length != shown.length) showCatalogue();
}

void command(DialogHandle dialog, int control) {
    if (control == 1 || control == 2) {
        closeTapeDialog(dialog);
        return;
    }
    tapeDialogCommand(control, platform.isButtonChecked(platform.context, dialog, control));
    // Tested after the command has run, so the path remembered is that of the tape now in the
    // recorder, and an empty recorder adds nothing.
    if (control == tapeLoadButton && tape.loaded) rememberTape(tape.folder + tape.fileName);
}

}  // namespace

void openTapeDialog() {
    if (shell.tapeDialog) return;
    const DialogTemplate* dialogTemplate = findDialogTemplate("zorbanexcassette");
    if (!dialogTemplate) return;
    // The hooks are in place before the dialog opens, because its init event already asks for
    // refreshes.
    tapeHost.refreshCounter = showCounter;
    tapeHost.refreshCatalogue = showCatalogue;
    tapeHost.syncProtectBox = showProtection;
    DialogHandle opened = platform.openModelessDialog(platform.context, *dialogTemplate, tapeDialogProcedure);
    shell.tapeDialog = opened;
}

void tapeDialogProcedure(DialogHandle dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEventKind::init: openedTapeDialog(dialog); break;
        case DialogEventKind::command: command(dialog, event.control); break;
        case DialogEventKind::timer:
            // The event's control field carries the timer's id here.
            if (event.control == catalogueTimerId) lookForRecording();
            break;
        case DialogEventKind::close: closeTapeDialog(dialog); break;
        default: break;
    }
}
