#include "shell/keyboard_simulation_dialog.h"

#include "assets/keyboard_simulation_template.h"
#include "assets/menu_template.h"
#include "assets/messages.h"
#include "devices/injector.h"
#include "files/paths.h"
#include "shell/file_chooser.h"
#include "shell/main_window.h"
#include "shell/texts.h"

namespace {

constexpr int charsPerKey = 1;
constexpr int charsPerLine = 40;

bool readSystemClipboard(std::string& text) { return platform.readClipboard(platform.context, text); }

void selectRefresh(DialogHandle dialog, int chosen) {
    platform.checkButton(platform.context, dialog, simulationEveryKey, chosen == simulationEveryKey);
    platform.checkButton(platform.context, dialog, simulationEveryLine, chosen == simulationEveryLine);
    injector.charsPerCall = chosen == simulationEveryKey ? charsPerKey : charsPerLine;
}

void initDialog(DialogHandle dialog) {
    shell.keyboardSimulationDialog = dialog;
    platform.setDialogTitle(platform.context, dialog, messageText(keyboardSimulationTemplate.captionEntry));
    platform.setControlText(platform.context, dialog, simulationPath, injector.filePath);
    selectRefresh(dialog, simulationEveryLine);
    platform.enableMenuItem(platform.context, commandSettings, false);
}

void browse(DialogHandle dialog) {
    if (chooseFile(fileKindText) == 0) platform.setControlText(platform.context, dialog, simulationPath, injector.filePath);
}

void simulateClipboard() {
    if (loadClipboardText(readSystemClipboard) == textUnreadable) showClipboardError();
    injector.state = injectorPending;
}

void simulateFile(DialogHandle dialog) {
    std::string path = platform.controlText(platform.context, dialog, simulationPath);
    injector.filePath = path;  // the chooser starts from it next time
    // A path cut to fit would name another file: a longer one types nothing.
    if (path.size() < std::size_t(pathCapacity))
        loadFileText(path);
    else
        injectorStop();
    injector.state = injectorPending;
}

void closeSimulation(DialogHandle dialog) {
    if (shell.keyboardSimulationDialog == dialog) shell.keyboardSimulationDialog = 0;
    injectorStop();
    platform.enableMenuItem(platform.context, commandSettings, true);
    platform.closeDialog(platform.context, dialog, 0);
}

void command(DialogHandle dialog, int control) {
    switch (control) {
        case simulationBrowse: browse(dialog); break;
        case simulationEveryKey:
        case simulationEveryLine: selectRefresh(dialog, control); break;
        case simulationWithClipboard: simulateClipboard(); break;
        case simulationWithFile: simulateFile(dialog); break;
        case simulationQuit: closeSimulation(dialog); break;
        default: break;
    }
}

}  // namespace

void openKeyboardSimulationDialog() {
    if (shell.keyboardSimulationDialog) return;
    const DialogTemplate* dialogTemplate = findDialogTemplate("zorbanexkeybsimulation");
    if (!dialogTemplate) return;
    DialogHandle opened = platform.openModelessDialog(platform.context, *dialogTemplate, keyboardSimulationProcedure);
    shell.keyboardSimulationDialog = opened;
    if (!opened) platform.enableMenuItem(platform.context, commandSettings, true);
}

void keyboardSimulationProcedure(DialogHandle dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEventKind::init: initDialog(dialog); break;
        case DialogEventKind::command: command(dialog, event.control); break;
        case DialogEventKind::close: closeSimulation(dialog); break;
        default: break;
    }
}
