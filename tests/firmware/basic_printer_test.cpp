// LPRINT and LLIST: the same output as PRINT and LIST, on the printer,
// each line ended by CR alone; the screen only shows the prompt.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicPrinter = BasicTest;

TEST_P(BasicPrinter, LprintAndLlist) {
    // The printer's column; the 8K BASIC has no POS, it prints the number.
    const std::string column = is14K() ? "POS(0)" : "14";
    start();
    run("10 LPRINT \"SUM\";1+2,\"ZONE\";TAB(40);\"TAB\"\r"
        "20 LPRINT \"NO END\";:LPRINT \" HERE\";SPC(3);" + column + "\r"
        "30 PRINT \"SCREEN\":LLIST 10-20\r");
    EXPECT_EQ(shown(), (Lines{"OK", "RUN", "SCREEN", "OK"}));
    EXPECT_EQ(printed(), "SUM 3           ZONE                    TAB\r"
                         "NO END HERE    14 \r"
                         "10 LPRINT \"SUM\";1+2,\"ZONE\";TAB(40);\"TAB\"\r"
                         "20 LPRINT \"NO END\";:LPRINT \" HERE\";SPC(3);" + column + "\r");
}

// An error while printing sends its message to the screen, as always.
TEST_P(BasicPrinter, ErrorsGoToTheScreen) {
    start();
    run("10 LPRINT \"A\";1/0\r");
    EXPECT_EQ(tail(2), (Lines{error("DIVISION BY ZERO IN 10"), "OK"}));
    EXPECT_EQ(printed(), "A");
}

INSTANTIATE_TEST_SUITE_P(, BasicPrinter, testing::ValuesIn(everyConfiguration), configurationName);

}  // namespace
