// The main window's logic: start-up, the 78 ms timer, keys, menu
// commands, pause, notifications and the orderly end.
//
// The platform (platform/platform.h) calls the `onMain...` functions for the
// window's events; everything else in the program runs inside them. The
// timer drives emulated time: each tick runs `speedKHz` x 78 cycles, so
// 1 kHz of the setting is 78 cycles per 78 ms.
//
// Start-up (`startUp`), in order: main window, metrics, menu, status bar
// with parts ending at 100, 170 and 430 pixels, version text, settings
// (title and menu texts in the chosen language), presenter, window size
// from the zoom, the window's saved place and size (shell/window_state.h),
// timer, cold start. A failure before the presenter shows
// the fatal box and ends the program at once; from the presenter on, a
// failure closes the main window, which saves as on any other close.
#pragma once

#include <string>

#include "machine/clock.h"
#include "machine/host.h"
#include "platform/platform.h"

constexpr int mainTimerId = 1;
constexpr int mainTimerPeriod = tickMilliseconds;

// Window metrics from start-up, used to size the window from the zoom.
struct WindowMetrics {
    int screenWidth = 0;
    int screenHeight = 0;
    int frameWidth = 0;   // left and right border, each
    int topExtra = 0;     // border, caption and menu above the image
    int bottomExtra = 0;  // status bar and border below it
};

enum class HelpKind { emulator, keyboard };

struct ShellState {
    bool mainWindow = false;  // created and not yet destroyed
    bool paused = false;
    bool fullScreen = false;
    bool warningOpen = false;  // a warning box is up; notifications are dropped
    bool presenter = false;
    bool ending = false;  // the window is being destroyed: nothing is posted any more
    // Modeless windows, each 0 while closed; at most one of each.
    DialogHandle tapeDialog = 0;
    DialogHandle debuggerWindow = 0;
    DialogHandle keyboardSimulationDialog = 0;
    DialogHandle helpWindow = 0;
    HelpKind helpKind = HelpKind::emulator;
    WindowMetrics metrics;
    std::string versionString;  // "2015.04.08"
    std::string baseFolder;     // ends in "/"
};

extern ShellState shell;

// Program start: nothing open, not paused.
void resetShell();

enum class StartUp { running, ended };

// The start-up sequence. `ended` when the program must end without its
// event loop (no main window); otherwise the loop runs, and a failure in
// the later steps has already asked the window to close.
StartUp startUp();

// The only way `paused` changes; inert while the debugger window is open.
void setPause(bool on);
bool isPaused();

// Sends a message-table number to the main window, shown later as a
// warning box; returns at once.
void postNotification(int number);

// The window as the machine's host: `present`, `refreshStatusBar`,
// `postNotification`, `setPause` and `isPaused`.
HostCallbacks shellCallbacks();

// Events of the main window.
void onMainTimer();
// `virtualKey` and `modifier` as the keyboard takes them (devices/keyboard.h);
// the machine's keys go into its key queue (machine/keys.h).
void onMainKeyDown(int virtualKey, int modifier, bool autoRepeat = false);
void onMainCommand(int command);
void onMainNotification(int number);
// The close box, Alt+F4 or command 9099: leaves full screen first.
void onMainClose();
// After the close: settings saved, tape written back, presenter released, quit.
void onMainDestroy();
