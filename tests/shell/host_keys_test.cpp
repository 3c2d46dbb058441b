#include "core/machine.h"
#include "devices/keyboard.h"
#include "shell/host_keys.h"

#include <gtest/gtest.h>

namespace {

// XKB positions: the QWERTY names of the keys.
constexpr int keyQ = 24, keyA = 38, keyW = 25, keyZ = 52, keySemicolon = 47, keyOne = 10, keyM = 58;
constexpr int keyBracketLeft = 34, keyReturn = 36, keyPeriod = 60;

HostKey typed(int scanCode, uint32_t character, int virtualKey = 0) {
    HostKey key;
    key.scanCode = scanCode;
    key.character = character;
    key.virtualKey = virtualKey;
    return key;
}

}  // namespace

TEST(HostKeys, OnAzertyEveryKeyGoesByItsPosition) {
    struct Case {
        HostKey key;
        int virtualKey;
        int modifier;
    };
    HostKey shiftedOne = typed(keyOne, '1');
    shiftedOne.shift = true;
    HostKey rightControlQ = typed(keyA, 0x11);
    rightControlQ.rightControl = true;
    const Case cases[] = {
        {typed(keyQ, 'a'), vkA, 0},        // the A key
        {typed(keyOne, '&'), vk0 + 1, 0},  // digits unshifted, as the map says
        {shiftedOne, vk0 + 1, 1},         {typed(keyM, ','), vkOemComma, 0}, {typed(keyPeriod, ':'), vkOem2, 0},
        {rightControlQ, 'Q', 2},          {typed(0, 0, 0x70), 0x70, 0},  // F1, no position known
        {typed(86, '+'), vkOemPlus, 1},  // the keypad's + goes by what it types
        {typed(82, '-'), vkOem5, 1},      {typed(87, '1', vk0 + 1), vk0 + 1, 0},
    };
    for (const Case& c : cases) {
        MachineKey key = translateHostKey(c.key, HostLayout::frenchAzerty);
        EXPECT_EQ(key.virtualKey, c.virtualKey) << c.key.scanCode;
        EXPECT_EQ(key.modifier, c.modifier) << c.key.scanCode;
    }
}

TEST(HostKeys, OnAzertyAltGrGoesByTheCharacterTyped) {
    buildKeyLookup();
    struct Case {
        int scanCode;
        uint32_t character;
        int code;  // what the latch receives
    };
    const Case cases[] = {
        {19, '@', 64},  // AltGr + à, not the machine's 0
        {12, '#', 35},  {14, '[', 91}, {17, '\\', 92},
        {25, '<', 60},  // where some layouts put a second "<"
        {13, '{', 0},   // no such character on the machine: nothing, not the key's own
        {26, 0x20AC, 0},  // AltGr + E, the euro sign
    };
    for (const Case& c : cases) {
        HostKey key = typed(c.scanCode, c.character);
        key.altGr = true;
        MachineKey machineKey = translateHostKey(key, HostLayout::frenchAzerty);
        EXPECT_EQ(keyCode(machineKey.virtualKey, machineKey.modifier), c.code) << char(c.character);
    }
}

TEST(HostKeys, OtherLayoutsGoByTheCharacterTypedAndControlByPosition) {
    buildKeyLookup();
    struct Case {
        HostKey key;
        int code;  // what the latch receives
    };
    HostKey colon = typed(keySemicolon, ':');
    colon.shift = true;
    HostKey capital = typed(keyA, 'A');
    capital.shift = true;
    HostKey rightControlQ = typed(keyQ, 0x11, 'Q');
    rightControlQ.rightControl = true;
    HostKey leftControlShiftM = typed(keyM, 0x0D, 'M');
    leftControlShiftM.leftControl = leftControlShiftM.shift = true;
    const Case cases[] = {
        {colon, 58},
        {typed(keySemicolon, ';'), 59},
        {typed(keyA, 'a'), 65},  // capitals, as the machine types unshifted
        {capital, 65},
        {typed(keyBracketLeft, '['), 91},
        {typed(keyOne, '1'), 49},
        {typed(19, ')'), 41},
        {typed(11, '@'), 64},
        {typed(keyBracketLeft, '{'), 0},  // no such character on the machine
        {typed(keyOne, 0xE9), 0},         // nor "é", whatever its key
        {typed(0, 0, 0x25), 8},           // an arrow types nothing: by its meaning
        {typed(keyReturn, '\r', vkReturn), 13},
        {rightControlQ, 193},    // right Control + the AZERTY A position
        {leftControlShiftM, 0},  // left Control + the AZERTY "," position, no code
    };
    for (const Case& c : cases) {
        MachineKey key = translateHostKey(c.key, HostLayout::other);
        EXPECT_EQ(keyCode(key.virtualKey, key.modifier), c.code) << char(c.key.character);
    }
}

TEST(HostKeys, TheLayoutIsGuessedFromTheLocaleAndSettledByALetter) {
    EXPECT_EQ(layoutForLocale("fr_FR"), HostLayout::frenchAzerty);
    EXPECT_EQ(layoutForLocale("fr-BE"), HostLayout::frenchAzerty);
    // French alone is not enough; the region counts as well.
    EXPECT_EQ(layoutForLocale("fr_CA"), HostLayout::other);
    EXPECT_EQ(layoutForLocale("de_DE"), HostLayout::other);
    EXPECT_EQ(layoutForLocale(""), HostLayout::other);

    EXPECT_EQ(layoutEvidence(keyQ, 'a'), LayoutEvidence::frenchAzerty);
    EXPECT_EQ(layoutEvidence(keyQ, 'Q'), LayoutEvidence::other);
    EXPECT_EQ(layoutEvidence(keyZ, 'y'), LayoutEvidence::other);  // QWERTZ
    EXPECT_EQ(layoutEvidence(keyW, 'z'), LayoutEvidence::frenchAzerty);
    // The key is not a letter, so it settles nothing.
    EXPECT_EQ(layoutEvidence(keyOne, '&'), LayoutEvidence::unknown);

    // Starts from a wrong guess that is not settled yet.
    hostKeyboard = HostKeyboard{HostLayout::frenchAzerty, false};
    // The evidence is applied before the key is translated: under the AZERTY guess this position
    // would have given A.
    EXPECT_EQ(hostKeyDown(typed(keyQ, 'q')).virtualKey, 'Q');
    EXPECT_EQ(hostKeyboard.layout, HostLayout::other);
    EXPECT_TRUE(hostKeyboard.settled);
    EXPECT_EQ(hostKeyDown(typed(keyPeriod, '.')).virtualKey, vkOemPeriod);
    // A settled layout can still change. Both layouts give 'A' here, so only the check of the
    // layout shows the switch.
    EXPECT_EQ(hostKeyDown(typed(keyQ, 'a')).virtualKey, 'A');
    EXPECT_EQ(hostKeyboard.layout, HostLayout::frenchAzerty);
}
