#include "shell/host_keys.h"

#include <string_view>

#include "devices/keyboard.h"

HostKeyboard hostKeyboard;

namespace {

struct PositionRow {
    int scanCode;
    int virtualKey;
};

// The main block of an ISO keyboard: what the AZERTY layout has at each
// position. Keys elsewhere (keypad, function keys) go by their meaning.
constexpr int vkOem1 = 0xBA, vkOem3 = 0xC0, vkOem4 = 0xDB, vkOem6 = 0xDD, vkOem7 = 0xDE, vkOem8 = 0xDF;
constexpr int vkShift = 0x10, vkControl = 0x11, vkTab = 0x09;

// clang-format off
constexpr PositionRow positions[] = {
    // Escape; the number row.
    {9, vkEscape}, {49, vkOem7}, {10, vk0 + 1}, {11, vk0 + 2}, {12, vk0 + 3}, {13, vk0 + 4}, {14, vk0 + 5},
    {15, vk0 + 6}, {16, vk0 + 7}, {17, vk0 + 8}, {18, vk0 + 9}, {19, vk0 + 0}, {20, vkOem4}, {21, vkOemPlus},
    {22, vkBack},
    // A Z E R T Y U I O P ^ $
    {23, vkTab}, {24, 'A'}, {25, 'Z'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
    {32, 'O'}, {33, 'P'}, {34, vkOem6}, {35, vkOem1}, {36, vkReturn},
    // Q S D F G H J K L M ù *
    {37, vkControl}, {38, 'Q'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {47, 'M'}, {48, vkOem3}, {51, vkOem5},
    // < W X C V B N , ; : !
    {50, vkShift}, {94, vkOem102}, {52, 'W'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'},
    {58, vkOemComma}, {59, vkOemPeriod}, {60, vkOem2}, {61, vkOem8}, {62, vkShift},
    // Space, right Control, arrows.
    {65, vkSpace}, {105, vkControl}, {111, vkUp}, {113, vkLeft}, {114, vkRight}, {116, vkDown},
};
// clang-format on

// Letters that tell AZERTY from the rest, by position.
struct LetterClue {
    int scanCode;
    char azerty;
};
constexpr LetterClue clues[] = {{24, 'a'}, {25, 'z'}, {38, 'q'}, {52, 'w'}};

MachineKey keyForCharacter(uint32_t character) {
    if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
    for (int column = 0; column < 2; ++column)
        for (const KeyMapRow& row : keyMap)
            if (uint32_t(row[1 + column]) == character) return {row[0], column};
    return {};
}

}  // namespace

int positionKey(int scanCode) {
    for (const PositionRow& row : positions)
        if (row.scanCode == scanCode) return row.virtualKey;
    return 0;
}

MachineKey translateHostKey(const HostKey& key, HostLayout layout) {
    int modifier = modifierIndex(key.shift, key.rightControl, key.leftControl);
    bool printable = key.character >= 32 && key.character <= 126;
    bool control = key.rightControl || key.leftControl;
    int positioned = positionKey(key.scanCode);
    // A key outside the main block (the keypad's + - * / .) has no AZERTY
    // position: it goes by what it types, as on any layout.
    bool byPosition = control || (layout == HostLayout::frenchAzerty && !key.altGr && positioned);
    if (byPosition || key.character < 32 || key.character == 127)
        return {positioned ? positioned : key.virtualKey, modifier};
    return printable ? keyForCharacter(key.character) : MachineKey{};  // "é", "€": not the machine's
}

LayoutEvidence layoutEvidence(int scanCode, uint32_t character) {
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    if (character < 'a' || character > 'z') return LayoutEvidence::unknown;
    for (const LetterClue& clue : clues)
        if (clue.scanCode == scanCode)
            return character == uint32_t(clue.azerty) ? LayoutEvidence::frenchAzerty : LayoutEvidence::other;
    return LayoutEvidence::unknown;
}

HostLayout layoutForLocale(const char* locale) {
    std::string_view name(locale ? locale : "");
    if (name.size() < 5 || name.substr(0, 2) != "fr" || (name[2] != '_' && name[2] != '-')) return HostLayout::other;
    for (const char* territory : {"FR", "BE", "LU", "MC"})
        if (name.substr(3, 2) == territory) return HostLayout::frenchAzerty;
    return HostLayout::other;
}

MachineKey hostKeyDown(const HostKey& key) {
    if (!key.rightControl && !key.leftControl) {
        LayoutEvidence evidence = layoutEvidence(key.scanCode, key.character);
        if (evidence != LayoutEvidence::unknown) {
            hostKeyboard.layout =
                evidence == LayoutEvidence::frenchAzerty ? HostLayout::frenchAzerty : HostLayout::other;
            hostKeyboard.settled = true;
        }
    }
    return translateHostKey(key, hostKeyboard.layout);
}
