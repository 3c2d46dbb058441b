// The settings at start-up and at the end of the program.
//
// `loadSettings`: the base folder (the current directory), the defaults,
// then "zorbanex.ini" over them (files/settings_file.h), then the title and
// menu texts in the language read; a missing or invalid file is greeted by
// the About box. `saveSettings` writes the file back
// with the current cassette; a failure is not reported. Each also reads or
// writes the window's own file beside it (shell/window_state.h).
#pragma once

void loadSettings();
void saveSettings();
