// Texts the main window shows: version, title and menus, status bar, and
// the four message boxes. Every text comes from the message table
// (assets/messages.h) in the current language.
#pragma once

#include <string>

#include "assets/messages.h"
#include "shell/settings.h"

// A message's text in the language of the settings.
inline const char* messageText(int number) { return messageTextIn(number, shellSettings.language); }

// "2015.04.08" from the compiler's date text "Apr  8 2015"; an unknown
// month gives "00".
std::string versionFromDate(const char* compilerDate);

// `shell.versionString` from the build date; once, at start-up.
void buildVersionString();

// A message's text with its "%s" replaced by `value`.
std::string messageWith(int number, const std::string& value);

// `text` with "&" before the first character that is `letter` in either
// case: the Alt letter of a menu item. Unchanged without such a letter.
std::string withAltLetter(const std::string& text, const std::string& letter);

// The window title (entry 0 with the version, and "Paused" while the
// machine is), every menu text and the platform's own dialogs, in the
// current language: at start-up and whenever the language changes.
void applyMenuTexts();

// Only the title, for a change of pause.
void refreshTitle();

// Parts 0 to 2: "Proteus III B", the tape counter, the tape's protection
// and name; part 3 says "Paused" while the machine is, else the turbo's
// speed while it runs. Nothing in full screen, where the bar is hidden.
void refreshStatusBar();

// The warning box for a notification. While one is open, further
// notifications are dropped.
void showWarning(int number);

// The fatal box, with the last system error code; then the main window
// is asked to close.
void showFatalError(int number);

// OK or Cancel (`boxOk`, `boxCancel`); the machine stands still meanwhile.
int askConfirmation(int number);

// A question with Yes and No, the machine standing still meanwhile; true
// for Yes.
bool askYesNo(const std::string& question);

void showClipboardError();
