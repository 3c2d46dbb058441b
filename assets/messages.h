// The program's texts: the bilingual message table.
//
// 260 numbered entries, 0 to 259, each with a French and an English text
// (UTF-8); numbers that carry no text give "". 0 to 179 are the classic
// table; the window's newer texts (Edit menu, questions of the file
// dialogs, turbo, pause) start at 180, the machine's states have 200 to
// 217, the file dialogs' filter names 230 to 236, the menu items' Alt
// letters 240 to 256. `messageTextIn` picks the text of a language (0 French, 1 English);
// the shell's `messageText` (shell/texts.h) asks in the language of its
// settings.
//
// Entries 0 and 2 hold one "%s" (the version text), 187, 188, 191, 192
// and 193 one "%s" (a name, a path or a speed). Entries 97 and 99
// begin with "% de" / "% of": they are plain texts, never printf formats.
#pragma once

constexpr int messageCount = 260;

enum Language : int { languageFrench = 0, languageEnglish = 1 };

struct MessageEntry {
    int number;
    const char* french;
    const char* english;
};

// The entries that carry text, in increasing order of number.
extern const MessageEntry messageEntries[];
extern const int messageEntryCount;

const char* messageTextIn(int number, int language);

