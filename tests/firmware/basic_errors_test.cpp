// Errors in words with their line, the program and variables kept; a line
// that does not parse is stored and fails when it runs; STOP, Escape and
// CONT; what direct mode refuses; errors a program handles itself.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicErrors = BasicTest;

TEST_P(BasicErrors, ProgramErrorsNameTheirLine) {
    struct Case {
        const char* program;
        const char* message;
        bool both;  // false: 14K only
    };
    const Case cases[] = {
        {"10 X=1\r20 NEXT\r", "NEXT WITHOUT FOR IN 20", true},
        {"10 FOR I=1 TO 2:GOSUB 20\r20 NEXT I\r", "NEXT WITHOUT FOR IN 20", true},  // not across a GOSUB
        {"10 RETURN\r", "RETURN WITHOUT GOSUB IN 10", true},
        {"10 GOTO 50\r", "UNDEFINED LINE IN 10", true},
        {"10 READ A\r", "OUT OF DATA IN 10", true},
        {"10 READ A\r20 DATA 1X\r", "SYNTAX ERROR IN 20", true},  // bad DATA: its own line
        {"10 DIM A(5):A(6)=1\r", "SUBSCRIPT OUT OF RANGE IN 10", true},
        {"10 A(1,2)=1:A(1)=1\r", "SUBSCRIPT OUT OF RANGE IN 10", true},
        {"10 DIM A(5):DIM A(3)\r", "DUPLICATE DEFINITION IN 10", true},
        {"10 PRINT FNA(1)\r", "UNDEFINED FUNCTION IN 10", false},  // the 8K BASIC has no FN
        {"10 A$=\"X\":FOR I=1 TO 9:A$=A$+A$:NEXT\r", "STRING TOO LONG IN 10", true},
        {"10 ON -1 GOTO 10\r", "ILLEGAL FUNCTION CALL IN 10", true},
        {"10 PRINT 1\r20 THIS IS NOT BASIC\r", "SYNTAX ERROR IN 20", true},
        {"10 PRINT 1:NEXT:GOTO\r", "NEXT WITHOUT FOR IN 10", true},
        {"10 MON\r", "SYNTAX ERROR IN 10", false},  // the 14K configuration has no monitor
    };
    start();
    for (const Case& c : cases) {
        if (!c.both && !is14K()) continue;
        SCOPED_TRACE(c.program);
        type("NEW\r");
        run(c.program);
        EXPECT_EQ(tail(2), (Lines{error(c.message), "OK"}));
    }
}

// After an error the program and its variables are still there.
TEST_P(BasicErrors, ProgramAndVariablesSurviveAnError) {
    start();
    run("10 A=5:B$=\"KEPT\"\r20 C=A/0\r");
    EXPECT_EQ(tail(2), (Lines{error("DIVISION BY ZERO IN 20"), "OK"}));
    type("PRINT A;B$\rLIST\r");
    EXPECT_EQ(tail(6), (Lines{" 5 KEPT", "OK", "LIST", "10 A=5:B$=\"KEPT\"", "20 C=A/0", "OK"}));
    type("CONT\r");
    EXPECT_EQ(tail(2), (Lines{error("CAN'T CONTINUE"), "OK"}));
}

TEST_P(BasicErrors, StopAndContinue) {
    start();
    run("10 FOR I=1 TO 3:PRINT \"A\";I:IF I=2 THEN STOP\r20 NEXT:PRINT \"END\"\r");
    EXPECT_EQ(tail(4), (Lines{"A 1", "A 2", "BREAK IN 10", "OK"}));
    type("PRINT I:I=I+5\rCONT\r");  // variables may change before going on
    EXPECT_EQ(tail(5), (Lines{" 2", "OK", "CONT", "END", "OK"}));
    type("CONT\r");  // after the end there is nothing to continue
    EXPECT_EQ(tail(2), (Lines{error("CAN'T CONTINUE"), "OK"}));
}

