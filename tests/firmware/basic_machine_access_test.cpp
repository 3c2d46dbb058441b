// What reaches past the language: DEF FN, CALL into machine code, PEEK
// and POKE, INKEY$ (which never waits), RUN from a line, CLEAR, and the
// PANIC key's warm start.
#include <gtest/gtest.h>

#include "basic_machine.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "machine/clock.h"
#include "machine/start.h"

namespace {

using BasicMachineAccess = BasicTest;
using BasicMachineAccess14K = BasicMachine;  // what the 8K BASIC leaves out

TEST_F(BasicMachineAccess14K, UserFunctions) {
    start();
    run("10 DEF FNA(X)=X*X+1:DEF FNB(X)=FNA(X)*2:X=5\r20 PRINT FNA(3);FNB(2);X;FNA(X);FNA(FNA(1))\r");
    EXPECT_EQ(tail(2), (Lines{" 10  10  5  26  5", "OK"}));  // the parameter is given back
    // A definition ends where its statement does: before ELSE, a remark, a colon.
    run("10 IF 1 THEN DEF FNA(X)=X+1 ELSE PRINT \"NO\"\r20 DEF FNB(X)=X*2 ' TWICE\r"
        "30 DEF FNC(X)=X*X: PRINT FNA(1);FNB(3);FNC(4)\r");
    EXPECT_EQ(tail(2), (Lines{" 2  6  16", "OK"}));
}

TEST_P(BasicMachineAccess, CallPeekAndPoke) {
    start();
    // LDAA #$42, STAA $3100, RTS
    run("10 FOR I=0 TO 5:READ B:POKE 12288+I,B:NEXT:DATA 134,66,183,49,0,57\r"
        "20 POKE 12544,0:CALL 12288:PRINT PEEK(12544);PEEK(&H3000)\r");
    EXPECT_EQ(tail(2), (Lines{" 66  134", "OK"}));
}

TEST_F(BasicMachineAccess14K, InkeyNeverWaits) {
    start();
    type("10 A$=INKEY$:IF A$=\"\" THEN N=N+1:GOTO 10\r20 PRINT A$;N>10;INKEY$=\"\"\r");
    type("RUN\r", 0);
    escapeAfter(500'000, 'Q');
    EXPECT_EQ(tail(2), (Lines{"Q-1 -1", "OK"}));
}

TEST_P(BasicMachineAccess, RunFromALineAndClear) {
    start();
    run("10 PRINT \"TEN\"\r20 PRINT \"TWENTY\";A\r30 A=1:CLEAR:PRINT A:B=2\r40 PRINT B\r");
    EXPECT_EQ(tail(5), (Lines{"TEN", "TWENTY 0", " 0", " 2", "OK"}));  // CLEAR in a program goes on
    type("A=5:RUN 20\rA=6:CLEAR:PRINT A\r");
    EXPECT_EQ(tail(7), (Lines{"TWENTY 0", " 0", " 2", "OK", "A=6:CLEAR:PRINT A", " 0", "OK"}));
}

// The PANIC key stops the program; program and variables stay.
TEST_P(BasicMachineAccess, PanicKeepsProgramAndVariables) {
    start();
    type("10 A=7:B$=\"HI\"\r20 GOTO 20\r");
    type("RUN\r", 0);
    runCycles(200'000);
    resetProgram();
    type("PRINT A;B$\rLIST 10\r");
    EXPECT_EQ(shown(), (Lines{"OK", "PRINT A;B$", " 7 HI", "OK", "LIST 10", "10 A=7:B$=\"HI\"", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicMachineAccess, testing::ValuesIn(everyConfiguration), configurationName);

}  // namespace
