// The text display, checked by reading the frame buffer's pixels back.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "assets/character_generator.h"
#include "core/bus.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "devices/display.h"
#include "firmware/firmware_entries.h"
#include "machine/clock.h"
#include "machine/keys.h"
#include "machine/start.h"

namespace {

constexpr uint32_t bg = paletteBackground;
constexpr uint32_t fg = paletteForeground;

uint32_t pixelAt(int x, int y) { return frameBuffer.pixels[y * frameWidth + x]; }

struct Display : ::testing::Test {
    void SetUp() override {
        presented = 0;
        HostCallbacks callbacks;
        callbacks.present = [] { ++presented; };
        resetWholeMachine(callbacks);
        displayReset();
    }
    void TearDown() override {
        resetMachine();
        resetDisplay();
    }

    static inline int presented = 0;

    // The firmware's cursor cell, as the ROM keeps it.
    static void firmwareCursor(int cell) {
        machine.bus.ram[firmwareCursorCell] = uint8_t(cell >> 8);
        machine.bus.ram[firmwareCursorCell + 1] = uint8_t(cell);
    }

    // What the firmware does to show a code: through the I/O page.
    static void send(int code) {
        busWrite(0x8004, uint8_t(code));
        busWrite(0x8005, '<');
    }
    static void sendAt(int cell, int code) {
        firmwareCursor(cell);
        send(code);
    }

    // Whether the cell's 8 x 8 pixels show `glyph` (-1: blank).
    static bool cellShows(int cell, int glyph) {
        int x0 = 24 + 8 * (cell % 64), y0 = 14 + 12 * (cell / 64);
        for (int r = 0; r < 8; ++r)
            for (int b = 0; b < 8; ++b) {
                bool lit = glyph >= 0 && (characterGenerator[glyph][r] >> b & 1);
                if (pixelAt(x0 + b, y0 + r) != (lit ? fg : bg)) return false;
            }
        return true;
    }

    static bool barLit(int cell) {
        int x0 = 24 + 8 * (cell % 64), y = 14 + 12 * (cell / 64) + 8;
        for (int x = x0 - 1; x <= x0 + 5; ++x)
            if (pixelAt(x, y) != fg) return false;
        return true;
    }

    static int litBars() {
        int count = 0;
        for (int cell = 0; cell < screenCells; ++cell) count += barLit(cell);
        return count;
    }

