// The text display: 16 rows of 64 characters drawn into the frame buffer.
//
// The firmware shows a character by writing its code to $8004 and "<" to
// $8005; the bus then calls `displayWriteCode`, which draws at the cell
// the firmware keeps in RAM at `displayHost.cursorCell` (high byte first, row x 64 +
// column), read straight from the RAM array so no debugger watch fires.
// Codes below 32 are controls: 8 moves the cursor back one cell, 10 and 27
// scroll when the cursor is in the last row, 12 clears the screen and
// presents it at once, 26 clears the cursor's row, the others only redraw
// the cursor at the firmware's cell. A character at the last cell scrolls.
//
// The frame buffer is the only record of the screen. The cursor blinks
// between a blank cell with a bar under it (phase 0) and the character it
// covers (phase 1), which `savedCell` remembers.
//
// The I/O page (machine/io_page.h) calls `displayWriteCode`; the clock
// blinks it and the program reset clears it.
// `resetDisplay` puts it back to program start, for tests.
//
// With the 8K BASIC option the cell first steps on by one before each
// code, as a proper cursor move; the firmware's cell then takes over as
// with 14K, so both configurations show the same screen, and a ROM that
// keeps no cell there still sees characters side by side.
#pragma once

#include <cstdint>

#include "devices/frame_buffer.h"

constexpr int screenRows = 16;
constexpr int screenColumns = 64;
constexpr int screenCells = screenRows * screenColumns;
constexpr int cellSize = 8;
constexpr int barWidth = 7;

// Geometry: cell (r, c) has its top-left pixel at x = 24 + 8c, y = 14 + 12r;
// its bar lies on line y + 8 from x - 1 to x + 5.
constexpr int cellPixelIndex(int position) {
    return 7864 + 6720 * (position / screenColumns) + cellSize * (position % screenColumns);
}
constexpr int barPixelIndex(int position) { return cellPixelIndex(position) + cellSize * frameWidth - 1; }

// 8 x 8 dots, each the index of its `Palette` entry (0 or 1).
struct CellBitmap {
    uint8_t dots[cellSize][cellSize] = {};
};

struct TextDisplay {
    int position = 0;    // the cell the cursor stands on, 0..1023
    int blinkPhase = 0;  // 0: blank cell and bar; 1: the character under it
    CellBitmap savedCell;
    CellBitmap blankCell;
    Palette palette;
};

extern TextDisplay textDisplay;

// The reset step (every reset and cold start): palette set, every pixel
// background, both cells blank. The cursor cell and phase stay.
void displayReset();

// "<" written to $8005: show `code`, the byte held in $8004.
void displayWriteCode(uint8_t code);

// The blink step: flip the phase, redraw the cursor.
void displayBlink();

// Bring the cursor to the firmware's cell plus `offset` and draw it in the
// current phase; a target outside 0..1023 does nothing at all.
void trackCursor(int offset);

// The whole screen one text row up; the last row comes up blank.
void scrollUp();

// Blank the row the cursor is in (its bar stays).
void clearRow();

// Drawing steps, for positions 0..1023 (others are ignored).
void drawCell(const CellBitmap& cell, int position);
void drawCursorBar(int position, int paletteIndex);
CellBitmap readCell(int position);  // a dot is 1 where the pixel is not background

// The glyph of a code 32-255, or -1 where it has none (128-159, 224-255,
// and the controls below 32): those show a blank cell.
int glyphIndexForCode(uint8_t code);
void expandGlyph(int glyph, CellBitmap& cell);  // -1 gives a blank cell

// What the display needs from the machine, wired by machine/: where the
// firmware keeps its cursor cell in RAM (high byte first), and how to ask
// for the screen to be shown at once (code 12 clears it; unset, nothing
// is asked).
struct DisplayHost {
    int cursorCell = 0;
    void (*present)() = nullptr;
};
extern DisplayHost displayHost;

// Program start: cursor cell and phase 0, cells blank, palette unset,
// frame buffer zeros. For tests and for the start of the program.
void resetDisplay();
