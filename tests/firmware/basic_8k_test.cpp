// The 8K BASIC (basicOption 0, with the monitor image) on its own: its
// banner, errors named by two letters, what it leaves out a syntax error;
// MON and the monitor's B keep the program; tapes cross over between the
// two BASICs. The language both share is tested on the 8K configurations
// by the other BASIC tests (BasicTest).
#include <gtest/gtest.h>

#include <filesystem>

#include "basic_machine.h"
#include "devices/tape.h"

namespace {

using Basic8K = BasicMachine;

TEST_F(Basic8K, BannerErrorsAndWhatItLeavesOut) {
    start(0, false, 0);
    EXPECT_EQ(shown()[0], "ZORBANEX BASIC 8K");
    const std::string bannerFree = shown()[1];
    type("PRINT FRE(0)\r");
    EXPECT_EQ(" " + bannerFree, tail(2)[0] + " BYTES FREE");

    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"PRINT 1/0", "/0 ERROR"},
        {"GOTO 99", "UL ERROR"},
        {"NEXT", "NF ERROR"},
        {"RETURN", "RG ERROR"},
        {"PRINT \"A\"+1", "TM ERROR"},
        {"DIM A(3):A(4)=1", "BS ERROR"},
        {"X=SQR(-1)", "FC ERROR"},
        {"10 READ A\rRUN", "OD ERROR IN 10"},
        {"DIR", "SN ERROR"},
        {"SAVEM \"X\",0,1", "SN ERROR"},
        {"PRINT HEX$(1)", "SN ERROR"},
        {"PRINT INKEY$", "SN ERROR"},
        {"PRINT POS(0)", "SN ERROR"},
        {"DEF FNA(X)=X", "SN ERROR"},
        {"A%=1", "SN ERROR"},  // no integer variables
        {"PRINT A%", "SN ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(std::string("NEW\r") + c.typed + "\r");
        EXPECT_EQ(tail(2), (Lines{c.message, "OK"}));
    }
}

TEST_F(Basic8K, MonitorEnteredWithMonLeavesTheProgramWithB) {
    start(0, false, 0);
    type("10 PRINT \"BACK\";X\rX=7\rMON\r");
    const Lines inMonitor = shown();
    type("B\r");
    EXPECT_EQ(tail(1), (Lines{"OK"}));
    type("PRINT X\rRUN\r");
    EXPECT_EQ(tail(5), (Lines{" 7", "OK", "RUN", "BACK 0", "OK"}));
    EXPECT_NE(inMonitor.back(), "OK");
}

// A program typed into one BASIC, saved, loaded into the other: the same
// listing and the same run. The 14K BASIC stores numbers as values, the
// 8K one as typed; both read both.
TEST_F(Basic8K, TapesCrossOverBetweenTheTwoBasics) {
    const char* const program =
        "10 DIM A$(3):FOR I=1 TO 3:READ A$(I):NEXT\r"
        "20 S=0:FOR I=1 TO 3:S=S+LEN(A$(I))*1.5:NEXT\r"
        "30 IF S>10 THEN 50 ELSE PRINT \"NO\"\r"
        "40 END\r"
        "50 PRINT A$(1);A$(3);S;2^10;&H10\r"
        "60 DATA ONE,\"T,WO\",THREE\r";
    const Lines listing = {"10 DIM A$(3):FOR I=1 TO 3:READ A$(I):NEXT",
                           "20 S=0:FOR I=1 TO 3:S=S+LEN(A$(I))*1.5:NEXT",
                           "30 IF S>10 THEN 50 ELSE PRINT \"NO\"",
                           "40 END",
                           "50 PRINT A$(1);A$(3);S;2^10;&H10",
                           "60 DATA ONE,\"T,WO\",THREE"};
    const Lines ran = {"ONETHREE 18  1024  16", "OK"};
    for (int from : {0, 1}) {
        SCOPED_TRACE(from ? "14K to 8K" : "8K to 14K");
        start(1, true, from);
        type(program);
        type("SAVE \"CROSS\"\r");
        ASSERT_TRUE(tapeWriteBack());
        start(1, true, 1 - from);
        type("LOAD \"CROSS\"\r");
        EXPECT_EQ(tail(2), (Lines{"FOUND CROSS", "OK"}));
        type("CLS\rLIST\r");
        Lines shownLines = shown();
        ASSERT_GE(shownLines.size(), listing.size() + 2);
        EXPECT_EQ(Lines(shownLines.begin() + 2, shownLines.begin() + 2 + listing.size()), listing);
        type("RUN\r");
        EXPECT_EQ(tail(2), ran);
        std::filesystem::remove(tapePath());
    }
}

}  // namespace
