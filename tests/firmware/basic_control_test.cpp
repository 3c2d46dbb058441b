// The order of running: FOR loops of any step (NEXT with several
// variables, a body that runs once when the limit is passed at the start),
// GOSUB and RETURN, ON ... GOTO and GOSUB, IF ... THEN ... ELSE nested,
// and FOR and GOSUB nesting that only memory limits.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicControl = BasicTest;
using BasicControlAt16K = BasicTest;
using BasicControlMemory = BasicTest;

TEST_P(BasicControl, LoopsSubroutinesAndConditions) {
    start();
    EXPECT_EQ(run(program("control")), expected("control"));
}

// Recursion until memory runs out: an error with the line, not a crash;
// the frames go with it, and the machine runs the next program.
TEST_P(BasicControlMemory, NestingIsLimitedByMemoryOnly) {
    for (int ram : {1, 0}) {
        SCOPED_TRACE(ram ? "32K" : "16K");
        startAt(ram);
        run("10 N=N+1:FOR I=1 TO 2:GOSUB 10\r");
        EXPECT_EQ(tail(2), (Lines{error("OUT OF MEMORY IN 10"), "OK"}));
        // A FOR frame and a GOSUB frame a level took all the free memory.
        type("PRINT N*27>FRE(0)-50;N>400\r");
        EXPECT_EQ(tail(2), (Lines{"-1 -1", "OK"}));
        type("RETURN\r");
        EXPECT_EQ(tail(2), (Lines{error("RETURN WITHOUT GOSUB"), "OK"}));
        type("NEW\r10 FOR I=1 TO 3:GOSUB 20:NEXT:END\r20 PRINT I;:RETURN\rRUN\r");
        EXPECT_EQ(tail(2), (Lines{" 1  2  3", "OK"}));
    }
}

// A FOR or GOSUB that finds the free memory taken by dead strings collects
// them and goes on, its frame and the line it goes to intact.
TEST_P(BasicControlAt16K, FramesFindRoomByCollectingGarbage) {
    start();
    run("10 DIM A(2700)\r20 FOR I=1 TO 300:A$=\"ABCDEFGHIJ\"+STR$(I):GOSUB 50:NEXT\r"
        "30 PRINT A$;J:END\r50 FOR J=1 TO 2:NEXT J:RETURN\r");
    EXPECT_EQ(tail(2), (Lines{"ABCDEFGHIJ 300 3", "OK"}));
}

// Loops keep running while arrays and variables are made inside them,
// which moves the control stack and the arrays.
TEST_P(BasicControl, FramesSurviveMemoryMovingUnderThem) {
    start();
    run("10 FOR I=1 TO 3:GOSUB 100:NEXT I:PRINT T;Z2;Q(2);Q(3)\r"
        "100 ON I GOSUB 200,300,400:RETURN\r"
        "200 DIM Q(50):Q(1)=1:T=T+1:RETURN\r"
        "300 Z1=5:Z2=6:Q(2)=2:T=T+1:RETURN\r"
        "400 FOR J=1 TO 2:DIM R(J*10):Z3=J:Q(3)=J:NEXT J:T=T+1:RETURN\r");
    EXPECT_EQ(tail(2), (Lines{error("DUPLICATE DEFINITION IN 400"), "OK"}));
    type("NEW\r10 FOR I=1 TO 3:GOSUB 100:NEXT I:PRINT T;Z2;Q(2);Q(3):END\r"
         "100 ON I GOSUB 200,300,400:RETURN\r"
         "200 DIM Q(50):Q(1)=1:T=T+1:RETURN\r"
         "300 Z1=5:Z2=6:Q(2)=2:T=T+1:RETURN\r"
         "400 FOR J=1 TO 2:R(J)=J:Z3=J:Q(3)=J:NEXT J:T=T+1:RETURN\r"
         "RUN\r");
    EXPECT_EQ(tail(2), (Lines{" 3  6  2  2", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicControl, testing::ValuesIn(everyConfiguration), configurationName);
INSTANTIATE_TEST_SUITE_P(, BasicControlAt16K, testing::ValuesIn(everyBasicAt16K), configurationName);
INSTANTIATE_TEST_SUITE_P(, BasicControlMemory, testing::ValuesIn(everyBasic), configurationName);

}  // namespace
