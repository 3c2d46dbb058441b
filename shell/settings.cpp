/*
 * Spreads the stored settings over the objects that own them, and gathers them again for saving.
 * The machine, the shell, the debugger and the tape each hold their own part; StoredSettings is
 * only the form in which most of it travels to and from the file.
 */
#include "shell/settings.h"

#include "debugger/debugger_window.h"
#include "devices/printer.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "files/settings_file.h"
#include "machine/settings.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/texts.h"
#include "shell/window_state.h"

ShellSettings shellSettings;

void loadSettings() {
    shell.baseFolder = currentBaseFolder();
    // The recorder and the printer get the same base folder as the shell, before the settings file
    // is read from it.
    tapeHost.baseFolder = shell.baseFolder;
    setPrinterFolder(shell.baseFolder);
    StoredSettings stored;
    SettingsStatus status = loadSettingsFile(shell.baseFolder, stored, tape.folder, tape.fileName);
    machine.config = machineConfigFrom(stored);
    shellSettings = {stored.language, stored.zoomWidth, stored.zoomHeight};
    debugger.breakAddress = stored.breakAddress;
    debugger.dumpAddress = stored.dumpAddress;
    // A first run (no valid file) is greeted by the About box, before the
    // window has its title and menu texts.
    if (status != settingsLoaded) showAbout();
    // Comes before the menu texts, which need the language already set in shellSettings above.
    loadWindowState();
    applyMenuTexts();
}

StoredSettings storedSettings() {
    // Any field not filled in below keeps its StoredSettings default.
    StoredSettings stored;
    storeMachineConfig(machine.config, stored);
    stored.language = shellSettings.language;
    stored.zoomWidth = shellSettings.zoomWidth;
    stored.zoomHeight = shellSettings.zoomHeight;
    stored.breakAddress = debugger.breakAddress;
    stored.dumpAddress = debugger.dumpAddress;
    return stored;
}

void saveSettings() {
    saveSettingsFile(shell.baseFolder, storedSettings(), tape.folder, tape.fileName);
    saveWindowState();
}
