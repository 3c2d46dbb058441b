// The Edit menu: the machine's screen to the clipboard as text, and the
// clipboard typed into the machine.
//
// Copy screen text (Ctrl+Insert) puts the 16 lines as UTF-8, each with its
// trailing blanks cut and ended by a line feed; the graphics read as the
// nearest Unicode block and line characters (devices/screen_text.h).
// Paste (Shift+Insert) is the keyboard simulation's `typeClipboard`.
// Either shows the clipboard error box when the clipboard cannot be used.
#pragma once

#include <string>

// The screen as the clipboard gets it.
std::string screenTextForClipboard();

void copyScreenText();
