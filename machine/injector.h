// Keyboard text injection: types a text file or the clipboard into the
// machine as if it were keyed in.
//
// The injector bypasses the host keyboard, the key map and the key queue.
// The BASIC ROM waits for every key in a loop at `firmwareKeyWait` (TST
// $8007 / BPL) and reads the key at `firmwareKeyRead` (LDAA $8006); the
// feeder runs the processor until it sits in that loop, latches the next
// character (machine/keys.h's `latchKey`) and moves PC to `firmwareKeyRead`,
// one character after another.
//
// Driving it:
//   - `loadFileText(path)` or `loadClipboardText(reader)` replaces the
//     text, then the caller sets `injector.state = injectorPending`.
//   - While the state is pending, the 78 ms timer calls `injectorFeed()`
//     ten times per tick and does nothing else in that tick.
//   - `injectorStop()` drops the text at once (the dialog closing).
//   - `resetInjector()` puts the program-start state back (tests).
//
// What is typed, byte by byte:
//   - "a"-"z", "`", "{", "|", "}", "~" (96-126) become the display's lower
//     case codes 192-222; every other byte from 32 up, 127-255 included,
//     is typed unchanged (the text is single-byte, code page 1252).
//   - CR (13) is typed and ends the feeder call's batch. A line feed right
//     after a CR is dropped, so CR LF types one CR; a line feed on its own
//     (the host's line end) is typed as a CR.
//   - Every other control byte (1-9, 11, 12, 14-31: tabs among them) is
//     dropped. A 0 byte in a file is typed as a space; clipboard text ends
//     at its first 0 byte. A UTF-8 byte order mark (EF BB BF) opening a
//     file is not typed.
//
// The wait for the key loop is bounded: after `injectorWaitBound`
// instructions in one call the feeder presents the screen and returns
// with the state still pending and the character not yet typed, so a
// program that never asks for a key delays the typing but never hangs the
// program. The run loop's bookkeeping (cycles, blink, interrupt) does not
// run during the wait; an undefined opcode is stepped over like any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "firmware/firmware_entries.h"

enum InjectorState : int { injectorIdle = 0, injectorPending = 1, injectorFeeding = 2 };

// Outcome of loading a text. Only `textLoaded` leaves a text to type.
enum TextLoad : int {
    textLoaded = 0,
    textNone = 1,        // empty file or clipboard without text
    textUnreadable = 2,  // missing or unreadable file, not a regular file, clipboard not opened
    textTooLarge = 3,    // over `maxInjectorText`, or no memory for it
};

constexpr int injectorWaitBound = 200000;    // instructions per feeder call
constexpr std::size_t maxInjectorText = std::size_t(64) << 20;  // hours of typing

struct KeyboardInjector {
    std::unique_ptr<uint8_t[]> text;  // `length` bytes, then a 0; null: no text
    std::size_t length = 0;
    std::size_t readIndex = 0;  // next character of the text
    int charsPerCall = 40;      // 1 or 40: characters typed by one feeder call at most
    InjectorState state = injectorIdle;
    std::string filePath;       // the dialog's text file; empty at start
};

extern KeyboardInjector injector;

// Fills `text` with the clipboard's text (empty when it holds none);
// false when the clipboard cannot be opened.
using ClipboardReader = bool (*)(std::string& text);

// Replaces the text by the clipboard's, up to its first 0 byte. On
// `textUnreadable` the caller shows the clipboard error box.
TextLoad loadClipboardText(ClipboardReader read);

// Replaces the text by the whole content of a regular file; failures
// leave no text and are for the caller to report or not.
TextLoad loadFileText(const std::string& path);

// One feeder call: types up to `charsPerCall` characters, a CR ending
// the batch early, then presents the screen. At the end of the text it
// drops the text and goes idle without presenting.
void injectorFeed();

// The key code typed for a text byte: 96-126 become the display's lower
// case codes 192-222, every other byte stays as it is.
inline uint8_t injectedKeyCode(uint8_t c) { return c >= 96 && c <= 126 ? uint8_t(c + 96) : c; }

// Drops the text and goes idle.
void injectorStop();

// Program start: no text, idle, 40 characters per call, no file path.
void resetInjector();