// Escape stops a running program where it is; CONT carries on, until a
// change to the program makes that impossible.
TEST_P(BasicErrors, EscapeBreaksAndContContinues) {
    start();
    type("10 N=N+1:GOTO 10\r");
    type("RUN\r", 0);
    escapeAfter(2'000'000);
    EXPECT_EQ(tail(2), (Lines{"BREAK IN 10", "OK"}));
    type("A=N:PRINT A>100\r");
    EXPECT_EQ(tail(2), (Lines{"-1", "OK"}));
    type("CONT\r", 0);
    escapeAfter(1'000'000);
    type("PRINT N>A\r");
    EXPECT_EQ(tail(2), (Lines{"-1", "OK"}));
    type("20 REM\rCONT\r");
    EXPECT_EQ(tail(2), (Lines{error("CAN'T CONTINUE"), "OK"}));
}

TEST_P(BasicErrors, DirectModeRefusesWhatNeedsAProgram) {
    start();
    type("INPUT A\r");
    EXPECT_EQ(tail(2), (Lines{error("ILLEGAL DIRECT"), "OK"}));
    if (is14K()) {  // the 8K BASIC has no DEF FN
        type("DEF FNA(X)=X\r");
        EXPECT_EQ(tail(2), (Lines{"ILLEGAL DIRECT", "OK"}));
    }
    type("FOR I=1 TO 3:PRINT I;:NEXT:PRINT \"!\"\r");  // loops work in direct mode
    EXPECT_EQ(tail(2), (Lines{" 1  2  3 !", "OK"}));
    type("CONT\r");
    EXPECT_EQ(tail(2), (Lines{error("CAN'T CONTINUE"), "OK"}));
    type("NEXT\r");  // the direct line's loop went with it
    EXPECT_EQ(tail(2), (Lines{error("NEXT WITHOUT FOR"), "OK"}));
}

// An error leaves no statement half done: names read afterwards are read,
// not made (nor dimensioned), whichever statement failed.
TEST_P(BasicErrors, AnErrorLeavesNothingHalfDone) {
    struct Case {
        const char* failing;
        const char* message;
        bool both;  // false: 14K only
    };
    const Case cases[] = {
        {"FOR 5=1 TO 2", "SYNTAX ERROR", true},
        {"DIM A(1),5", "SYNTAX ERROR", true},
        {"DIM A(1):DIM A(1)", "DUPLICATE DEFINITION", true},
        {"10 DEF FNA(5)=1\rRUN", "SYNTAX ERROR IN 10", false},  // the 8K BASIC has no DEF FN
    };
    start();
    for (const Case& c : cases) {
        if (!c.both && !is14K()) continue;
        SCOPED_TRACE(c.failing);
        type(std::string("NEW\r") + c.failing + "\r");
        EXPECT_EQ(tail(2), (Lines{error(c.message), "OK"}));
        type("PRINT FRE(0)\r");
        const int before = std::stoi(tail(2)[0]);
        // Y is only read; B, never dimensioned, gets the default bound 10
        // when first read: 7 bytes of header and 11 elements of 5.
        type("PRINT Y;B(3);B(4)\rPRINT FRE(0)\r");
        EXPECT_EQ(tail(6)[1], " 0  0  0");
        EXPECT_EQ(std::stoi(tail(2)[0]), before - 62);
    }
}

// A code of 128 or more (a graphic) outside a string, a remark or DATA
// would be stored as a keyword's token: the line is refused instead.
TEST_P(BasicErrors, GraphicsOutsideStringsAreRefused) {
    start();
    type("10 PRINT \xA0;1\r20 PRINT \xC0\r");
    EXPECT_EQ(tail(2), (Lines{error("SYNTAX ERROR"), "OK"}));
    type("30 A$=\"\xA0\":PRINT ASC(A$):REM \xA0\r40 DATA \xA1\r50 READ B$:PRINT ASC(B$)\rCLS\rLIST 10-20\rRUN\r");
    EXPECT_EQ(shown(), (Lines{"OK", "LIST 10-20", "OK", "RUN", " 160", " 161", "OK"}));
}

