// Reading the screen back as text, from the frame buffer's pixels.
//
// Each of the 16 x 64 cells is matched dot for dot against the 128 glyphs
// of the character generator (background pixels are dark dots, foreground
// pixels lit ones; any other colour matches nothing). The cell under a
// drawn cursor (blank, with its bar lit) reads as the character the cursor
// covers, so the text does not depend on the blink phase.
//
// A glyph reads as the code that shows it: 32-95 as themselves, glyphs
// 64-95 as the lower-case codes 192-223, graphics as 96-127 (codes 160-191
// show the same pictures). Two pictures are shared: the blank graphic
// reads as the space, and the 5 x 7 block of code 127 as code 192.
//
// As UTF-8: codes 32-95 are ASCII; 192-222 are "`", a-z, "{", "|", "}",
// "~" and 223 is a house; the graphics are Unicode block and line
// characters; codes without a glyph are spaces, and a cell that matches
// nothing is U+FFFD. Every line is 64 characters.
#pragma once

#include <string>
#include <vector>

// The glyph shown at a cell, or -1 (no match, or no such cell).
int screenGlyphAt(int row, int column);

// The code shown at a cell (32 for a blank one), or -1 as above.
int screenCodeAt(int row, int column);

// One row as UTF-8 (empty for a row outside 0..15), and all 16.
std::string screenLineUtf8(int row);
std::vector<std::string> screenTextUtf8();

// The UTF-8 text of a code as a cell showing it reads; -1 gives U+FFFD.
const char* codeTextUtf8(int code);
