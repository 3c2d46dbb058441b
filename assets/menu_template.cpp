#include "assets/menu_template.h"

namespace {

using enum MenuEntryKind;

const MenuEntry mainMenuEntries[] = {
    {popup, 0, 48},
    {item, commandTape, 49},
    {item, commandRecentTape, -1},
    {item, commandRecentTape + 1, -1},
    {item, commandRecentTape + 2, -1},
    {item, commandRecentTape + 3, -1},
    {item, commandRecentTape + 4, -1},
    {separator, 0, -1},
    {item, commandSaveScreenshot, 53},
    {item, commandSimulateKeyboard, 63},
    {separator, 0, -1},
    {item, commandSaveState, 200},
    {item, commandLoadState, 201},
    {item, commandQuickSaveState, 202},
    {item, commandQuickLoadState, 203},
    {separator, 0, -1},
    {item, commandPause, 56},
    {item, commandResetProgram, 57},
    {item, commandHardReset, 58},
    {item, commandTurbo, 190},
    {separator, 0, -1},
    {item, commandExit, 59},
    {popupEnd, 0, -1},
    {popup, 0, 180},
    {item, commandCopyScreenText, 181},
    {item, commandPaste, 182},
    {popupEnd, 0, -1},
    {barCommand, commandSettings, 183},
    {barCommand, commandDebugger, 184},
    {popup, 0, 70},
    {item, commandAbout, 71},
    {item, commandEmulatorHelp, 72},
    {item, commandKeyboardHelp, 73},
    {popupEnd, 0, -1},
};

}  // namespace

const MenuTemplate mainMenu = {"zorbanexmenu", mainMenuEntries,
                               int(sizeof mainMenuEntries / sizeof mainMenuEntries[0])};
