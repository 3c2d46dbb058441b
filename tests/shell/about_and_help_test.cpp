// The About box (its texts, the first-run greeting) and the help window
// (single instance, the kind chosen for the next opening, its lines and
// fonts), with the help texts themselves: seven sections in each language,
// and a keyboard table that says what the key map does.
#include <sstream>

#include "assets/about_template.h"
#include "assets/help_template.h"
#include "assets/help_texts.h"
#include "assets/messages.h"
#include "assets/menu_template.h"
#include "devices/keyboard.h"
#include "dialog_fixture.h"
#include "shell/about_box.h"
#include "shell/help_window.h"

namespace {

using Lines = std::vector<std::string>;

// What helpLines gives for a text line that starts with a backslash: the four-blank indent of a
// text line, then 120 dashes.
const std::string rule = "    " + std::string(120, '-');

// An empty line inside the text stays as an empty string, but the newline that ends the text adds
// no line after it. The section check relies on this when it looks at the line before a rule.
Lines split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (10xxxxxx). "é" is C3 A9 and
// counts as one, so accented French text is measured in columns.
int characters(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// The cells of a table row "| key | c1 | ... | c5 |", trimmed. A cell
// may hold "|" itself, always with a blank on each side.
Lines cells(const std::string& line) {
    Lines found;
    // The row must begin with "| " and end with " |", since the four characters are cut off
    // unchecked.
    std::string inner = line.substr(2, line.size() - 4);  // without "| " and " |"
    for (std::size_t start = 0;;) {
        // The blanks around the bar tell a separator from a bar inside a cell. In "a | | | b" the
        // first match is at 1 and the search resumes at 4, on the middle bar. That bar has no
        // blank left before it, so the next match is at 5 and the cells are "a", "|" and "b".
        std::size_t bar = inner.find(" | ", start);
        std::string cell = inner.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::size_t first = cell.find_first_not_of(' ');
        found.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        // The cell is stored before this test, so the text after the last separator counts too:
        // five separators give six cells.
        if (bar == std::string::npos) return found;
        start = bar + 3;
    }
}

}  // namespace

TEST_F(DialogTest, TheAboutBoxShowsTheVersionAndClosesWithOk) {
    startEnglish();
    EXPECT_EQ(aboutVersionText("2015.04.08"), "ZORBANEX - Version 2015.04.08");
    // Stays 0 if the box never opens. The checks in the callback would then not run at all, which
    // is why it is asserted afterwards.
    DialogHandle seen = 0;
    fake.whileModalOpen = [&](DialogHandle dialog) {
        seen = dialog;
        EXPECT_EQ(fake.dialogs[dialog].title, " About ZORBANEX");
        EXPECT_EQ(control(dialog, aboutVersionGroup).text, "ZORBANEX - Version " + shell.versionString);
        EXPECT_EQ(control(dialog, aboutDescription).text, "PROTEUS III emulator for Windows.");
        EXPECT_EQ(control(dialog, aboutAuthor).text, messageTextIn(4, 1));
        EXPECT_EQ(control(dialog, aboutLicenceGroup).text, "License");
        EXPECT_EQ(control(dialog, aboutLicence).text, messageTextIn(6, 1));
        click(dialog, aboutOk);
        EXPECT_FALSE(fake.dialogs[dialog].open);
    };
    onMainCommand(commandAbout);
    ASSERT_NE(seen, 0);
    EXPECT_TRUE(fake.dialogs[seen].modal);
}

TEST_F(DialogTest, AMissingOrForeignSettingsFileIsGreetedByTheAboutBoxInFrench) {
    struct Case {
        const char* name;
        bool exists;
        std::string bytes;
        bool greeted;
    };
    // The length is passed because the bytes include zeros: built from the literal alone, the
    // string would end at the first one. The other cases change its first byte or drop its last
    // two.
    std::string valid("\x01\x01\x01\x01\x03\xE8\x01\x00\x64\x00\x64\x00\x00\xF0\x00\x00\x00", 17);
    const Case cases[] = {
        {"missing", false, "", true},
        {"format 2", true, "\x02" + valid.substr(1), true},
        {"short", true, valid.substr(0, 15), true},
        {"valid", true, valid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshProgram();
        // The previous case may have left its file in the same folder.
        std::filesystem::remove(folder / "zorbanex.ini");
        if (c.exists) std::ofstream(folder / "zorbanex.ini", std::ios::binary) << c.bytes;
        // A title that the greeting cannot find, so the empty string expected below must have been
        // copied while the box was open.
        std::string titleAtGreeting = "?";
        std::string caption;
        fake.whileModalOpen = [&](DialogHandle dialog) {
            titleAtGreeting = fake.title;
            caption = fake.dialogs[dialog].title;
            click(dialog, aboutOk);
        };
        ASSERT_EQ(startUp(), StartUp::running);
        // The caption is filled only in the callback, so a non-empty one means that a box was
        // shown.
        EXPECT_EQ(!caption.empty(), c.greeted);
        if (!c.greeted) continue;
        EXPECT_EQ(caption, " A propos de ZORBANEX");
        EXPECT_EQ(titleAtGreeting, "") << "before the title is set";
        EXPECT_FALSE(fake.title.empty());
    }
}

TEST(HelpLines, AreIndentedWithRulesForBackslashLines) {
    struct Case {
        std::string text;
        Lines lines;
    };
    // A final newline adds no line, a leading or doubled one gives a line of indent only, whatever
    // follows a leading backslash is dropped, and a zero byte ends the text.
    const Case cases[] = {
        {"TITLE\n\\\nText\n", {"    TITLE", rule, "    Text"}},
        {"\nfirst", {"    ", "    first"}},
        {"a\n\nb", {"    a", "    ", "    b"}},
        {"\\ anything after it\n", {rule}},
        {"", {}},
        {std::string("cut\0here", 8), {"    cut"}},
    };
    for (const Case& c : cases) EXPECT_EQ(helpLines(c.text), c.lines) << c.text;
    Lines longLine = helpLines(std::string(2000, 'x'));
    ASSERT_EQ(longLine.size(), 1u);
    // The limit includes the indent: 4 blanks and 1019 of the 2000 characters.
    EXPECT_EQ(longLine[0].size(), 1023u);
    // é is two bytes: the line stops before the one that would not fit whole.
    for (std::size_t xs : {1017u, 1018u}) {
        std::string kept = "    " + std::string(xs, 'x') + (xs == 1017 ? "é" : "");
        EXPECT_EQ(helpLines(std::string(xs, 'x') + "ééé")[0], kept) << xs;
    }
}

TEST_F(DialogTest, HelpOpensOnceAndTheKindIsForTheNextOpening) {
    startEnglish();
    onMainCommand(commandEmulatorHelp);
    DialogHandle help = openDialog("zorbanexhelp");
    ASSERT_NE(help, 0);
    EXPECT_EQ(fake.dialogs[help].title, " ZORBANEX - Help");
    EXPECT_EQ(control(help, helpList).lines, helpLines(emulatorHelpEnglish));
    EXPECT_EQ(control(help, helpList).font, "proportional 18x0");

    onMainCommand(commandKeyboardHelp);
    EXPECT_EQ(openCount("zorbanexhelp"), 1);
    EXPECT_EQ(control(help, helpList).lines, helpLines(emulatorHelpEnglish)) << "what is shown stays";
    fakeDialogEvent(help, DialogEventKind::close, 0);
    EXPECT_EQ(shell.helpWindow, 0);
    onMainCommand(commandKeyboardHelp);
    DialogHandle keyboard = openDialog("zorbanexhelp");
    ASSERT_NE(keyboard, 0);
    EXPECT_EQ(control(keyboard, helpList).lines, helpLines(keyboardHelpText(1))) << "in English";
    EXPECT_EQ(control(keyboard, helpList).font, "fixed 14x8") << "the platform's fixed-pitch face";
}

TEST(HelpTexts, HaveTheSevenSectionsInBothLanguagesWithinEightyColumns) {
    for (const char* text : {emulatorHelpFrench, emulatorHelpEnglish}) {
        Lines lines = split(text);
        int sections = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(characters(lines[i]), 80) << lines[i];
            if (lines[i] == "\\") {
                ++sections;
                ASSERT_GT(i, 0u);
                EXPECT_FALSE(lines[i - 1].empty()) << "a rule stands under its heading";
            }
        }
        EXPECT_EQ(sections, 7);
    }
    for (int language : {0, 1})
        for (const std::string& line : split(keyboardHelpText(language))) EXPECT_LE(characters(line), 80) << line;
}

// The rows of the keys in a table, without its headers.
Lines keyRows(const char* tables, const std::string& heading) {
    Lines rows;
    for (const std::string& line : split(tables))
        if (line.rfind("| ", 0) == 0) rows.push_back(line);
    // Three tables with a two-line header each, then one row per key.
    EXPECT_EQ(rows.size(), std::size_t(keyMapRows + 6));
    Lines keys;
    for (const std::string& row : rows)
        if (cells(row)[0] != heading && !cells(row)[0].empty()) keys.push_back(row);
    return keys;
}

TEST(HelpTexts, TheKeyboardTableSaysWhatTheKeyMapDoes) {
    Lines keys = keyRows(keyboardHelpTablesFrench, "Touche PC");
    ASSERT_EQ(keys.size(), std::size_t(keyMapRows));
    for (int index = 0; index < keyMapRows; ++index) {
        Lines cellsOfRow = cells(keys[index]);
        ASSERT_EQ(cellsOfRow.size(), 6u) << keys[index];
        for (int column = 0; column < keyColumns; ++column)
            EXPECT_EQ(cellsOfRow[1 + column].empty(), keyMap[index][1 + column] == 0) << keys[index];
    }
    struct Row {
        int index;
        Lines cells;
    };
    const Row expected[] = {
        {0, {"0", "0", "", "©176", "©176", ""}},
        {10, {"A", "A", "", "a", "", "^A"}},
        {20, {"K", "K", "[", "k", "{", "^K"}},
        {24, {"O", "O", "_", "o", "©223", "^O"}},
        {36, {"Espace", "espace", "", "©160", "©192", ""}},
        {41, {"* µ", "*", "-", "©187", "", ""}},
        {47, {"Echap", "ESC", "ESC", "ESC", "ESC", "ESC"}},
        {49, {"Entrée", "^M", "^M", "^M", "^M", "^M"}},
    };
    for (const Row& row : expected) EXPECT_EQ(cells(keys[row.index]), row.cells);

    // The English table is the same map in English words.
    Lines english = keyRows(keyboardHelpTablesEnglish, "PC key");
    ASSERT_EQ(english.size(), keys.size());
    EXPECT_EQ(cells(english[36]), Lines({"Space", "space", "", "©160", "©192", ""}));
    EXPECT_EQ(cells(english[49]), Lines({"Enter", "^M", "^M", "^M", "^M", "^M"}));
    for (int index = 0; index < keyMapRows; ++index) {
        Lines inEnglish = cells(english[index]), inFrench = cells(keys[index]);
        EXPECT_EQ(Lines(inEnglish.begin() + 2, inEnglish.end()), Lines(inFrench.begin() + 2, inFrench.end()))
            << "the Shift to LCTRL columns hold the same characters";
    }
    EXPECT_NE(std::string(keyboardHelpText(1)).find("WHAT THE KEYS"), std::string::npos);
}
