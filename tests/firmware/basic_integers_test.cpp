// Integer variables (the 14K BASIC): A%, A and A$ are three variables; an
// assignment to an integer variable or element takes INT of the value,
// which must lie in -32768..32767; they read as numbers everywhere.
#include <gtest/gtest.h>

#include <string>

#include "basic_machine.h"

namespace {

using BasicIntegers = BasicMachine;

TEST_F(BasicIntegers, AssignmentsTakeTheInteger) {
    struct Case {
        const char* command;
        const char* printed;  // the last row it prints
    };
    const Case cases[] = {
        {"A%=2.7:B%=-2.7:C%=-.5:PRINT A%;B%;C%", " 2 -3 -1"},
        {"A%=32767:B%=-32768:PRINT A%;B%", " 32767 -32768"},
        // three variables of one letter, and a name's second character
        {"A=1.5:A%=7.9:A$=\"X\":PRINT A;A%;A$", " 1.5  7 X"},
        {"AB%=3:AC%=4:A1%=5:PRINT AB%;AC%;A1%;AB", " 3  4  5  0"},
        // arrays: made on first use or by DIM, apart from A()
        {"DIM A%(3):A%(3)=9.99:A(3)=.5:PRINT A%(3);A(3);A%(2)", " 9  .5  0"},
        {"B%(10)=-1.25:PRINT B%(10)*2", "-4"},
        // read as numbers: in expressions, functions, FOR, PRINT USING
        {"I%=5:FOR J=1 TO I%:S%=S%+J/2:NEXT:PRINT S%;SQR(I%*5)", " 6  5"},
        {"N%=65:PRINT CHR$(N%);STR$(N%/2)", "A 32.5"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        type(std::string("CLEAR:CLS\r") + c.command + "\r");
        EXPECT_EQ(tail(2), (Lines{c.printed, "OK"}));
    }
}

TEST_F(BasicIntegers, OutOfRangeIsAnIllegalFunctionCall) {
    start();
    for (const char* command : {"A%=32768", "A%=-32768.5", "A%(2)=1E10", "A%=-1E30"}) {
        SCOPED_TRACE(command);
        type(std::string("CLEAR:A%=4\r") + command + ":A%=5\rPRINT A%\r");
        EXPECT_EQ(tail(5), (Lines{"ILLEGAL FUNCTION CALL", "OK", "PRINT A%", " 4", "OK"}));
    }
}

TEST_F(BasicIntegers, InputAndReadTakeTheIntegerToo) {
    start();
    type("10 INPUT A%,B\r20 READ C%(1),D%\r30 PRINT A%;B;C%(1);D%\r40 DATA -9.5,1E4\rRUN\r3.9,3.9\r");
    EXPECT_EQ(tail(3), (Lines{"? 3.9,3.9", " 3  3.9 -10  10000", "OK"}));
    type("NEW\r10 READ A%\r20 DATA 40000\rRUN\r");
    EXPECT_EQ(tail(2), (Lines{"ILLEGAL FUNCTION CALL IN 10", "OK"}));
}

// FN's names are the variables' own with a mark, as an integer's are: an
// integer name is no function's, so a function never lands on A%.
TEST_F(BasicIntegers, NoFunctionHasAnIntegerName) {
    start();
    type("10 A%=5:DEF FNA%(X)=X\r20 DEF FNA(X)=X+A%:PRINT FNA(1);A%\rRUN\r");
    EXPECT_EQ(tail(2), (Lines{"SYNTAX ERROR IN 10", "OK"}));
    type("PRINT FNA%(1)\r");
    EXPECT_EQ(tail(2), (Lines{"SYNTAX ERROR", "OK"}));
    type("GOTO 20\r");
    EXPECT_EQ(tail(2), (Lines{" 6  5", "OK"}));
}

}  // namespace