    static std::vector<uint32_t> frame() { return {frameBuffer.pixels.begin(), frameBuffer.pixels.end()}; }
};

TEST_F(Display, ResetFillsTheBackgroundAndKeepsTheCursor) {
    frameBuffer.pixels.fill(0x123456);
    textDisplay.position = 300;
    textDisplay.blinkPhase = 1;
    displayReset();
    for (uint32_t pixel : frameBuffer.pixels) ASSERT_EQ(pixel, bg);
    EXPECT_EQ(textDisplay.palette.entry[0], bg);
    EXPECT_EQ(textDisplay.palette.entry[1], fg);
    EXPECT_EQ(textDisplay.position, 300);
    EXPECT_EQ(textDisplay.blinkPhase, 1);
    // The cursor comes back at the firmware's cell with the next blink.
    firmwareCursor(77);
    displayBlink();
    EXPECT_TRUE(barLit(77));
    EXPECT_EQ(litBars(), 1);
}

TEST_F(Display, CodesLandInTheCursorCellWithTheirGlyph) {
    struct Case {
        int code;
        int glyph;  // -1: a blank cell
    };
    const Case cases[] = {
        {65, 1},   {64, 0},   {95, 31},  {32, 32},  {48, 48},  {63, 63},  {96, 96},   {127, 127},
        {160, 96}, {161, 97}, {191, 127}, {192, 64}, {193, 65}, {223, 95}, {128, -1}, {159, -1},
        {224, -1}, {255, -1},
    };
    const int cell = 3 * 64 + 10;
    for (const Case& c : cases) {
        sendAt(cell, 192);  // a solid block first, so a blank cell shows
        sendAt(cell, c.code);
        EXPECT_TRUE(cellShows(cell, c.glyph)) << "code " << c.code;
        EXPECT_TRUE(cellShows(cell - 1, -1) && cellShows(cell + 1, -1) && cellShows(cell + 64, -1));
    }
}

TEST_F(Display, CellAndBarGeometry) {
    // The first and the last cell, by their pixel coordinates.
    sendAt(0, 192);
    sendAt(1023 - 64, 192);  // cell (14, 63): the last cell would scroll
    for (int r = 0; r < 7; ++r)
        for (int b = 0; b < 5; ++b) {
            EXPECT_EQ(pixelAt(24 + b, 14 + r), fg);
            EXPECT_EQ(pixelAt(528 + b, 182 + r), fg);
        }
    EXPECT_EQ(pixelAt(23, 14), bg);
    EXPECT_EQ(pixelAt(24, 13), bg);
    EXPECT_EQ(pixelAt(29, 14), bg);
    EXPECT_EQ(pixelAt(24, 21), bg);

    // The bar: 7 pixels on the line under the cell, from x - 1 to x + 5.
    firmwareCursor(15 * 64 + 63);
    send(0);
    int x = 528, y = 194 + 8;
    for (int i = -1; i <= 5; ++i) EXPECT_EQ(pixelAt(x + i, y), fg) << i;
    EXPECT_EQ(pixelAt(x - 2, y), bg);
    EXPECT_EQ(pixelAt(x + 6, y), bg);
    EXPECT_EQ(pixelAt(x, y - 1), bg);
    EXPECT_EQ(pixelAt(x, y + 1), bg);
    EXPECT_EQ(frameBuffer.pixels[12343 + 6720 * 15 + 8 * 63], fg);
    EXPECT_EQ(litBars(), 1);
}

TEST_F(Display, CursorBlinksBetweenTheBarAndWhatItCovers) {
    sendAt(200, 'A');
    firmwareCursor(200);
    send(0);  // a control code only redraws the cursor
    EXPECT_TRUE(cellShows(200, -1));
    EXPECT_TRUE(barLit(200));
    displayBlink();
    EXPECT_TRUE(cellShows(200, 1));
    EXPECT_FALSE(barLit(200));
    displayBlink();
    EXPECT_TRUE(cellShows(200, -1));
    EXPECT_TRUE(barLit(200));

    // Moving on leaves the character behind, without its bar.
    firmwareCursor(201);
    send(0);
    EXPECT_TRUE(cellShows(200, 1));
    EXPECT_FALSE(barLit(200));
    EXPECT_TRUE(barLit(201));
    EXPECT_EQ(litBars(), 1);
}

TEST_F(Display, CharacterAtTheCursorKeepsTheBar) {
    sendAt(5, 'B');
    EXPECT_TRUE(cellShows(5, 2));
    EXPECT_TRUE(barLit(5));  // drawn by the cursor step, not removed by the character
}

TEST_F(Display, BackspaceAndLineFeedOutsideTheLastRowDrawNothingElse) {
    sendAt(130, 'X');
    firmwareCursor(131);
    send(0);
    std::vector<uint32_t> before = frame();
    firmwareCursor(131);
    send(10);
    send(27);
    send(1);
    send(13);
    EXPECT_EQ(frame(), before);

    // Code 8 draws the cursor one cell before the firmware's.
    send(8);
    EXPECT_TRUE(barLit(130));
    EXPECT_TRUE(cellShows(130, -1));
    EXPECT_EQ(litBars(), 1);
    displayBlink();
    EXPECT_TRUE(cellShows(130, 24));

    // At cell 0 the target is -1: nothing at all.
    sendAt(0, 'Q');
    firmwareCursor(0);
    before = frame();
    int position = textDisplay.position;
    send(8);
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(textDisplay.position, position);
}

TEST_F(Display, FirmwareCellOutsideTheScreenDrawsNoCursor) {
    sendAt(10, 'A');
    std::vector<uint32_t> before = frame();
    for (int cell : {1024, 0x7FFF, 0xFFFF}) {
        firmwareCursor(cell);
        send(0);
        displayBlink();
        EXPECT_EQ(frame(), before) << cell;
        EXPECT_EQ(textDisplay.position, 10);
    }
}

// Row r of the screen holds one letter, at column r.
struct Scroll : Display {
    void SetUp() override {
        Display::SetUp();
        for (int row = 0; row < 16; ++row) sendAt(row * 64 + row, 'A' + row);
    }
};

TEST_F(Scroll, CharacterAtTheLastCellMovesEveryTextRowUp) {
    std::vector<uint32_t> before = frame();
    sendAt(1023, 'Z');
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(cellShows(row * 64 + row + 1, 1 + row + 1)) << row;
        EXPECT_TRUE(cellShows(row * 64 + row, -1)) << row;
    }
    EXPECT_TRUE(cellShows(14 * 64 + 15, 16));
    EXPECT_TRUE(cellShows(14 * 64 + 63, 26));
    for (int cell = 960; cell < 1024; ++cell) ASSERT_TRUE(cellShows(cell, -1)) << cell;
    EXPECT_EQ(litBars(), 0);

