// Reading the screen back as text: what every firmware test compares.
#include <gtest/gtest.h>

#include <string>

#include "core/bus.h"
#include "core/machine.h"
#include "devices/display.h"
#include "devices/screen_text.h"
#include "firmware/firmware_entries.h"
#include "machine/start.h"

namespace {

// The tests put characters on the screen through the bus, then read them back from the pixels of
// the frame buffer. The screen is 16 rows of 64 cells, and a cell number is row * 64 + column.
// Sending code 0 to a cell puts the cursor there, so tests that want it out of the way send it to
// cell 1000.
struct ScreenText : ::testing::Test {
    void SetUp() override {
        resetWholeMachine();
        displayReset();
    }
    void TearDown() override {
        resetMachine();
        resetDisplay();
    }

    static void sendAt(int cell, int code) {
        // The cell number is stored high byte first: 1000 becomes 3 and 232.
        machine.bus.ram[firmwareCursorCell] = uint8_t(cell >> 8);
        machine.bus.ram[firmwareCursorCell + 1] = uint8_t(cell);
        busWrite(0x8004, uint8_t(code));
        busWrite(0x8005, '<');
    }
    static void type(int cell, const std::string& text) {
        // As unsigned char, a byte above 127 stays positive when it becomes an int code.
        for (unsigned char c : text) sendAt(cell++, c);
    }
    // The caller gives the width, because text.size() counts bytes and a character such as ⌂ takes
    // three. It must not exceed 64, or the count of spaces wraps round.
    static std::string padded(const std::string& text, int columns) { return text + std::string(64 - columns, ' '); }
};

int codePoints(const std::string& text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; the others each start a character.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

TEST_F(ScreenText, EveryCodeReadsAsTheCodeThatShowsItsPicture) {
    struct Range {
        int first, last;
        int firstRead;  // -1: reads as the space
    };
    // Together the ranges cover 32 to 255 without a gap.
    const Range ranges[] = {
        {32, 95, 32},    {96, 96, -1},    {97, 126, 97},   {127, 127, 192}, {128, 159, -1},
        {160, 160, -1},  {161, 190, 97},  {191, 191, 192}, {192, 223, 192}, {224, 255, -1},
    };
    for (const Range& range : ranges)
        for (int code = range.first; code <= range.last; ++code) {
            // Each code gets its own cell, 0 to 223, well short of the cursor's 1000.
            int cell = code - 32;
            sendAt(cell, code);
            sendAt(1000, 0);  // the cursor away from it
            // Code 170 lies in the range from 161 that reads from 97, so 97 + 170 - 161 = 106 is
            // expected.
            int want = range.firstRead < 0 ? 32 : range.firstRead + code - range.first;
            EXPECT_EQ(screenCodeAt(cell / 64, cell % 64), want) << "code " << code;
        }
}

TEST_F(ScreenText, LinesAreUtf8OfSixtyFourColumns) {
    type(64, "HELLO, 42?");
    const int codes[] = {193, 218, 192, 219, 222, 223, 130, 97, 111, 112, 113, 114, 122, 125, 126, 161};
    int cell = 128;
    for (int code : codes) sendAt(cell++, code);
    sendAt(1000, 0);
    EXPECT_EQ(screenLineUtf8(1), padded("HELLO, 42?", 10));
    // Code 130 reads as the space in the middle, and 161 gives the same picture as 97 at the
    // start.
    EXPECT_EQ(screenLineUtf8(2), padded("az`{~⌂ ▘▒─│┌┼█╳▘", 16));
    std::vector<std::string> lines = screenTextUtf8();
    ASSERT_EQ(lines.size(), 16u);
    for (const std::string& line : lines) EXPECT_EQ(codePoints(line), 64);
    EXPECT_EQ(lines[0], std::string(64, ' '));
    EXPECT_EQ(lines[2], screenLineUtf8(2));
}

TEST_F(ScreenText, TheCursorReadsAsWhatItCovers) {
    type(0, "READY");
    for (int cell : {1, 5}) {  // over the E, then over the blank after the Y
        sendAt(cell, 0);
        // Two rounds, so that the line is read in both phases of the blink.
        for (int blink = 0; blink < 2; ++blink) {
            EXPECT_EQ(screenLineUtf8(0), padded("READY", 5)) << cell << " " << blink;
            displayBlink();
        }
    }
    sendAt(2, 8);  // the cursor drawn one cell before the firmware's
    EXPECT_EQ(screenLineUtf8(0), padded("READY", 5));
    EXPECT_EQ(screenCodeAt(0, 1), 'E');
}

TEST_F(ScreenText, PixelsOfNoGlyphAreFlagged) {
    type(0, "OK");
    sendAt(1000, 0);
    // The top left pixel of row 0, column 1. Cells are 8 pixels wide, so x + 8 already falls in
    // column 2.
    int x = 24 + 8 * 1, y = 14;
    frameBuffer.pixels[(y + 3) * frameWidth + x + 2] = paletteForeground;  // a stray dot in the K
    frameBuffer.pixels[(y + 1) * frameWidth + x + 8] = 0x808080;            // a foreign colour next to it
    EXPECT_EQ(screenCodeAt(0, 0), 'O');
    EXPECT_EQ(screenCodeAt(0, 1), -1);
    EXPECT_EQ(screenCodeAt(0, 2), -1);
    // A cell that matches no glyph becomes U+FFFD, three bytes but one column, which leaves 61
    // blanks.
    EXPECT_EQ(screenLineUtf8(0), "O\xEF\xBF\xBD\xEF\xBF\xBD" + std::string(61, ' '));

    // Before the first reset the buffer holds no picture at all.
    resetDisplay();
    EXPECT_EQ(screenCodeAt(0, 0), -1);
}

TEST_F(ScreenText, CellsOffTheScreenGiveNothing) {
    // One step outside each of the four edges; the last cell inside, row 15 and column 63, reads
    // as a blank below.
    for (auto [row, column] : {std::pair{-1, 0}, {16, 0}, {0, -1}, {0, 64}}) {
        EXPECT_EQ(screenCodeAt(row, column), -1);
        EXPECT_EQ(screenGlyphAt(row, column), -1);
    }
    EXPECT_EQ(screenLineUtf8(-1), "");
    EXPECT_EQ(screenLineUtf8(16), "");
    EXPECT_EQ(screenCodeAt(15, 63), 32);
}

}  // namespace
