// The settings at start-up and at the end of the program.
//
// `loadSettings`: the base folder (the current directory), the defaults,
// then "zorbanex.ini" over them (files/settings_file.h), then the title and
// menu texts in the language read; a missing or invalid file is greeted by
// the About box. `saveSettings` writes the file back
// with the current cassette; a failure is not reported. Each also reads or
// writes the window's own file beside it (shell/window_state.h).
#pragma once

#include "files/settings_file.h"

// The window's settings, kept in the settings file with the machine's
// options and the debugger's addresses.
struct ShellSettings {
    int language = 0;      // 0 French, 1 English: every text of the program
    int zoomWidth = 100;   // percent of 560 pixels
    int zoomHeight = 100;  // percent of 432 pixels
};

extern ShellSettings shellSettings;

void loadSettings();
void saveSettings();

// What the settings file gets: the machine's options, the window's
// settings and the debugger's addresses.
StoredSettings storedSettings();
