// The character generator: its fixed rows, its format, and pictures that
// read back unambiguously and join up across cells.
#include <gtest/gtest.h>

#include "assets/character_generator.h"

namespace {

bool dot(int glyph, int row, int column) { return characterGenerator[glyph][row] >> column & 1; }

TEST(CharacterGenerator, FixedRows) {
    struct Case {
        int glyph;
        Glyph rows;
    };
    const Case cases[] = {
        {1, {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00}},
        {65, {0x00, 0x00, 0x0E, 0x10, 0x1E, 0x11, 0x1E, 0x00}},
        {125, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {127, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x00}},
        {64, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x00}},
        {32, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(characterGenerator[c.glyph], c.rows) << "glyph " << c.glyph;
}

TEST(CharacterGenerator, LettersKeepToFiveDotsAndSevenRows) {
    for (int glyph = 0; glyph < glyphFirstGraphic; ++glyph) {
        for (int row = 0; row < 7; ++row) EXPECT_EQ(characterGenerator[glyph][row] & 0xE0, 0) << glyph;
        EXPECT_EQ(characterGenerator[glyph][7], 0) << glyph;
    }
}

// The screen is read back by matching pictures, so no two glyphs may look
// alike, save the blank graphic (a space) and the two 5 x 7 blocks.
TEST(CharacterGenerator, EveryPictureIsItsOwn) {
    for (int a = 0; a < glyphCount; ++a)
        for (int b = a + 1; b < glyphCount; ++b) {
            bool shared = (a == 32 && b == 96) || (a == 64 && b == 127);
            EXPECT_EQ(characterGenerator[a] == characterGenerator[b], shared) << a << " and " << b;
        }
}

TEST(CharacterGenerator, QuadrantBlocksFollowTheirMask) {
    for (int mask = 0; mask < 15; ++mask) {
        int glyph = glyphFirstGraphic + mask;
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                int quadrant = (row < 4 ? 0 : 2) + (column < 4 ? 0 : 1);
                ASSERT_EQ(dot(glyph, row, column), bool(mask >> quadrant & 1)) << glyph;
            }
    }
}

// A line reaches the edge of its cell exactly where its neighbour's line
// starts: horizontal strokes on row 3, vertical ones on columns 3 and 4.
TEST(CharacterGenerator, LinesMeetAtTheCellEdges) {
    struct Arms {
        int glyph;
        bool left, right, up, down;
    };
    const Arms cases[] = {
        {112, 1, 1, 0, 0}, {113, 0, 0, 1, 1}, {114, 0, 1, 0, 1}, {115, 1, 0, 0, 1},
        {116, 0, 1, 1, 0}, {117, 1, 0, 1, 0}, {118, 0, 1, 1, 1}, {119, 1, 0, 1, 1},
        {120, 1, 1, 0, 1}, {121, 1, 1, 1, 0}, {122, 1, 1, 1, 1},
    };
    for (const Arms& a : cases) {
        EXPECT_EQ(dot(a.glyph, 3, 0), a.left) << a.glyph;
        EXPECT_EQ(dot(a.glyph, 3, 7), a.right) << a.glyph;
        EXPECT_EQ(dot(a.glyph, 0, 3) && dot(a.glyph, 0, 4), a.up) << a.glyph;
        EXPECT_EQ(dot(a.glyph, 7, 3) && dot(a.glyph, 7, 4), a.down) << a.glyph;
        for (int row : {2, 4})
            for (int column : {0, 7}) EXPECT_FALSE(dot(a.glyph, row, column)) << a.glyph << ": a thick stroke";
        for (int column : {2, 5}) {
            EXPECT_FALSE(dot(a.glyph, 0, column)) << a.glyph;
            EXPECT_FALSE(dot(a.glyph, 7, column)) << a.glyph;
        }
    }
    // Diagonals run corner to corner; the checker keeps its phase from one
    // cell to the next.
    EXPECT_TRUE(dot(123, 7, 0) && dot(123, 0, 7) && !dot(123, 0, 0) && !dot(123, 7, 7));
    EXPECT_TRUE(dot(124, 0, 0) && dot(124, 7, 7) && !dot(124, 7, 0) && !dot(124, 0, 7));
    for (int row = 0; row < 8; ++row) {
        EXPECT_NE(dot(glyphChecker, row, 7), dot(glyphChecker, row, 0));
        if (row > 0) {
            EXPECT_NE(dot(glyphChecker, row, 0), dot(glyphChecker, row - 1, 0));
        }
    }
}

}  // namespace