    // Whole pixel lines: 12..203 come from 12 lines lower, the rest stays.
    std::vector<uint32_t> after = frame();
    for (int y = 0; y < frameHeight; ++y) {
        int from = (y >= 12 && y <= 203) ? y + 12 : y;
        if (from == 14 + 12 * 15 + 8) continue;  // the bottom bar line held the cursor's bar
        for (int x = 0; x < frameWidth; ++x) {
            bool cursorCell = y >= 182 && y < 190 && x >= 528 && x < 536;  // 'Z', drawn before the move
            if (cursorCell) continue;
            ASSERT_EQ(after[y * frameWidth + x], before[from * frameWidth + x]) << x << "," << y;
        }
    }

    // The firmware goes on at the start of the blank last row.
    firmwareCursor(960);
    displayBlink();
    for (int cell = 960; cell < 1024; ++cell) ASSERT_TRUE(cellShows(cell, -1)) << cell;
    EXPECT_EQ(litBars(), 0);
    displayBlink();
    EXPECT_TRUE(barLit(960));
}

TEST_F(Scroll, LineFeedScrollsOnlyFromTheLastRow) {
    sendAt(14 * 64 + 63, 10);
    EXPECT_TRUE(cellShows(0, 1));
    EXPECT_TRUE(cellShows(15 * 64 + 15, 16));
    for (int code : {10, 27}) {
        sendAt(15 * 64 + 15, 'P');
        sendAt(960 + 5, code);
        EXPECT_TRUE(cellShows(14 * 64 + 15, 16)) << code;
        for (int cell = 960; cell < 1024; ++cell) ASSERT_TRUE(cellShows(cell, -1)) << code;
        EXPECT_EQ(litBars(), 0);
    }
}

TEST_F(Display, FormFeedClearsEverythingAndPresents) {
    sendAt(40, 'H');
    sendAt(40, 12);  // the cursor stands on the H
    for (uint32_t pixel : frameBuffer.pixels) ASSERT_EQ(pixel, bg);
    EXPECT_EQ(presented, 1);
    // The H under the cursor was forgotten too.
    displayBlink();
    EXPECT_TRUE(cellShows(40, -1));
    displayBlink();
    EXPECT_TRUE(barLit(40));
    EXPECT_EQ(presented, 1);
}

TEST_F(Display, ClearRowBlanksTheCursorsRowOnly) {
    for (int cell : {255, 256, 300, 319, 320}) sendAt(cell, 'W');
    sendAt(290, 26);
    EXPECT_TRUE(cellShows(255, 23));
    EXPECT_TRUE(cellShows(320, 23));
    for (int cell = 256; cell < 320; ++cell) ASSERT_TRUE(cellShows(cell, -1)) << cell;
    EXPECT_TRUE(barLit(290));  // the cursor's bar stays
    displayBlink();
    EXPECT_TRUE(cellShows(290, -1));
}

TEST_F(Display, OnlyTheShowCharacterWriteDraws) {
    latchKey('K');
    std::vector<uint32_t> before = frame();
    busWrite(0x8004, 'A');
    busWrite(0x8005, '4');
    busWrite(0x8005, 0x3D);
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(machine.bus.io[0x07], 0x80);
}

