// The help texts: the emulator's help and the keyboard table, each in
// French and in English.
//
// Each text is lines ended by a line feed. A line that starts with a
// backslash stands for a rule under a section heading; the help window
// draws it. Lines keep within 80 characters.
//
// The keyboard table is made from the key map itself (devices/keyboard.cpp)
// when the program is built, by tools/keyboard_table_generator.cpp, so that
// it always shows what the keys do: `keyboardHelpTables...` are that
// tool's output, `keyboardHelpIntro...` the title and legend above them.
#pragma once

#include <string>

extern const char* const emulatorHelpFrench;
extern const char* const emulatorHelpEnglish;
extern const char* const keyboardHelpIntroFrench;
extern const char* const keyboardHelpIntroEnglish;
extern const char keyboardHelpTablesFrench[];
extern const char keyboardHelpTablesEnglish[];

// 0 French, 1 English (any other value: French).
const char* emulatorHelpText(int language);

// The title and legend, then the three tables; 0 French, 1 English.
std::string keyboardHelpText(int language);
