// Values read by INPUT from the keyboard (a prompt, several variables,
// asking again on a bad number, an empty reply) and by READ from DATA (quoted and plain
// items, RESTORE to a line).
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicInput = BasicTest;

TEST_P(BasicInput, PromptSeveralVariablesAndRedo) {
    start();
    Lines shown = run("10 INPUT \"NAME\";N$:INPUT A,B:PRINT N$;A+B;LEN(N$)\r",
                      "Bob\\r1,X\\r3\\r4\\r");
    EXPECT_EQ(shown, (Lines{"OK", "RUN", "NAME? Bob", "? 1,X", "?REDO FROM START", "? 3", "?? 4", "Bob 7  3", "OK"}));
}

TEST_P(BasicInput, StringItemsExtraItemsAndEscape) {
    start();
    Lines shown = run("10 INPUT A$,B$,C:PRINT \"[\";A$;\"][\";B$;\"]\";C\r20 INPUT X\r30 PRINT X\r",
                      "\"X, Y\" ,  Z Z ,-2.5E1,9\\r");
    EXPECT_EQ(shown, (Lines{"OK", "RUN", "? \"X, Y\" ,  Z Z ,-2.5E1,9", "?EXTRA IGNORED", "[X, Y][Z Z ]-25", "?"}));
    keys("\\e");  // Escape at the prompt stops the program there
    EXPECT_EQ(tail(2), (Lines{"BREAK IN 20", "OK"}));
    keys("CONT\\r7\\r");  // CONT asks again
    EXPECT_EQ(tail(4), (Lines{"CONT", "? 7", " 7", "OK"}));
}

// An empty reply goes on and leaves the variables it did not reach as they
// were, at the first prompt and at "??" alike.
TEST_P(BasicInput, EmptyReplyKeepsTheVariablesAndGoesOn) {
    start();
    Lines shown = run("10 A=5:B$=\"KEEP\":C=7\r"
                      "20 INPUT \"PRESS RETURN\";A,B$:PRINT A;B$\r"
                      "30 INPUT A,C:PRINT A;C:PRINT \"ON\"\r",
                      "\\r1\\r\\r");
    EXPECT_EQ(shown, (Lines{"OK", "RUN", "PRESS RETURN?", " 5 KEEP", "? 1", "??", " 1  7", "ON", "OK"}));
}

TEST_P(BasicInput, ReadDataAndRestore) {
    start();
    EXPECT_EQ(run(program("data")), expected("data"));
}

// LINE INPUT, the 14K BASIC's: the whole line, commas, quotes and the
// spaces before it kept, no "?" shown; Escape and CONT as for INPUT.
using BasicInput14K = BasicMachine;

TEST_F(BasicInput14K, LineInputTakesTheWholeLine) {
    start();
    Lines shown = run("10 LINE INPUT \"WHAT\";A$:LINE INPUT B$:PRINT \"[\";A$;\"][\";B$;\"]\"\r"
                      "20 LINE INPUT C$\r30 PRINT C$\r",
                      "  Hi, \"there\" x\\r\\r");
    EXPECT_EQ(shown, (Lines{"OK", "RUN", "WHAT  Hi, \"there\" x", "", "[  Hi, \"there\" x][]"}));
    keys("\\e");
    EXPECT_EQ(tail(2), (Lines{"BREAK IN 20", "OK"}));
    keys("CONT\\rzed\\r");
    EXPECT_EQ(tail(4), (Lines{"CONT", "zed", "zed", "OK"}));
    type("LINE INPUT A$\r");
    EXPECT_EQ(tail(2), (Lines{"ILLEGAL DIRECT", "OK"}));
}

// GET, the 14K BASIC's: waits for one key and takes it, shown nowhere;
// Escape stops the program there and CONT waits again.
TEST_F(BasicInput14K, GetWaitsForOneKey) {
    start();
    EXPECT_EQ(run("10 GET A$:PRINT ASC(A$);A$:GOTO 10\r", "A7,"),
              (Lines{"OK", "RUN", " 65 A", " 55 7", " 44 ,"}));
    keys("\\e");
    EXPECT_EQ(tail(2), (Lines{"BREAK IN 10", "OK"}));
    keys("CONT\\rB");
    EXPECT_EQ(tail(2), (Lines{"CONT", " 66 B"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicInput, testing::ValuesIn(everyConfiguration), configurationName);

}  // namespace
