// Arrays of any number of dimensions, of numbers and strings: made by DIM
// or on first use (bounds of 10), and their subscripts checked.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicArrays = BasicTest;

TEST_P(BasicArrays, DimensionsDefaultsAndStrings) {
    start();
    EXPECT_EQ(run(program("arrays")), expected("arrays"));
}

TEST_P(BasicArrays, SubscriptsAreChecked) {
    struct Case {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"A(11)=1", "SUBSCRIPT OUT OF RANGE"},  // made with bounds of 10
        {"DIM M(3,4):M(4,0)=1", "SUBSCRIPT OUT OF RANGE"},
        {"DIM M(3,4):PRINT M(0,5)", "SUBSCRIPT OUT OF RANGE"},
        {"DIM M(3,4):PRINT M(1)", "SUBSCRIPT OUT OF RANGE"},
        {"PRINT A(-1)", "SUBSCRIPT OUT OF RANGE"},
        {"DIM A(2):DIM A(2)", "DUPLICATE DEFINITION"},
        {"DIM A(30000)", "OUT OF MEMORY"},
        {"DIM A(3000,3000)", "OUT OF MEMORY"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        type(std::string("CLEAR\r") + c.command + "\r");
        EXPECT_EQ(tail(2), (Lines{error(c.message), "OK"}));
    }
    // An array of most of the memory: 25 KB at 32K, 10 KB at 16K.
    type(at32K() ? "DIM A(5000):A(5000)=7:PRINT A(5000);FRE(0)>4000\r"
                 : "DIM A(2000):A(2000)=7:PRINT A(2000);FRE(0)>2000\r");
    EXPECT_EQ(tail(2), (Lines{" 7 -1", "OK"}));
}

// DIM of a name without bounds, as some listings write it among their
// arrays: a simple variable, no error; the arrays beside it are made.
TEST_P(BasicArrays, DimTakesANameWithoutBounds) {
    start();
    EXPECT_EQ(run("10 DIM N,B(3),C$:N=2:B(3)=4:C$=\"X\":PRINT N;B(3);C$\r20 DIM B(3)\r"),
              (Lines{"OK", "RUN", " 2  4 X", error("DUPLICATE DEFINITION IN 20"), "OK"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicArrays, testing::ValuesIn(everyConfiguration), configurationName);

}  // namespace
