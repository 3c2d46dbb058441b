// The screen editor and the screen driver, seen on the screen read back
// from the frame buffer. A small loop in RAM reads lines with the editor
// and prints each on the row below it, so that what the editor entered
// shows as it was taken. It runs in the 8K configuration, which reaches
// the editor through the monitor's table (the editor is the same source
// in both configurations).
#include <gtest/gtest.h>

#include "core/machine.h"
#include "firmware_machine.h"

namespace {

using Screen = std::vector<std::string>;

const char* const freeRow = "30207 BYTES FREE";

struct FirmwareEditor : FirmwareMachine {
    // The 8K configuration started, then the echo loop at $3000 run in
    // place of the BASIC's prompt.
    void bootEcho() {
        boot(0);
        const uint16_t lineBuffer = symbol("basic8k", "LINEBUF");
        poke(0x3000, {
                         0xBD, 0xF8, 0x0F,                                    // 3000 JSR getline
                         0x25, 0xFB,                                          // 3003 BCS 3000 (Escape)
                         0x5D,                                                // 3005 TSTB
                         0x27, 0xF8,                                          // 3006 BEQ 3000 (empty)
                         0xCE, uint8_t(lineBuffer >> 8), uint8_t(lineBuffer),  // 3008 LDX #LINEBUF
                         0xBD, 0xF8, 0x06,                                    // 300B JSR prstr
                         0x86, 0x0D,                                          // 300E LDAA #13
                         0xBD, 0xF8, 0x00,                                    // 3010 JSR putchar
                         0x20, 0xEB,                                          // 3013 BRA 3000
                     });
        machine.cpu.PC = 0x3000;
        ASSERT_TRUE(runUntilWaiting());
    }

