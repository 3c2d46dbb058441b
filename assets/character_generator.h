// The character generator: the 128 glyphs of the Proteus III screen.
//
// `characterGenerator[g][r]` is dot row r (0 at the top) of glyph g; bit b
// of that byte is dot column b, bit 0 the leftmost dot. Letters, digits
// and signs (glyphs 0-95) are 5 dots wide (bits 0-4) in rows 0-6 with
// row 7 empty; the graphics (96-127) use all 8 columns and all 8 rows, so
// that lines and blocks meet the neighbouring cell of the same row.
//
//   0-31    @ A-Z [ \ ] ^ _
//   32-63   space to ?, as in ASCII
//   64      a solid 5 x 7 block
//   65-90   a-z
//   91-95   { | } ~ and a house (the picture of code 127 in ASCII order)
//   96-110  the quadrant blocks: glyph 96 + mask, mask bits 1 top left,
//           2 top right, 4 bottom left, 8 bottom right (96 is blank)
//   111     a checker (every other dot)
//   112-122 box drawing: - | four corners, four tees, a cross
//   123-124 the two diagonals / and \, 126 both crossed
//   125     the full block (seven rows of 8 dots, the last row empty)
//   127     the solid 5 x 7 block again
//
// Glyph 96 looks like the space and glyph 127 like glyph 64; every other
// glyph has a picture of its own.
#pragma once

#include <array>
#include <cstdint>

constexpr int glyphCount = 128;
constexpr int glyphRows = 8;

using Glyph = std::array<uint8_t, glyphRows>;
using CharacterGenerator = std::array<Glyph, glyphCount>;

extern const CharacterGenerator characterGenerator;

// First glyphs of the groups above.
constexpr int glyphSolidBlock = 64;
constexpr int glyphFirstGraphic = 96;
constexpr int glyphChecker = 111;
constexpr int glyphFullBlock = 125;