// Runs the same codes under both BASIC options; the firmware moves its
// cursor the way both of ours do.
std::vector<uint32_t> screenAfterTyping(int basicOption) {
    resetWholeMachine();
    machine.config.basicOption = basicOption;
    displayReset();
    int cursor = 900;
    const int codes[] = {'H', 'I', 8, 8, 'h', 'e', 'l', 'l', 'o', 10, 193, 194, 26, 'Z', 10, 10, 10, 'Q'};
    for (int code : codes) {
        machine.bus.ram[firmwareCursorCell] = uint8_t(cursor >> 8);
        machine.bus.ram[firmwareCursorCell + 1] = uint8_t(cursor);
        busWrite(0x8004, uint8_t(code));
        busWrite(0x8005, '<');
        if (code >= 32) cursor = cursor == 1023 ? 960 : cursor + 1;
        if (code == 8 && cursor > 0) --cursor;
        if (code == 10 && cursor < 960) cursor += 64;
    }
    displayBlink();
    return {frameBuffer.pixels.begin(), frameBuffer.pixels.end()};
}

TEST_F(Display, BothBasicOptionsShowTheSameScreen) {
    std::vector<uint32_t> with14k = screenAfterTyping(1);
    std::vector<uint32_t> with8k = screenAfterTyping(0);
    EXPECT_TRUE(with14k == with8k);
    EXPECT_EQ(litBars(), 0);  // blinked to phase 1
}

TEST_F(Display, EightKilobyteBasicWithoutACursorCellStepsOnByItself) {
    machine.config.basicOption = 0;
    firmwareCursor(0xC0DE);  // stack bytes: no cell
    for (int code : {'A', 'B', 'C'}) send(code);
    EXPECT_TRUE(cellShows(1, 1));
    EXPECT_TRUE(cellShows(2, 2));
    EXPECT_TRUE(cellShows(3, 3));
    EXPECT_EQ(litBars(), 0);

    // The step wraps from the last cell to the first: the character at
    // the last cell scrolls the screen first.
    while (textDisplay.position < 1022) send(' ');
    send('Y');
    EXPECT_TRUE(cellShows(14 * 64 + 63, 25));
    send('E');
    EXPECT_TRUE(cellShows(0, 5));
    EXPECT_EQ(litBars(), 0);
}

TEST_F(Display, EightKilobyteBasicLeavesNoStrayBars) {
    machine.config.basicOption = 0;
    // A cell in $00FC-$00FD now and then, stack bytes in between.
    for (int i = 0; i < 40; ++i) {
        firmwareCursor(i % 4 == 3 ? 0x8000 : 100 + i);
        send('A' + i % 26);
        ASSERT_LE(litBars(), 1) << i;
    }
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(cellShows(100 + i, 1 + i % 26)) << i;
}

TEST_F(Display, AnySequenceKeepsTheCursorOnScreen) {
    std::mt19937 random(1234);
    for (int step = 0; step < 5000; ++step) {
        machine.config.basicOption = random() % 3;
        machine.bus.ram[firmwareCursorCell] = uint8_t(random() % 6);
        machine.bus.ram[firmwareCursorCell + 1] = uint8_t(random());
        switch (random() % 8) {
        case 0: displayBlink(); break;
        case 1: displayReset(); break;
        default: send(int(random() % 256)); break;
        }
        ASSERT_GE(textDisplay.position, 0);
        ASSERT_LT(textDisplay.position, screenCells);
        ASSERT_LE(litBars(), 1);
    }
}

TEST_F(Display, TheRunLoopBlinksAndResetsIt) {
    sendAt(64, 'M');
    machine.bus.ram[0x1000] = 0x20;  // BRA to itself, 3 cycles
    machine.bus.ram[0x1001] = 0xFE;
    machine.cpu.PC = 0x1000;
    machine.clock.blinkPeriod = 300;
    runCycles(400);  // one blink: the M shows
    EXPECT_TRUE(cellShows(64, 13));
    EXPECT_FALSE(barLit(64));
    resetProgram();  // the PANIC key clears the screen
    for (uint32_t pixel : frameBuffer.pixels) ASSERT_EQ(pixel, bg);
}

}  // namespace
