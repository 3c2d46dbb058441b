// LPRINT and LLIST: the same output as PRINT and LIST, on the printer,
// each line ended by CR alone; the screen only shows the prompt.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicPrinter = BasicMachine;

TEST_F(BasicPrinter, LprintAndLlist) {
    start();
    run("10 LPRINT \"SUM\";1+2,\"ZONE\";TAB(40);\"TAB\"\r"
        "20 LPRINT \"NO END\";:LPRINT \" HERE\";SPC(3);POS(0)\r"
        "30 PRINT \"SCREEN\":LLIST 10-20\r");
    EXPECT_EQ(shown(), (Lines{"OK", "RUN", "SCREEN", "OK"}));
    EXPECT_EQ(printed(), "SUM 3           ZONE                    TAB\r"
                         "NO END HERE    14 \r"
                         "10 LPRINT \"SUM\";1+2,\"ZONE\";TAB(40);\"TAB\"\r"
                         "20 LPRINT \"NO END\";:LPRINT \" HERE\";SPC(3);POS(0)\r");
}

// An error while printing sends its message to the screen, as always.
TEST_F(BasicPrinter, ErrorsGoToTheScreen) {
    start();
    run("10 LPRINT \"A\";1/0\r");
    EXPECT_EQ(tail(2), (Lines{"DIVISION BY ZERO IN 10", "OK"}));
    EXPECT_EQ(printed(), "A");
}

}  // namespace