    // What LINEBUF holds, up to its 0.
    static std::string lineBufferText() {
        std::string text;
        for (int at = symbol("basic8k", "LINEBUF"); peek(at) != 0 && text.size() < 300; ++at) text += char(peek(at));
        return text;
    }
};

// The screen after the boot's three rows, with `rows` from row 3 on.
Screen bootScreenWith(const Screen& rows) {
    Screen screen = {"ZORBANEX BASIC 8K", freeRow, "OK"};
    screen.insert(screen.end(), rows.begin(), rows.end());
    screen.resize(16);
    return screen;
}

TEST_F(FirmwareEditor, TypedLinesEchoWithLowerCaseReadAsCapitalsOutsideQuotes) {
    struct Case {
        const char* typed;
        const char* entered;
    };
    const Case cases[] = {
        {"hello world", "HELLO WORLD"},
        {"print \"Hi There\";a$", "PRINT \"Hi There\";A$"},
        {"x=\"a\"+b+\"c", "X=\"a\"+B+\"c"},
        {"{|}~`", "{|}~`"},  // lower-case codes that are not letters
        {"   spaces kept in front   ", "   SPACES KEPT IN FRONT"},
    };
    bootEcho();
    Screen rows;
    for (const Case& c : cases) {
        typeText(std::string(c.typed) + "\r");
        std::string typed = c.typed;
        typed.erase(typed.find_last_not_of(' ') + 1);
        rows.insert(rows.end(), {typed, c.entered});
    }
    EXPECT_EQ(screen(), bootScreenWith(rows));
    EXPECT_EQ(cursor(), (3 + 2 * 5) * 64);
}

// Backspace and the left arrow are one key: at the end of what is typed
// it rubs out, over text it only moves.
TEST_F(FirmwareEditor, BackspaceRubsOutAtTheEndAndMovesLeftOverText) {
    bootEcho();
    pressKeys(R"(HELLO\b\bP\r)");
    EXPECT_EQ(screen(), bootScreenWith({"HELP", "HELP"}));
    // Up onto the echoed line, right to its "D", left over it, "X" on the "C".
    pressKeys(R"(ABCD\r\x0b\x09\x09\x09\bX\r)");
    EXPECT_EQ(screen(), bootScreenWith({"HELP", "HELP", "ABCD", "ABXD", "ABXD"}));
}

TEST_F(FirmwareEditor, EscapeAbandonsTheLineAndCtrlZClearsTheRow) {
    bootEcho();
    pressKeys(R"(ABC\eDEF\x1aG\r)");
    EXPECT_EQ(screen(), bootScreenWith({"ABC", "G", "G"}));
}

// Three lines typed, then up to the first one to change it: it is entered
// from the middle of the screen, its echo goes to the row below it, and
// the row after that is cleared for the next line.
TEST_F(FirmwareEditor, LineEnteredFromTheMiddleOfTheScreen) {
    bootEcho();
    typeText("AAA\rBBB\rCCC\r");
    pressKeys(R"(\x0b\x0b\x0b\x0b\x0b\x0b\x09X\r)");
    EXPECT_EQ(screen(), bootScreenWith({"AXA", "AXA", "", "BBB", "CCC", "CCC"}));
    EXPECT_EQ(cursor(), 5 * 64);
    typeText("NEXT\r");
    EXPECT_EQ(screen(), bootScreenWith({"AXA", "AXA", "NEXT", "NEXT", "", "CCC"}));
}

// A line typed past the row's end continues on the rows below and is
// entered whole from any of them, up to 250 characters (four rows); a
// longer one is refused with a message, the line buffer left as it was,
// and the editor reads another line.
TEST_F(FirmwareEditor, ContinuedLineIsEnteredWholeUpTo250Characters) {
    bootEcho();
    std::string line;
    for (int i = 0; i < 100; ++i) line += char('0' + i % 10);
    typeText(line + "\r");
    Screen rows = {line.substr(0, 64), line.substr(64), line.substr(0, 64), line.substr(64)};
    EXPECT_EQ(screen(), bootScreenWith(rows));
    pressKeys(R"(\x0b\x0b\x0b\x09ABC\r)");  // on its second row, in the middle
    std::string changed = line.substr(0, 65) + "ABC" + line.substr(68);
    rows = {changed.substr(0, 64), changed.substr(64), changed.substr(0, 64), changed.substr(64)};
    EXPECT_EQ(screen(), bootScreenWith(rows));

    bootEcho();
    std::string longest;
    for (int i = 0; i < 250; ++i) longest += char('A' + i % 26);
    typeText(longest + "\r");
    rows.clear();
    for (int copy = 0; copy < 2; ++copy)
        for (size_t at = 0; at < longest.size(); at += 64) rows.push_back(longest.substr(at, 64));
    EXPECT_EQ(screen(), bootScreenWith(rows));
    // Up onto its third row: entered whole from there.
    pressKeys(R"(\x0b\x0b\x0b\x0b\x0b\x0b\r)");
    EXPECT_EQ(screen(), bootScreenWith(rows));

    bootEcho();
    const std::string tooLong = longest + "Z";
    typeText("SHORT\r" + tooLong + "\r");
    rows = {"SHORT", "SHORT", tooLong.substr(0, 64), tooLong.substr(64, 64), tooLong.substr(128, 64),
            tooLong.substr(192), "LINE TOO LONG"};
    EXPECT_EQ(screen(), bootScreenWith(rows));
    EXPECT_EQ(cursor(), (3 + 7) * 64);
    const std::string kept = lineBufferText();
    EXPECT_EQ(kept, "SHORT");  // as the line before left it
    typeText("NEXT\r");
    rows.insert(rows.end(), {"NEXT", "NEXT"});
    EXPECT_EQ(screen(), bootScreenWith(rows));
}

// A continued line whose first row has scrolled off the top is not
// taken: its rows left on the screen are not the whole line.
TEST_F(FirmwareEditor, LineWhoseStartScrolledOffIsRefused) {
    bootEcho();
    std::string line;
    for (int i = 0; i < 130; ++i) line += char('A' + i % 26);
    typeText(line + "\r");  // rows 3 to 5, its echo 6 to 8
    std::string keys;
    for (int i = 0; i < 10; ++i) keys += R"(\x0a)";  // down to the bottom row, then 4 scrolls
    for (int i = 0; i < 16; ++i) keys += R"(\x0b)";  // up to the top row: the line's second
    pressKeys(keys + R"(\r)");
    Screen rows = screen();
    EXPECT_EQ(rows[0], line.substr(64, 64));
    EXPECT_EQ(rows[2], "LINE TOO LONG");
    const std::string kept = lineBufferText();
    EXPECT_EQ(kept, line);  // as the line entered before left it
}

// Printed output that moves onto the first row of an old continued line
// starts a line there: the old second row is no longer part of it.
TEST_F(FirmwareEditor, PrintedLineFeedCutsTheOldLineItLandsOn) {
    bootEcho();
    std::string line(100, 'L');
    typeText(line + "\r");
    // Up to the free memory's row: entered, its echo goes over "OK", and the
    // echo's line feed lands on the first row of the typed line.
    pressKeys(R"(\x0b\x0b\x0b\x0b\x0b\x0b\r)");
    EXPECT_EQ(cursor(), 3 * 64);
    typeText("HI\r");
    EXPECT_EQ(screen(), (Screen{"ZORBANEX BASIC 8K", freeRow, freeRow, "HI", "HI", "",
                                line.substr(64), "", "", "", "", "", "", "", "", ""}));
}

TEST_F(FirmwareEditor, OutputScrollsAtTheBottomRow) {
    bootEcho();
    std::string text;
    Screen all = {"ZORBANEX BASIC 8K", freeRow, "OK"};
    for (int n = 1; n <= 10; ++n) {
        std::string line = "LINE " + std::to_string(n);
        text += line + "\r";
        all.insert(all.end(), {line, line});
    }
    typeText(text);
    all.push_back("");
    EXPECT_EQ(screen(), Screen(all.end() - 16, all.end()));
    EXPECT_EQ(cursor(), 15 * 64);

    // A line that fills the bottom row: its last character, at cell 1023,
    // scrolls the screen, and the line still reads whole. Typed and echoed,
    // it leaves the row it ran into empty.
    std::string full(64, 'W');
    typeText(full + "\r");
    all.pop_back();
    all.insert(all.end(), {full, "", full, "", ""});
    EXPECT_EQ(screen(), Screen(all.end() - 16, all.end()));
    EXPECT_EQ(cursor(), 15 * 64);
}

TEST_F(FirmwareEditor, ArrowsStopAtTheEdgesAndDownScrollsFromTheBottomRow) {
    bootEcho();
    pressKeys(R"(\x0b\x0b\x0b\x0b\x0b)");  // up past the top row
    EXPECT_EQ(cursor(), 0);
    pressKeys(R"(\b)");  // left from the first cell
    EXPECT_EQ(cursor(), 0);
    std::string down;
    for (int i = 0; i < 16; ++i) down += R"(\x0a)";
    pressKeys(R"(\x09\x09)" + down);  // one scroll past the bottom row
    EXPECT_EQ(cursor(), 15 * 64 + 2);
    Screen expected = {freeRow, "OK"};
    expected.resize(16);
    EXPECT_EQ(screen(), expected);
    pressKeys(R"(\x0bX\r)");  // the row above, typed over: entered as it reads
    EXPECT_EQ(screen()[13], "  X");
    EXPECT_EQ(screen()[14], "  X");
}

}  // namespace
