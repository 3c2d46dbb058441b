// What the window remembers beyond zorbanex.ini: its place and size, the
// keep-aspect setting and the last five tapes (files/window_file.h, in
// "zorbanex-window.ini" beside zorbanex.ini).
//
// At start-up `loadWindowState` reads the file (with the settings) and
// `placeWindow` puts the window back exactly where and as large as it was,
// when the zoom it was sized for is still the zoom of zorbanex.ini; either
// way the window is kept on a screen. `saveWindowState` writes the file at
// the end, beside zorbanex.ini.
#pragma once

#include <string>

#include "files/window_file.h"
#include "platform/platform.h"

extern WindowFile windowSettings;

void loadWindowState();
void placeWindow();
void saveWindowState();

// `rect` moved (not resized) so that as much of it as can be lies inside
// `area`, its top left corner always inside: a window taller or wider
// than the screen keeps its caption and menu on it.
WindowRect keptOnScreen(const WindowRect& rect, const WindowRect& area);

// Where a window of `width` x `height` (frames included) goes beside
// `window` so that neither hides the other: to its right, else to its
// left, level with its top as far as `area` allows. Width 0 when the
// screen has room on neither side (the desktop's own placement stands).
WindowRect besideWindow(const WindowRect& window, int width, int height, const WindowRect& area);

// The window moved back onto its screen when it hangs off it (a zoom
// made it larger than the room left).
void keepWindowOnScreen();

// A tape now in the recorder goes to the front of the recent tapes, once.
void rememberTape(const std::string& path);
// The File menu's recent-tape items from the list: "&1 name" and so on,
// the unused ones hidden.
void showRecentTapes();
// Command 9002 + index.
void openRecentTape(int index);
