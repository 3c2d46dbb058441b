/*
 * Turns a virtual key and its modifiers into a character code. `keyMap` is the table to edit;
 * buildKeyLookup spreads it into `keyLookup`, and keyCode reads only that copy. So buildKeyLookup
 * has to run before the first keyCode and again after resetKeyboard; until then every key gives 0.
 */
#include "devices/keyboard.h"

// clang-format off
const std::array<KeyMapRow, keyMapRows> keyMap = {{
//   key           plain shift rctrl s+rc lctrl
    {vk0 + 0,        48,   0,  176, 176,   0},
    {vk0 + 1,        49,  33,  177, 161,   0},
    {vk0 + 2,        50,  34,  178, 162,   0},
    {vk0 + 3,        51,  35,  179, 163,   0},
    {vk0 + 4,        52,  36,  180, 164,   0},
    {vk0 + 5,        53,  37,  181, 165,   0},
    {vk0 + 6,        54,  38,  182, 166,   0},
    {vk0 + 7,        55,  39,  183, 167,   0},
    {vk0 + 8,        56,  40,  184, 168,   0},
    {vk0 + 9,        57,  41,  185, 169,   0},
    {vkA + 0,        65,   0,  193,   0,   1},  // A
    {vkA + 1,        66,   0,  194,   0,   2},
    {vkA + 2,        67,   0,  195,   0,   3},
    {vkA + 3,        68,   0,  196,   0,   4},
    {vkA + 4,        69,   0,  197,   0,   5},
    {vkA + 5,        70,   0,  198,   0,   6},
    {vkA + 6,        71,   0,  199,   0,   7},
    {vkA + 7,        72,   0,  200,   0,   8},
    {vkA + 8,        73,   0,  201,   0,   9},
    {vkA + 9,        74,   0,  202,   0,  10},
    {vkA + 10,       75,  91,  203, 219,  11},  // K [
    {vkA + 11,       76,  92,  204, 220,  12},  // L backslash
    {vkA + 12,       77,  93,  205, 221,  13},  // M ]
    {vkA + 13,       78,  94,  206, 222,  14},  // N ^
    {vkA + 14,       79,  95,  207, 223,  15},  // O _
    {vkA + 15,       80,  64,  208,   0,  16},  // P @
    {vkA + 16,       81,   0,  209,   0,  17},
    {vkA + 17,       82,   0,  210,   0,  18},
    {vkA + 18,       83,   0,  211,   0,  19},
    {vkA + 19,       84,   0,  212,   0,  20},
    {vkA + 20,       85,   0,  213,   0,  21},
    {vkA + 21,       86,   0,  214,   0,  22},
    {vkA + 22,       87,   0,  215,   0,  23},
    {vkA + 23,       88,   0,  216,   0,  24},
    {vkA + 24,       89,   0,  217,   0,  25},
    {vkA + 25,       90,   0,  218,   0,  26},  // Z
    {vkSpace,        32,   0,  160, 192,   0},
    {vkOemPlus,      61,  43,  173, 161,   0},  // = +
    {vkOemComma,     44,  63,  175, 189,   0},  // , ?
    {vkOemPeriod,    59,  46,  174, 190,   0},  // ; .
    {vkOem2,         58,  47,  186, 170,   0},  // : /
    {vkOem5,         42,  45,  187,   0,   0},  // * -
    {vkOem102,       60,  62,  172, 188,   0},  // < >
    {vkLeft,          8,   8,    8,   8,   8},
    {vkUp,           11,  11,   11,  11,  11},
    {vkRight,         9,   9,    9,   9,   9},
    {vkDown,         10,  10,   10,  10,  10},
    {vkEscape,       27,  27,   27,  27,  27},
    {vkBack,          8,   8,    8,   8,   8},
    {vkReturn,       13,  13,   13,  13,  13},
}};
// clang-format on

KeyLookup keyLookup{};

void buildKeyLookup() {
    // Cleared first, so a key without a row gives 0. If two rows shared a low byte, the later one
    // would win.
    keyLookup = KeyLookup{};
    for (const KeyMapRow& row : keyMap)
        for (int column = 0; column < keyColumns; ++column) keyLookup[row[0] & 0xFF][column] = row[1 + column];
}

// One bit for each modifier: Shift with right Control gives 3, and left Control gives 4 to 7
// whatever else is held.
int modifierIndex(bool shift, bool rightControl, bool leftControl) {
    return (shift ? 1 : 0) + (rightControl ? 2 : 0) + (leftControl ? 4 : 0);
}

// Returns 0 where the map has no code. For the K key, modifier 3 reads column 3 and gives 219;
// left Control with Shift is 5, which falls back to column 4 and gives 11.
int keyCode(int virtualKey, int modifier) {
    if (modifier < 0 || modifier > 7) return 0;
    int column = modifier > 4 ? 4 : modifier;  // left Control wins over the others
    // The mask matches the one used to fill the table and keeps the index within 0 to 255; higher
    // bits of the key are ignored.
    return keyLookup[virtualKey & 0xFF][column];
}

// Empties the lookup without refilling it from `keyMap`.
void resetKeyboard() { keyLookup = KeyLookup{}; }
