// The help window "zorbanexhelp": a resizable window holding one list of
// lines, the emulator's help in the current language (command 9302) or the
// keyboard table (command 9303).
//
// Commands 9302 and 9303 choose the help first, then open the window
// unless it is open; an open window keeps what it shows, and the choice
// is for its next opening. Text and font are taken once, at the opening.
// `shell.helpWindow` holds the window while it is open.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/main_window.h"

void openHelp(HelpKind kind);

void helpProcedure(DialogHandle dialog, const DialogEvent& event);

// The list's lines for a text: one per line of it (a line ends at a line
// feed; no line follows the last one), each indented by four blanks; a
// line that starts with a backslash is a rule of 120 hyphens. A line keeps
// at most 1023 bytes, cut before a character rather than inside one.
std::vector<std::string> helpLines(const std::string& text);
