// The help texts: the emulator's help in French and in English, and the
// keyboard table (in French for both languages).
//
// Each text is lines ended by a line feed. A line that starts with a
// backslash stands for a rule under a section heading; the help window
// draws it. Lines keep within 80 characters.
//
// The keyboard table is made from the key map itself (devices/keyboard.cpp)
// when the program is built, by tools/keyboard_table_generator.cpp, so that
// it always shows what the keys do: `keyboardHelpTables` is that tool's
// output, `keyboardHelpIntro` the title and legend above it.
#pragma once

#include <string>

extern const char* const emulatorHelpFrench;
extern const char* const emulatorHelpEnglish;
extern const char* const keyboardHelpIntro;
extern const char keyboardHelpTables[];

// 0 French, 1 English (any other value: French).
const char* emulatorHelpText(int language);

// The title and legend, then the three tables.
std::string keyboardHelpText();
