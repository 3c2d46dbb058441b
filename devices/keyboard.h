// The Proteus III keyboard: which code each host key gives.
//
// `keyMap` gives, for 50 host keys (PC virtual-key numbers, laid out for a
// French AZERTY keyboard), the Proteus code under each of five modifier
// columns; the right Control key plays the machine's "HERE IS" key. The
// codes reach the machine through its key path (machine/keys.h).
//
// Driving it:
//   - `buildKeyLookup()` at every cold start (machine/io_page.h's
//     `configureMemory`) fills `keyLookup` from `keyMap`.
//   - For every key-down the window does not keep for itself,
//     `keyCode(virtualKey, modifierIndex(shift, rightControl, leftControl))`
//     gives the code. The platform layer translates its own key numbers to
//     the `vk...` constants below first.
//   - `resetKeyboard()` puts the program-start state back (an empty lookup).
#pragma once

#include <array>
#include <cstdint>

// Host virtual-key numbers of the keys in the map.
enum : int {
    vkBack = 0x08,
    vkReturn = 0x0D,
    vkEscape = 0x1B,
    vkSpace = 0x20,
    vkLeft = 0x25,
    vkUp = 0x26,
    vkRight = 0x27,
    vkDown = 0x28,
    vk0 = 0x30,  // "0" to "9" are vk0 + digit
    vkA = 0x41,  // "A" to "Z" are vkA + letter index
    vkOemPlus = 0xBB,
    vkOemComma = 0xBC,
    vkOemPeriod = 0xBE,
    vkOem2 = 0xBF,
    vkOem5 = 0xDC,
    vkOem102 = 0xE2,
};

// Keys the main window keeps for its own commands; they never reach keyDown.
enum : int {
    vkPause = 0x13,
    vkPageUp = 0x21,
    vkPageDown = 0x22,
    vkInsert = 0x2D,  // with Shift: Paste; with Control: Copy screen text
    vkF5 = 0x74,  // quick save of the machine's state
    vkF8 = 0x77,  // quick load
    vkF9 = 0x78,
    vkF11 = 0x7A,  // turbo on and off
    vkF12 = 0x7B,
    vkScrollLock = 0x91,
};

constexpr int keyMapRows = 50;
constexpr int keyColumns = 5;  // plain, Shift, RCtrl, Shift+RCtrl, LCtrl

// One row: the virtual key, then the code of each column (0: no code).
using KeyMapRow = std::array<int32_t, 1 + keyColumns>;
extern const std::array<KeyMapRow, keyMapRows> keyMap;

// Code by virtual key (0..255) and column; 0 where the map has nothing.
using KeyLookup = std::array<std::array<int32_t, keyColumns>, 256>;
extern KeyLookup keyLookup;

// Clears every cell, then copies each map row into its virtual key's row.
void buildKeyLookup();

// Shift adds 1, right Control 2, left Control 4: 0..7.
int modifierIndex(bool shift, bool rightControl, bool leftControl);

// The code of `virtualKey` (low 8 bits) under `modifier`; 0 for a key or
// modifier without a code. Modifiers 5-7 (left Control with Shift or right
// Control) use the left-Control column.
int keyCode(int virtualKey, int modifier);

// Program start: the lookup empty until the next buildKeyLookup().
void resetKeyboard();
