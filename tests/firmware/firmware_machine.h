// The machine with our firmware, headless: started by the runner's own
// code (built-in ROMs, devices connected, cold start, run until the
// firmware waits for a key), then driven as a user would drive it. A key
// is latched only while the firmware waits for one, since every character
// shown clears the latch; text can also go through the injector.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files/temp_folder.h"

// Registers after a routine called with `callRoutine`.
struct CallResult {
    bool returned = false;  // false: still running after the budget
    uint8_t A = 0, B = 0, CC = 0;
    uint16_t X = 0;
    bool carry() const { return CC & 0x01; }
};

struct FirmwareMachine : ::testing::Test {
    TempFolder temp;

    // Cold start in a configuration (basicOption 1: 14K, 0: 8K; ramOption
    // 1: 32K, 0: 16K), with a writable tape file when one is named.
    void boot(int basicOption = 1, int ramOption = 1, const std::string& tapeFile = "");

    // Runs until the firmware waits for a key and none is latched; false
    // when that does not happen within `cycles`.
    static bool runUntilWaiting(int64_t cycles = 20000000);

    // Keys latched one at a time, each once the firmware waits; the text
    // has the runner's --keys escapes (\r RETURN, \e Escape, \b Backspace,
    // \xHH any code).
    static void pressKeys(const std::string& keys);

    // Text typed through the injector (lines end with "\r").
    static void typeText(const std::string& text);

    // The screen read back from the frame buffer, trailing spaces dropped.
    static std::vector<std::string> screen();

    // The cursor cell ($00FC-$00FD).
    static int cursor();

    // A label's address in an image's symbol table ("basic14k", "basic8k",
    // "monitor"); the test fails when it is missing.
    static uint16_t symbol(const std::string& image, const std::string& name);
    // Whether the image's symbol table has that label.
    static bool hasSymbol(const std::string& image, const std::string& name);

    // Calls a routine from where the firmware waits (registers as given),
    // back at its RTS; the machine then waits as before.
    static CallResult callRoutine(uint16_t address, uint8_t A = 0, uint8_t B = 0, uint16_t X = 0,
                                  long budget = 20000000);

    static uint8_t peek(int address);
    static uint16_t peekWord(int address);
    static void poke(int address, const std::vector<uint8_t>& bytes);
};
