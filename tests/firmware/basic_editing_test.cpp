// Entering, replacing and deleting lines; LIST with its ranges, showing
// each line as it was typed (but for capitals and the spaces before the
// line's text); NEW.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicEditing = BasicTest;
using BasicEditingAt16K = BasicTest;

TEST_P(BasicEditing, LinesKeptInOrderReplacedAndDeleted) {
    start();
    type("30 PRINT 3\r10 PRINT 1\r20 PRINT 2\r20 PRINT \"TWO\"\r30\r40\rCLS\rLIST\r");
    EXPECT_EQ(shown(), (Lines{"OK", "LIST", "10 PRINT 1", "20 PRINT \"TWO\"", "OK"}));
    type("NEW\rLIST\r");
    EXPECT_EQ(tail(3), (Lines{"OK", "LIST", "OK"}));
}

TEST_P(BasicEditing, ListRanges) {
    start();
    type("10 REM A\r20 REM B\r30 REM C\r40 REM D\r");
    struct Case {
        const char* command;
        Lines listed;
    };
    const Case cases[] = {
        {"LIST 20", {"20 REM B"}},
        {"LIST 20-30", {"20 REM B", "30 REM C"}},
        {"LIST 25-", {"30 REM C", "40 REM D"}},
        {"LIST -20", {"10 REM A", "20 REM B"}},
        {"LIST 15", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        type("CLS\r" + std::string(c.command) + "\r");
        Lines expected = {"OK", c.command};
        expected.insert(expected.end(), c.listed.begin(), c.listed.end());
        expected.push_back("OK");
        EXPECT_EQ(shown(), expected);
    }
}

// Whatever is typed lists back: keywords in any case and where they meet
// names, numbers in every form, strings, remarks and DATA as they are.
TEST_P(BasicEditing, ListShowsLinesAsTyped) {
    struct Case {
        const char* typed;
        const char* listed;
    };
    const Case cases[] = {
        {"10 for i=1to 10:print \"Hi\";i:next", "10 FOR I=1TO 10:PRINT \"Hi\";I:NEXT"},
        {"20 A=1.50+007+&HFF+1E3+65536+255+256+0-.5", "20 A=1.50+007+&HFF+1E3+65536+255+256+0-.5"},
        {"30 rem for to \"x\" 1.5", "30 REM FOR TO \"x\" 1.5"},
        {"40 DATA 1.50, for ,\"a:b\":print 2", "40 DATA 1.50, FOR ,\"a:b\":PRINT 2"},
        {"50 ?\"X\";:' A REMARK 1.5", "50 ?\"X\";:' A REMARK 1.5"},
        {"60 GOTO 100:GOSUB 0100:ON X GOTO 10,20 , 30", "60 GOTO 100:GOSUB 0100:ON X GOTO 10,20 , 30"},
        {"70 TOTAL=SCORE:IF A THEN 10 ELSE 20", "70 TOTAL=SCORE:IF A THEN 10 ELSE 20"},
        {"   80   PRINT  \"A\"  ", "80 PRINT  \"A\""},
        {"90 THIS IS ( NOT BASIC", "90 THIS IS ( NOT BASIC"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(std::string("NEW\r") + c.typed + "\rCLS\rLIST\r");
        EXPECT_EQ(shown(), (Lines{"OK", "LIST", c.listed, "OK"}));
    }
}

// A line of many numbers does not fit converted: the numbers left as
// typed still run, and list the same.
TEST_P(BasicEditing, LongLineOfNumbersStaysAsTyped) {
    start();
    std::string line = "10 PRINT 1.5";
    while (line.size() < 120) line += "+1.5";
    type(line + "\rCLS\rLIST\rRUN\r");
    EXPECT_EQ(shown(), (Lines{"OK", "LIST", line.substr(0, 64), line.substr(64), "OK", "RUN", " 42", "OK"}));
}

// Lines use memory, NEW gives it back.
TEST_P(BasicEditingAt16K, FreeMemoryFollowsTheProgram) {
    start();
    type("CLS\rPRINT FRE(0)\r");
    const std::string empty = shown()[2];
    type("10 PRINT \"HELLO\"\rCLS\rPRINT FRE(0)\r");
    EXPECT_EQ(std::stoi(shown()[2]), std::stoi(empty) - 14);  // link, number, 9 tokens, 0
    type("NEW\rCLS\rPRINT FRE(0)\r");
    EXPECT_EQ(shown()[2], empty);
}

INSTANTIATE_TEST_SUITE_P(, BasicEditing, testing::ValuesIn(everyConfiguration), configurationName);
INSTANTIATE_TEST_SUITE_P(, BasicEditingAt16K, testing::ValuesIn(everyBasicAt16K), configurationName);

}  // namespace
