// BASIC programs in the real machine: typed with the text injection as a
// user's listing would be, run with RUN, the screen read back. Programs
// and the screens they must leave live in tests/firmware/basic/: NAME.bas
// and NAME.screen (the whole screen after RUN, trailing empty rows left
// out; the screen is cleared before RUN, so it starts "OK", "RUN").
#pragma once

#include <string>
#include <vector>

#include "firmware_machine.h"

using Lines = std::vector<std::string>;

struct BasicMachine : FirmwareMachine {
    // 14K BASIC (or the 8K one, basicOption 0), 32K (or 16K) of RAM, the
    // tape in the temp folder when `tape` is set.
    void start(int ramOption = 1, bool tape = false, int basicOption = 1);

    // Lines typed through the injector, each ended by RETURN; the machine
    // may run for up to `cycles` after each before waiting for a key (0:
    // it is left running).
    static void type(const std::string& text, long cycles = 400'000'000);

    // Keys latched one at a time while the firmware waits for one (the
    // --keys escapes: \r RETURN, \e Escape), with the same budget.
    static void keys(const std::string& keys, long cycles = 400'000'000);

    // A key (Escape unless told) pressed while a program runs, after
    // `cycles`; back at the key wait afterwards.
    static void escapeAfter(long cycles, uint8_t code = 27);

    // The program typed, the screen cleared, RUN and then `keys` typed:
    // the screen it leaves.
    Lines run(const std::string& program, const std::string& keys = "");

    // The screen, trailing empty rows left out.
    static Lines shown();

    // The last `count` rows shown (empty rows at the end left out).
    static Lines tail(size_t count);

    // tests/firmware/basic/NAME: a program's text (its lines ended by CR for
    // typing) and an expected screen.
    static std::string program(const std::string& name);
    static Lines expected(const std::string& name);

    // The printer's file and the tape image, as text or bytes.
    std::string printed() const;
    std::string tapePath() const;
};
