#include "shell/main_window.h"

#include "assets/menu_template.h"
#include "core/machine.h"
#include "debugger/debugger_window.h"
#include "devices/keyboard.h"
#include "devices/printer.h"
#include "devices/tape.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "machine/start.h"
#include "shell/about_box.h"
#include "shell/clipboard_commands.h"
#include "shell/file_chooser.h"
#include "shell/help_window.h"
#include "shell/keyboard_simulation_dialog.h"
#include "shell/presenter.h"
#include "shell/screenshots.h"
#include "shell/settings.h"
#include "shell/settings_dialog.h"
#include "shell/state_commands.h"
#include "shell/tape_dialog.h"
#include "shell/texts.h"
#include "shell/turbo.h"
#include "shell/window_state.h"

ShellState shell;

void resetShell() {
    shell = ShellState{};
    shellSettings = ShellSettings{};
    windowSettings = WindowFile{};
    resetTurbo();
}

namespace {

// Fatal box before the settings are read: always French, the default.
StartUp fatalAtStart(int number) {
    shellSettings.language = 0;
    showFatalError(number);
    return StartUp::ended;
}

void measureWindow() {
    PlatformMetrics measured = platform.metrics(platform.context);
    WindowMetrics& metrics = shell.metrics;
    metrics.screenWidth = measured.screenWidth;
    metrics.screenHeight = measured.screenHeight;
    metrics.frameWidth = measured.frameWidth;
    metrics.topExtra = measured.frameTop + measured.menuHeight;
    metrics.bottomExtra = measured.frameBottom + measured.statusBarHeight;
}

}  // namespace

StartUp startUp() {
    shell.tapeDialog = shell.debuggerWindow = shell.keyboardSimulationDialog = shell.helpWindow = 0;
    if (!platform.createMainWindow(platform.context)) return fatalAtStart(23);
    shell.mainWindow = true;
    if (!platform.attachMenu(platform.context, mainMenu)) return fatalAtStart(23);
    if (!platform.createStatusBar(platform.context, {100, 170, 430, -1})) return fatalAtStart(23);
    measureWindow();
    buildVersionString();
    loadSettings();
    if (!createPresenter()) return StartUp::running;  // the window is closing
    resizeToZoom();
    placeWindow();
    platform.startTimer(platform.context, mainTimerId, mainTimerPeriod);
    MachineOptions options;
    options.config = machine.config;
    options.baseFolder = shell.baseFolder;
    options.tapeFolder = tape.folder;
    options.tapeFileName = tape.fileName;
    startMachine(options, shellCallbacks());
    tapeHost.chooseFile = chooseTapeFile;
    return StartUp::running;
}

void setPause(bool on) {
    if (shell.debuggerWindow) return;
    platform.checkMenuItem(platform.context, commandPause, on);
    shell.paused = on;
    refreshTitle();
    refreshStatusBar();
}

bool isPaused() { return shell.paused; }

void postNotification(int number) {
    if (!shell.ending) platform.postNotification(platform.context, number);
}

HostCallbacks shellCallbacks() { return {present, refreshStatusBar, postNotification, setPause, isPaused}; }

// A paused machine runs nothing: a pasted or dropped text waits for the
// resume as the typed keys do (the feeder runs the processor itself).
void onMainTimer() {
    tapeWriteBackWhenQuiet();
    if (shell.paused) {
        present();
        return;
    }
    if (injector.state == injectorPending)
        for (int call = 0; call < 10; ++call) injectorFeed();
    if (injector.state != injectorIdle) return;
    if (isTurbo())
        runTurboTick();
    else
        runCycles(machine.config.speedKHz * cyclesPerKHzTick);
}

namespace {

// Insert is no key of the machine's: Shift+Insert pastes, Control+Insert
// (either Control) copies the screen, as on every desktop.
void insertKeyDown(int modifier) {
    if (modifier == modifierIndex(true, false, false))
        typeClipboard();
    else if (modifier == modifierIndex(false, true, false) || modifier == modifierIndex(false, false, true))
        copyScreenText();
}

// The resets drop whatever is still to be typed, the keys waiting and a
// pasted or dropped text alike: a reset is the way to stop a long paste.
void resetProgramCommand() {
    injectorStop();
    resetProgram();
    debuggerShowMachine();
}

void hardResetCommand() {
    injectorStop();
    coldStart();
    debuggerShowMachine();
}

// The window's own keys; false for a key of the machine's. A held one
// acts once: its repeats would toggle the pause or turbo back and forth
// and take a screenshot, with its box, 25 times a second.
bool windowKeyDown(int virtualKey, int modifier, bool autoRepeat) {
    bool act = !autoRepeat;
    switch (virtualKey) {
        case vkPause: if (act) setPause(!shell.paused); return true;
        case vkPageUp: if (act) setFullScreen(true); return true;
        case vkPageDown: if (act) setFullScreen(false); return true;
        case vkF5: if (act) quickSaveState(); return true;
        case vkF8: if (act) quickLoadState(); return true;
        case vkF9: if (act) onMainCommand(commandDebugger); return true;
        case vkF12: if (act) quickScreenshot(); return true;
        case vkScrollLock: if (act) resetProgramCommand(); return true;
        case vkInsert: if (act) insertKeyDown(modifier); return true;
        case vkF11: if (act) setTurbo(!isTurbo()); return true;
        default: return false;
    }
}

}  // namespace

void onMainKeyDown(int virtualKey, int modifier, bool autoRepeat) {
    if (!windowKeyDown(virtualKey, modifier, autoRepeat)) queueKeyPress(virtualKey, modifier, autoRepeat);
}

// Each modeless window opens only while its handle is 0.
void onMainCommand(int command) {
    switch (command) {
        case commandTape: openTapeDialog(); break;
        case commandSaveScreenshot: saveScreenshotAs(); break;
        case commandCopyScreenText: copyScreenText(); break;
        case commandPaste: typeClipboard(); break;
        case commandSimulateKeyboard: openKeyboardSimulationDialog(); break;
        case commandSaveState: saveStateAs(); break;
        case commandLoadState: loadStateFrom(); break;
        case commandQuickSaveState: quickSaveState(); break;
        case commandQuickLoadState: quickLoadState(); break;
        case commandPause: setPause(!shell.paused); break;
        case commandResetProgram: resetProgramCommand(); break;
        case commandTurbo: setTurbo(!isTurbo()); break;
        case commandHardReset: hardResetCommand(); break;
        case commandExit: platform.closeMainWindow(platform.context); break;
        case commandSettings: runSettingsDialog(); break;
        case commandDebugger: openDebuggerWindow(shell.debuggerWindow, shellSettings.language); break;
        case commandAbout: showAbout(); break;
        case commandEmulatorHelp: openHelp(HelpKind::emulator); break;
        case commandKeyboardHelp: openHelp(HelpKind::keyboard); break;
        default:
            if (command >= commandRecentTape && command <= commandRecentTapeLast)
                openRecentTape(command - commandRecentTape);
            break;
    }
}

void onMainNotification(int number) { showWarning(number); }

void onMainClose() {
    if (shell.fullScreen) setFullScreen(false);
    platform.restoreWindow(platform.context);
}

void onMainDestroy() {
    if (!shell.mainWindow) return;
    shell.mainWindow = false;
    platform.stopTimer(platform.context, mainTimerId);
    saveSettings();
    // The window is going: a failure is shown now rather than posted.
    shell.ending = true;
    if (!tapeWriteBack()) showWarning(tapeWriteError);
    printerClose();
    releasePresenter();
    platform.quit(platform.context, 0);
}
