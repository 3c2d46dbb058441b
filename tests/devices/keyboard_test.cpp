// The key map: the code each host key gives under each modifier.
#include <gtest/gtest.h>

#include "devices/keyboard.h"

namespace {

// Each test starts from a reset keyboard with a freshly built lookup table. Codes are then read
// either through keyCode, which takes a key and a modifier index, or straight from keyLookup,
// where a row is a key and a column is a modifier. Hand-picked cases cover the exceptions and the
// input that is not in the map, a formula covers the 26 letters, and a count of the filled rows
// covers the rest.
struct KeyboardTest : ::testing::Test {
    void SetUp() override {
        resetKeyboard();
        buildKeyLookup();
    }
    void TearDown() override { resetKeyboard(); }
};

constexpr int none = -1;  // the key latches nothing

struct KeyCase {
    const char* what;
    int virtualKey;
    // A sum of 1 for Shift, 2 for right Control and 4 for left Control, so 3 is Shift with right
    // Control.
    int modifier;
    int code;
};

// For a letter, right Control adds 128 and left Control takes 64 away: A is 65, 193 and 1.
const KeyCase keyCases[] = {
    {"A", vkA, 0, 65},
    {"RCtrl+A", vkA, 2, 193},
    {"LCtrl+A", vkA, 4, 1},
    {"Shift+A", vkA, 1, none},
    {"Shift+RCtrl+A", vkA, 3, none},
    {"LCtrl+H", vkA + 7, 4, 8},
    {"LCtrl+Z", vkA + 25, 4, 26},
    {"RCtrl+Z", vkA + 25, 2, 218},
    {"Shift+K", vkA + 10, 1, 91},
    {"Shift+RCtrl+K", vkA + 10, 3, 219},
    {"Shift+O", vkA + 14, 1, 95},
    {"Shift+RCtrl+O", vkA + 14, 3, 223},
    {"Shift+P", vkA + 15, 1, 64},
    {"Shift+RCtrl+P", vkA + 15, 3, none},
    {"0", vk0, 0, 48},
    {"Shift+0", vk0, 1, none},
    {"Shift+RCtrl+0", vk0, 3, 176},
    {"Shift+9", vk0 + 9, 1, 41},
    {"LCtrl+1", vk0 + 1, 4, none},
    {"space", vkSpace, 0, 32},
    {"Shift+space", vkSpace, 1, none},
    {"Shift+RCtrl+space", vkSpace, 3, 192},
    {"=", vkOemPlus, 0, 61},
    {"Shift+RCtrl+=", vkOemPlus, 3, 161},
    {"Shift+,", vkOemComma, 1, 63},
    {";", vkOemPeriod, 0, 59},
    {"Shift+;", vkOemPeriod, 1, 46},
    {"RCtrl+:", vkOem2, 2, 186},
    {"Shift+*", vkOem5, 1, 45},
    {"Shift+RCtrl+*", vkOem5, 3, none},
    {"Shift+<", vkOem102, 1, 62},
    {"RCtrl+<", vkOem102, 2, 172},
    // Left Control held with the others uses the left-Control column.
    {"LCtrl+Shift+A", vkA, 5, 1},
    {"LCtrl+RCtrl+A", vkA, 6, 1},
    {"LCtrl+Shift+RCtrl+M", vkA + 12, 7, 13},
    {"LCtrl+Shift+1", vk0 + 1, 5, none},
    // Only the low 8 bits of the key count.
    {"A with high bits", 0x7F00 | vkA, 0, 65},
    {"F1, not in the map", 0x70, 0, none},
    {"the window's F12", vkF12, 0, none},
    {"modifier 8", vkA, 8, none},
    {"modifier -1", vkA, -1, none},
};

TEST_F(KeyboardTest, EachKeyGivesItsCodeUnderItsModifier) {
    // The lookup holds 0 where a key latches nothing, so none is turned into 0 before the
    // comparison.
    for (const KeyCase& c : keyCases) EXPECT_EQ(keyCode(c.virtualKey, c.modifier), c.code == none ? 0 : c.code) << c.what;
}

TEST_F(KeyboardTest, EditingKeysGiveTheirCodeUnderEveryModifier) {
    // Pairs of key and code; the left arrow and Backspace share code 8.
    const int keys[][2] = {{vkLeft, 8}, {vkUp, 11}, {vkRight, 9}, {vkDown, 10},
                           {vkEscape, 27}, {vkBack, 8}, {vkReturn, 13}};
    for (const auto& key : keys)
        for (int modifier = 0; modifier < 8; ++modifier) {
            SCOPED_TRACE(testing::Message() << "key " << key[0] << " modifier " << modifier);
            EXPECT_EQ(keyCode(key[0], modifier), key[1]);
        }
}

// The letter rows follow a rule; checking it catches a slip in the table.
TEST_F(KeyboardTest, LetterRowsFollowTheirRule) {
    // The empty rows are filled with zeros: A to J give no code with Shift, alone or with right
    // Control.
    const int shifted[26][2] = {
        {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
        {91, 219}, {92, 220}, {93, 221}, {94, 222}, {95, 223}, {64, 0},  // K to P
    };
    for (int k = 0; k < 26; ++k) {
        SCOPED_TRACE(char('A' + k));
        // Letters have consecutive virtual keys, so K is row vkA + 10.
        const auto& row = keyLookup[vkA + k];
        EXPECT_EQ(row[0], 65 + k);
        EXPECT_EQ(row[1], shifted[k][0]);
        EXPECT_EQ(row[2], 193 + k);
        EXPECT_EQ(row[3], shifted[k][1]);
        EXPECT_EQ(row[4], k + 1);
    }
}

TEST_F(KeyboardTest, BuildClearsTheLookupAndFillsFiftyKeys) {
    // A stale code in a row that belongs to no key: only a build that clears the table first
    // removes it.
    keyLookup[0x70][0] = 99;
    buildKeyLookup();
    int keysWithCodes = 0;
    for (const auto& row : keyLookup)
        for (int32_t cell : row)
            if (cell != 0) {
                // Counts the key once and leaves its row, however many modifiers give it a code.
                ++keysWithCodes;
                break;
            }
    EXPECT_EQ(keysWithCodes, keyMapRows);  // no virtual key twice, none lost
    EXPECT_EQ(keyLookup[0x70][0], 0);
}

TEST_F(KeyboardTest, ModifierIndexAddsShiftRightAndLeftControl) {
    // Index 5 passes Shift and left Control as held and must come back as 1 + 4.
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(modifierIndex(index & 1, index & 2, index & 4), index);
}

}  // namespace
