// From a key of the host's keyboard to a key of the machine's map.
//
// The key map (devices/keyboard.h) is laid out for a French AZERTY
// keyboard by key position. On that layout every key goes by its position,
// exactly as the map says (the number row gives digits unshifted), except
// a character typed with AltGr ("@", "#", "[" on AZERTY) and one typed by
// a key outside the main block (the keypad's "+"), which go by the
// character as below: the position means another key, or none. On any
// other layout a key that types a printable character gives the machine's
// code of that character, where the map has one (":" typed on a US
// keyboard gives 58); letters give capitals, as the machine's own keyboard
// does unshifted. Combinations with right or left Control go by position
// as on AZERTY, as do keys that type nothing (arrows, Return, Escape...).
//
// Positions are XKB key codes (the Linux evdev code + 8), as the platform
// reports them; `positionKey` turns one into the virtual key that the
// AZERTY layout has there. The layout is guessed at start from the host's
// locale and then settled by the first letter typed at a known position.
#pragma once

#include <cstdint>

enum class HostLayout { frenchAzerty, other };

struct HostKey {
    int virtualKey = 0;      // the key by its meaning on the host layout (0 unknown)
    int scanCode = 0;        // XKB key code of its position (0 unknown)
    uint32_t character = 0;  // what it types (Unicode), 0 for nothing
    bool shift = false;
    bool rightControl = false;
    bool leftControl = false;
    bool altGr = false;  // typed with AltGr (the third level of the key)
};

struct MachineKey {
    int virtualKey = 0;  // 0: a key without a code (it changes nothing)
    int modifier = 0;
};

// The AZERTY virtual key at an XKB position, or 0.
int positionKey(int scanCode);

MachineKey translateHostKey(const HostKey& key, HostLayout layout);

// What a letter typed at a known position says of the layout; `unknown`
// for any other key.
enum class LayoutEvidence { unknown, frenchAzerty, other };
LayoutEvidence layoutEvidence(int scanCode, uint32_t character);

// The layout in use, and the guess and evidence that set it.
struct HostKeyboard {
    HostLayout layout = HostLayout::other;
    bool settled = false;  // a letter at a known position has been seen
};

extern HostKeyboard hostKeyboard;

// The guess from the host's locale ("fr_FR", "fr-BE"...): AZERTY for the
// French of France, Belgium, Luxembourg and Monaco.
HostLayout layoutForLocale(const char* locale);

// Learns from the key, then translates it with the layout in use.
MachineKey hostKeyDown(const HostKey& key);