// ON ERROR GOTO, the 14K BASIC's: each error of a loop of GOSUBs goes to
// the handler with its number and line, the loop going on after RESUME
// NEXT; RESUME runs the failing statement again, RESUME line goes on
// there; ON ERROR GOTO 0 lets errors stop the program again.
using BasicErrors14K = BasicMachine;

TEST_F(BasicErrors14K, ProgramHandlesItsOwnErrors) {
    start();
    EXPECT_EQ(run(program("onerror")), expected("onerror"));

    struct Case {
        const char* program;
        Lines last;
    };
    const Case cases[] = {
        {"10 ON ERROR GOTO 20:X=1/0\r20 PRINT ERR:Y=SQR(-1)\r", {" 11", "ILLEGAL FUNCTION CALL IN 20", "OK"}},
        {"10 ON ERROR GOTO 99:X=1/0\r", {"DIVISION BY ZERO IN 10", "OK"}},  // no such line: it stops
        {"10 ON ERROR GOTO 20:RESUME\r20 PRINT ERR;ERL\r", {" 17  10", "OK"}},  // RESUME with no error
        {"10 RESUME NEXT\r", {"CAN'T CONTINUE IN 10", "OK"}},
        // A bad DATA item is the DATA line's error; RESUME goes on in READ's line.
        {"10 ON ERROR GOTO 40:READ A:PRINT \"ON\":X=1/0\r20 DATA X\r30 END\r40 PRINT ERR;ERL:RESUME NEXT\r",
         {" 2  20", "ON", " 11  10", "OK"}},
        {"10 ON ERROR GOTO 20:RUN 30\r20 PRINT \"NO\"\r30 X=1/0\r", {"DIVISION BY ZERO IN 30", "OK"}},  // RUN ends it
        // RESUME to a line that is not there: the handler's own error, which stops it.
        {"10 ON ERROR GOTO 100:X=1/0\r100 PRINT \"H\";:RESUME 7000\r", {"H", "UNDEFINED LINE IN 100", "OK"}},
        // ON ERROR GOTO 0 in the handler: the error it handles stops the program, in its own line.
        {"10 ON ERROR GOTO 900\r15 X=1/0\r20 X=SQR(-1)\r30 PRINT \"GOES ON\"\r900 IF ERR=11 THEN RESUME NEXT\r"
         "910 ON ERROR GOTO 0\r",
         {"ILLEGAL FUNCTION CALL IN 20", "OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        type("NEW\r");
        run(c.program);
        EXPECT_EQ(tail(c.last.size()), c.last);
    }
    type("ON ERROR GOTO 10:X=1/0\r");  // not in a direct line
    EXPECT_EQ(tail(2), (Lines{"DIVISION BY ZERO", "OK"}));
}

// A program stopped by an error in its handler has nothing left to
// RESUME; RUN and CLEAR start ERR and ERL from 0 again.
TEST_F(BasicErrors14K, StoppedInTheHandler) {
    start();
    const Lines handled{" 0  0", " 11  20", "ILLEGAL FUNCTION CALL IN 100", "OK"};
    run("10 PRINT ERR;ERL:ON ERROR GOTO 100\r20 X=1/0\r30 END\r100 PRINT ERR;ERL:Y=SQR(-1)\r");
    EXPECT_EQ(tail(4), handled);
    type("RESUME\r");
    EXPECT_EQ(tail(2), (Lines{"CAN'T CONTINUE", "OK"}));
    type("RUN\r");
    EXPECT_EQ(tail(4), handled);
    type("CLEAR:PRINT ERR;ERL\r");
    EXPECT_EQ(tail(2), (Lines{" 0  0", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicErrors, testing::ValuesIn(everyConfiguration), configurationName);

}  // namespace
