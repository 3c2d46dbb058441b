/*
 * Lays out the main window's menu as one flat constant list and wraps it in a template with its
 * name and length. Nesting exists only through order: what stands between a pop-up and its end
 * belongs to that drop-down, and what stands outside sits on the bar. The rows hold numbers, not
 * words, so translating the menu means editing the message table alone.
 */
#include "assets/menu_template.h"

namespace {

using enum MenuEntryKind;

// The five recent tapes take consecutive commands, commandRecentTape + 0 to + 4, that is 9002 to
// 9006, ending at commandRecentTapeLast; a sixth would need both changed. The last number of an
// item is the message entry of its Alt letter, which has to be unique only within its own
// drop-down: in French, C serves Cassette, Copier and Clavier in three different menus. Rows that
// leave it out get -1.
const MenuEntry mainMenuEntries[] = {
    {popup, 0, 48},
    {item, commandTape, 49, 240},
    {item, commandRecentTape, -1},
    {item, commandRecentTape + 1, -1},
    {item, commandRecentTape + 2, -1},
    {item, commandRecentTape + 3, -1},
    {item, commandRecentTape + 4, -1},
    {separator, 0, -1},
    {item, commandSaveScreenshot, 53, 241},
    {item, commandSimulateKeyboard, 63, 242},
    {separator, 0, -1},
    {item, commandSaveState, 200, 243},
    {item, commandLoadState, 201, 244},
    {item, commandQuickSaveState, 202, 245},
    {item, commandQuickLoadState, 203, 246},
    {separator, 0, -1},
    {item, commandPause, 56, 247},
    {item, commandResetProgram, 57, 248},
    {item, commandHardReset, 58, 249},
    {item, commandTurbo, 190, 250},
    {separator, 0, -1},
    {item, commandExit, 59, 251},
    {popupEnd, 0, -1},
    {popup, 0, 180},
    {item, commandCopyScreenText, 181, 252},
    {item, commandPaste, 182, 253},
    {popupEnd, 0, -1},
    {barCommand, commandSettings, 183},
    {barCommand, commandDebugger, 184},
    {popup, 0, 70},
    {item, commandAbout, 71, 254},
    {item, commandEmulatorHelp, 72, 255},
    {item, commandKeyboardHelp, 73, 256},
    {popupEnd, 0, -1},
};

}  // namespace

// The template keeps a pointer, so the length is worked out here from the array; rows added to or
// removed from the list are counted without a further edit.
const MenuTemplate mainMenu = {"zorbanexmenu", mainMenuEntries,
                               int(sizeof mainMenuEntries / sizeof mainMenuEntries[0])};
