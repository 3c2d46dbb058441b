// The main window's menu "zorbanexmenu", as data.
//
// A flat list read top to bottom, like a resource script: a pop-up opens a
// drop-down on the bar and the items up to its `popupEnd` belong to it; a
// `barCommand` is a command sitting on the bar itself. Each entry carries
// its command number and the message-table entry of its text. The texts
// are applied after the settings are read (a single blank until then).
// Items with no text entry (-1) get their texts from the program: the
// recent tapes, shown only while they name a tape, with their digits as
// Alt letters.
#pragma once

enum class MenuEntryKind { popup, popupEnd, item, separator, barCommand };

struct MenuEntry {
    MenuEntryKind kind;
    int command;    // 0 for pop-ups and separators
    int textEntry;  // message-table entry; -1 for separators and ends
    // An item's Alt letter, in the message table beside its text (which
    // has none); -1 for the bar's entries, whose texts carry theirs.
    int letterEntry = -1;
};

struct MenuTemplate {
    const char* name;
    const MenuEntry* entries;
    int entryCount;
};

// Commands of the main window.
enum MenuCommand : int {
    commandTape = 9001,
    commandRecentTape = 9002,  // 9002-9006: the last five tapes, newest first
    commandRecentTapeLast = 9006,
    commandSaveScreenshot = 9010,
    commandSimulateKeyboard = 9013,
    commandSaveState = 9014,
    commandLoadState = 9015,
    commandQuickSaveState = 9016,
    commandQuickLoadState = 9017,
    commandPause = 9020,
    commandResetProgram = 9021,
    commandHardReset = 9022,
    commandTurbo = 9023,
    commandCopyScreenText = 9030,
    commandPaste = 9031,
    commandExit = 9099,
    commandSettings = 9101,
    commandDebugger = 9201,
    commandAbout = 9301,
    commandEmulatorHelp = 9302,
    commandKeyboardHelp = 9303,
};

extern const MenuTemplate mainMenu;
