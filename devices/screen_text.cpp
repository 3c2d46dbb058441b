#include "devices/screen_text.h"

#include <cstdint>

#include "assets/character_generator.h"
#include "devices/display.h"

namespace {

// Graphics 96-127, in the order of the character generator.
const char* const graphicText[32] = {
    " ", "▘", "▝", "▀", "▖", "▌", "▞", "▛", "▗", "▚", "▐", "▜", "▄", "▙", "▟", "▒",
    "─", "│", "┌", "┐", "└", "┘", "├", "┤", "┬", "┴", "┼", "╱", "╲", "█", "╳", "▮",
};

// Lower-case codes 192-223.
const char* const lowerText[32] = {
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
};

// ASCII 32-95 as strings, so every code has a string of its own.
const char asciiText[64][2] = {
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
};

const char* const unmatchedText = "\xEF\xBF\xBD";  // U+FFFD

// A glyph as one word, row r in byte r: cells compare in one step.
uint64_t packRows(const uint8_t rows[cellSize]) {
    uint64_t packed = 0;
    for (int r = 0; r < cellSize; ++r) packed |= uint64_t(rows[r]) << (8 * r);
    return packed;
}

struct PackedGlyphs {
    uint64_t picture[glyphCount];
};

PackedGlyphs packAllGlyphs() {
    PackedGlyphs packed{};
    for (int glyph = 0; glyph < glyphCount; ++glyph) packed.picture[glyph] = packRows(characterGenerator[glyph].data());
    return packed;
}

uint64_t packCell(const CellBitmap& cell) {
    uint8_t rows[cellSize] = {};
    for (int r = 0; r < cellSize; ++r)
        for (int b = 0; b < cellSize; ++b) rows[r] |= uint8_t((cell.dots[r][b] & 1) << b);
    return packRows(rows);
}

// The first glyph with this picture, so shared pictures read as the
// lower glyph (space before the blank graphic, 64 before 127).
int glyphOfPicture(uint64_t picture) {
    static const PackedGlyphs glyphs = packAllGlyphs();
    for (int glyph = 0; glyph < glyphCount; ++glyph)
        if (glyphs.picture[glyph] == picture) return glyph;
    return -1;
}

// The cell's pixels as dots; false when a pixel is neither colour.
bool cellPicture(int position, uint64_t& picture) {
    const uint32_t* pixel = &frameBuffer.pixels[cellPixelIndex(position)];
    uint8_t rows[cellSize] = {};
    for (int r = 0; r < cellSize; ++r, pixel += frameWidth)
        for (int b = 0; b < cellSize; ++b) {
            if (pixel[b] == paletteForeground)
                rows[r] |= uint8_t(1 << b);
            else if (pixel[b] != paletteBackground)
                return false;
        }
    picture = packRows(rows);
    return true;
}

bool barLit(int position) {
    const uint32_t* pixel = &frameBuffer.pixels[barPixelIndex(position)];
    for (int i = 0; i < barWidth; ++i)
        if (pixel[i] != paletteForeground) return false;
    return true;
}

int glyphToCode(int glyph) {
    if (glyph < 0) return -1;
    if (glyph < 32) return glyph + 64;
    if (glyph < 64) return glyph;
    if (glyph < 96) return glyph + 128;
    return glyph;
}

}  // namespace

int screenGlyphAt(int row, int column) {
    if (row < 0 || row >= screenRows || column < 0 || column >= screenColumns) return -1;
    int position = row * screenColumns + column;
    uint64_t picture = 0;
    if (!cellPicture(position, picture)) return -1;
    // The cursor picture is a blank cell over its bar: read what it covers.
    if (picture == 0 && position == textDisplay.position && barLit(position))
        picture = packCell(textDisplay.savedCell);
    return glyphOfPicture(picture);
}

int screenCodeAt(int row, int column) { return glyphToCode(screenGlyphAt(row, column)); }

const char* codeTextUtf8(int code) {
    if (code >= 32 && code < 96) return asciiText[code - 32];
    if (code >= 96 && code < 128) return graphicText[code - 96];
    if (code >= 160 && code < 192) return graphicText[code - 160];
    if (code >= 192 && code < 224) return lowerText[code - 192];
    if (code < 0) return unmatchedText;
    return " ";
}

std::string screenLineUtf8(int row) {
    std::string line;
    if (row < 0 || row >= screenRows) return line;
    for (int column = 0; column < screenColumns; ++column) line += codeTextUtf8(screenCodeAt(row, column));
    return line;
}

std::vector<std::string> screenTextUtf8() {
    std::vector<std::string> lines;
    for (int row = 0; row < screenRows; ++row) lines.push_back(screenLineUtf8(row));
    return lines;
}
