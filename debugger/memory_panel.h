// The debugger window's memory panel, and the copy of list lines to the
// clipboard.
//
// The panel shows memory from `debugger.dumpAddress` (16 bits, kept
// in the settings file) as a disassembly (list 941, upper case) and as dump
// lines (list 942), both up to 4096 bytes on and never beyond $FFFE; it
// patches one byte at a time and loads a binary file there. The views read
// through `peekByte`, without side effects; a patch and a load go through
// `busWrite`, with the I/O side effects: ROM ignores a patch, $8009 gives a
// byte to the tape, $8011 prints.
//
// A double-click on list 928, 941 or 942 copies its selected lines, after
// a confirmation, as text with blanks for tabs and CR LF line ends, at
// most `copyLimit` bytes before the ending zero.
#pragma once

#include <string>

#include "platform/platform.h"

constexpr int dumpSpan = 4096;
constexpr int copyLimit = 99995;

// Boxes 944 and 946, lists 941 and 942.
void showDumpPanel(DialogHandle dialog);

// Button 947: the dump address from box 944.
void refreshCommand(DialogHandle dialog);
// Button 948: box 946 written at box 944's address, which then moves on
// by one (from $FFFF to $0000).
void modifyCommand(DialogHandle dialog);
// Button 952: the dump address from box 944, `loadBinaryFile` there, then
// the panel; a file chosen that cannot be read (missing, a folder, a
// device, a fifo) is named in a warning.
void loadCommand(DialogHandle dialog);

// A file chosen as kind 7 written from the dump address on, wrapping at
// $FFFF; the file's size, -1 when nothing was chosen or the file cannot
// be read. The dump address itself stays. Of a file over 64 KB only the
// last 64 KB are written: the rest would be written over by them.
long long loadBinaryFile();
// The same for a given path (no chooser).
long long loadBinaryPath(const std::string& path);

// The text a copy of the selected lines places: tabs as blanks, each line
// ended by CR LF, lines left out from the first that would pass the limit.
std::string selectedLinesText(DialogHandle dialog, int list);

// Double-click on a list: confirmation, then the clipboard.
void copySelectedLines(DialogHandle dialog, int list);
