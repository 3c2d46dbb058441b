/*
 * Draws characters and the cursor straight into the frame buffer. Each code first brings the
 * cursor to its cell through trackCursor, then either acts as a control or becomes a glyph kept in
 * `savedCell` and drawn. The steps share `textDisplay`, whose `savedCell` must match the cell at
 * `position`, because it is drawn back whenever the cursor leaves. Until displayReset sets the
 * palette both colours are 0, so anything drawn reads back as blank.
 */
#include "devices/display.h"

#include <algorithm>

#include "assets/character_generator.h"
#include "core/machine.h"

TextDisplay textDisplay;
DisplayHost displayHost;

namespace {

constexpr int lastRowStart = screenCells - screenColumns;  // 960
constexpr int lastCell = screenCells - 1;                  // 1023

// Scrolling copies line y + 12 onto line y for y = 12..203, upwards.
constexpr int rowPitch = 12;
constexpr int scrollFirstLine = 12;
constexpr int scrollLastLine = frameHeight - 13;

bool isCell(int position) { return position >= 0 && position < screenCells; }

void fillFrame(uint32_t colour) { frameBuffer.pixels.fill(colour); }

// The cursor leaves its cell showing what it covers, and takes up the
// picture of the new one.
void moveCursor(int target) {
    TextDisplay& d = textDisplay;
    drawCell(d.savedCell, d.position);
    drawCursorBar(d.position, 0);
    // Comes after the old cell is drawn, since it overwrites the only copy of what the cursor
    // covered.
    d.savedCell = readCell(target);
    d.position = target;
}

bool isEightKilobyteBasic() { return machine.config.basicOption == 0; }

void applyControlCode(uint8_t code) {
    TextDisplay& d = textDisplay;
    switch (code) {
    // Counts from the firmware's cell, not from `position`. RAM is not changed, so the next
    // trackCursor(0) goes to whatever cell is stored there by then.
    case 8: trackCursor(-1); break;
    case 10:
    case 27:
        if (d.position >= lastRowStart) scrollUp();
        break;
    case 12:
        // Without this, the next redraw of the cursor's cell would bring the old character back.
        d.savedCell = CellBitmap{};
        fillFrame(d.palette.entry[0]);
        if (displayHost.present) displayHost.present();
        break;
    case 26: clearRow(); break;
    default: break;
    }
}

}  // namespace

// Codes 96-127 and 160-191 share glyphs: 97 and 161 both give 97. Code 65 gives 1 and code 193
// gives 65.
int glyphIndexForCode(uint8_t code) {
    if (code < 32) return -1;
    if (code < 64) return code;
    if (code < 96) return code - 64;
    if (code < 128) return code;
    if (code < 160) return -1;
    if (code < 192) return code - 64;
    if (code < 224) return code - 128;
    return -1;
}

void expandGlyph(int glyph, CellBitmap& cell) {
    cell = CellBitmap{};
    if (glyph < 0 || glyph >= glyphCount) return;
    // Bit 0 of a generator row is the leftmost dot.
    for (int r = 0; r < cellSize; ++r)
        for (int b = 0; b < cellSize; ++b) cell.dots[r][b] = (characterGenerator[glyph][r] >> b) & 1;
}

void drawCell(const CellBitmap& cell, int position) {
    if (!isCell(position)) return;
    uint32_t* pixel = &frameBuffer.pixels[cellPixelIndex(position)];
    for (int r = 0; r < cellSize; ++r, pixel += frameWidth)
        for (int b = 0; b < cellSize; ++b) pixel[b] = textDisplay.palette.entry[cell.dots[r][b] & 15];
}

void drawCursorBar(int position, int paletteIndex) {
    if (!isCell(position)) return;
    uint32_t* pixel = &frameBuffer.pixels[barPixelIndex(position)];
    std::fill(pixel, pixel + barWidth, textDisplay.palette.entry[paletteIndex & 15]);
}

CellBitmap readCell(int position) {
    CellBitmap cell;
    if (!isCell(position)) return cell;
    const uint32_t* pixel = &frameBuffer.pixels[cellPixelIndex(position)];
    uint32_t background = textDisplay.palette.entry[0];
    for (int r = 0; r < cellSize; ++r, pixel += frameWidth)
        for (int b = 0; b < cellSize; ++b) cell.dots[r][b] = pixel[b] != background ? 1 : 0;
    return cell;
}

void displayReset() {
    TextDisplay& d = textDisplay;
    d.palette.entry[0] = paletteBackground;
    d.palette.entry[1] = paletteForeground;
    fillFrame(d.palette.entry[0]);
    d.savedCell = CellBitmap{};
    d.blankCell = CellBitmap{};
}

void trackCursor(int offset) {
    TextDisplay& d = textDisplay;
    const auto& ram = machine.bus.ram;
    // The bytes 3 and 192 give 960, the first cell of the last row. Two bytes can reach 65535,
    // hence the check that follows.
    int target = ram[displayHost.cursorCell] * 256 + ram[displayHost.cursorCell + 1] + offset;
    if (!isCell(target)) return;
    if (target != d.position) moveCursor(target);
    if (d.blinkPhase == 0) {
        drawCell(d.blankCell, d.position);
        drawCursorBar(d.position, 1);
    } else {
        drawCell(d.savedCell, d.position);
        drawCursorBar(d.position, 0);
    }
}

void displayWriteCode(uint8_t code) {
    TextDisplay& d = textDisplay;
    if (!isCell(d.position)) d.position = 0;
    // A firmware cell outside the screen leaves this step standing, as trackCursor then does
    // nothing.
    if (isEightKilobyteBasic()) moveCursor(d.position == lastCell ? 0 : d.position + 1);
    trackCursor(0);
    if (code < 32) {
        applyControlCode(code);
        return;
    }
    expandGlyph(glyphIndexForCode(code), d.savedCell);
    // Shows the character at once even in phase 0; the next blink hides it again.
    drawCell(d.savedCell, d.position);
    if (d.position == lastCell) scrollUp();
}

void displayBlink() {
    textDisplay.blinkPhase = 1 - textDisplay.blinkPhase;
    trackCursor(0);
}

void scrollUp() {
    TextDisplay& d = textDisplay;
    // In phase 0 the screen holds a blank and a bar here; the copy must lift the character
    // instead.
    drawCell(d.savedCell, d.position);
    drawCursorBar(d.position, 0);
    auto& pixels = frameBuffer.pixels;
    // Lines move up in increasing order, the same as one forward copy.
    std::copy(pixels.begin() + (scrollFirstLine + rowPitch) * frameWidth,
              pixels.begin() + (scrollLastLine + rowPitch + 1) * frameWidth,
              pixels.begin() + scrollFirstLine * frameWidth);
    d.savedCell = CellBitmap{};
}

void clearRow() {
    TextDisplay& d = textDisplay;
    d.savedCell = CellBitmap{};
    // Position 1000 is column 40, so its row starts at 960.
    int rowStart = d.position - d.position % screenColumns;
    for (int cell = rowStart; cell < rowStart + screenColumns; ++cell) drawCell(d.savedCell, cell);
}

void resetDisplay() {
    // `displayHost` is not touched, so the wiring survives.
    textDisplay = TextDisplay{};
    frameBuffer.pixels.fill(0);
}
