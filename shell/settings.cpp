#include "shell/settings.h"

#include "devices/printer.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "files/settings_file.h"
#include "shell/main_window.h"
#include "shell/texts.h"

void loadSettings() {
    shell.baseFolder = currentBaseFolder();
    tapeHost.baseFolder = shell.baseFolder;
    setPrinterFolder(shell.baseFolder);
    SettingsStatus status = loadSettingsFile(shell.baseFolder, tape.folder, tape.fileName);
    applyMenuTexts();
    // A first run (no valid file) is greeted by the About box, which comes
    // with the About window.
    (void)status;
}

void saveSettings() { saveSettingsFile(shell.baseFolder, tape.folder, tape.fileName); }
