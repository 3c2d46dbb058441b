#include "shell/settings.h"

#include "devices/printer.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "files/settings_file.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/texts.h"
#include "shell/window_state.h"

void loadSettings() {
    shell.baseFolder = currentBaseFolder();
    tapeHost.baseFolder = shell.baseFolder;
    setPrinterFolder(shell.baseFolder);
    // A first run (no valid file) is greeted by the About box, before the
    // window has its title and menu texts.
    if (loadSettingsFile(shell.baseFolder, tape.folder, tape.fileName) != settingsLoaded) showAbout();
    loadWindowState();
    applyMenuTexts();
}

void saveSettings() {
    saveSettingsFile(shell.baseFolder, tape.folder, tape.fileName);
    saveWindowState();
}
