// BASIC programs in the real machine: typed with the text injection as a
// user's listing would be, run with RUN, the screen read back. Programs
// and the screens they must leave live in tests/firmware/basic/: NAME.bas
// and NAME.screen (the whole screen after RUN, trailing empty rows left
// out; the screen is cleared before RUN, so it starts "OK", "RUN").
#pragma once

#include <gtest/gtest.h>

#include <ostream>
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

    // tests/firmware/basic/NAME.bas dropped on the window: the file typed
    // whole by the injector, `charsPerCall` characters a feeder call at
    // most (1 or 40, as the keyboard simulation chooses).
    static void drop(const std::string& name, int charsPerCall);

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

// A configuration a BASIC test runs on: the BASIC (1: 14K, 0: 8K) and the
// RAM (1: 32K, 0: 16K); `name` names the test's instance.
struct BasicConfiguration {
    const char* name;
    int basicOption;
    int ramOption;
};

// How googletest shows a configuration (in place of its bytes).
inline void PrintTo(const BasicConfiguration& c, std::ostream* out) { *out << c.name; }

// The tests of the language both BASICs share run on each of these.
inline constexpr BasicConfiguration everyConfiguration[] = {
    {"Basic14K", 1, 1}, {"Basic8K32K", 0, 1}, {"Basic8K16K", 0, 0}};
// Tests written for the small memory (collections, running out of room).
inline constexpr BasicConfiguration everyBasicAt16K[] = {{"Basic14K16K", 1, 0}, {"Basic8K16K", 0, 0}};
// Tests that choose the memory sizes themselves (startAt).
inline constexpr BasicConfiguration everyBasic[] = {{"Basic14K", 1, 1}, {"Basic8K", 0, 1}};

std::string configurationName(const ::testing::TestParamInfo<BasicConfiguration>& info);

// A 14K message as the 8K BASIC prints it: an error's words become its two
// letters and " ERROR" ("NEXT WITHOUT FOR IN 20" is "NF ERROR IN 20");
// anything else is left as it is.
std::string in8K(const std::string& message);

// A BASIC test on the configuration it is instantiated with.
struct BasicTest : BasicMachine, ::testing::WithParamInterface<BasicConfiguration> {
    bool is14K() const { return GetParam().basicOption == 1; }
    bool at32K() const { return GetParam().ramOption == 1; }
    // The image whose symbols are the running BASIC's.
    const char* image() const { return is14K() ? "basic14k" : "basic8k"; }

    // The configuration started (at another memory size with startAt).
    void start(bool tape = false) { startAt(GetParam().ramOption, tape); }
    void startAt(int ramOption, bool tape = false) { BasicMachine::start(ramOption, tape, GetParam().basicOption); }

    // A 14K message as this configuration prints it.
    std::string error(const std::string& in14K) const { return is14K() ? in14K : in8K(in14K); }
};
