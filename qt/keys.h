// Keys of the main window: Qt's key events to the machine's keys.
//
// The held state of Shift, right Control and left Control is tracked from
// the key events themselves (Qt tells no right from left Control in its
// modifiers; the native key codes do), checked against each event's
// modifiers so that a release missed while the window had no focus does
// not leave a key held.
#pragma once

class QKeyEvent;

// True when the key was the machine's or the window's (not the menu's).
bool handleKeyPress(QKeyEvent* event);
void handleKeyRelease(QKeyEvent* event);
void forgetHeldKeys();

// The first guess of the host layout, from the input locale.
void guessHostLayout();

// The virtual-key number of a Qt key, by its meaning; 0 for none.
int virtualKeyForQtKey(int key);
