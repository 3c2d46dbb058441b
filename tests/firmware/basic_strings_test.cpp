// Strings: joining, cutting and comparing, and the garbage collector,
// which must never lose a live string: neither a variable's nor one
// being worked on in the middle of an expression.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicStrings = BasicTest;
using BasicStringsAt16K = BasicTest;

// A hundred strings growing in 16K while each step leaves garbage: the
// heap is collected many times over, with temporaries waiting.
TEST_P(BasicStringsAt16K, GarbageCollectionKeepsEveryLiveString) {
    start();
    EXPECT_EQ(run(program("gc")), expected("gc"));
}

// Collections in the middle of expressions that hold strings in every
// place a collection must see: left operands, function arguments, the
// string being assigned.
TEST_P(BasicStringsAt16K, CollectionDuringExpressions) {
    start();
    run("10 A$=\"ABCDEFGHIJ\":B$=A$+A$+A$\r"
        "20 FOR I=1 TO 300\r"
        "30 X$=LEFT$(B$+A$,25)+MID$(A$+B$,5,10)+RIGHT$(A$,I-INT(I/10)*10)\r"
        "40 IF LEFT$(X$,20)<>LEFT$(B$,20) OR MID$(X$,26,6)<>\"EFGHIJ\" THEN PRINT \"BAD\";I:END\r"
        "50 D$(I-INT(I/20)*20)=X$:NEXT I\r"
        "15 DIM D$(19)\r"
        "60 PRINT LEN(X$);X$:PRINT FRE(0)>9000\r");
    EXPECT_EQ(tail(3), (Lines{" 35 ABCDEFGHIJABCDEFGHIJABCDEEFGHIJABCD", "-1", "OK"}));
}

// More live strings than memory: an error, and what was stored stays.
TEST_P(BasicStringsAt16K, OutOfStringSpaceKeepsWhatWasStored) {
    start();
    run("10 DIM A$(80):B$=\"X\":FOR I=1 TO 7:B$=B$+B$:NEXT:B$=B$+LEFT$(B$,72)\r"
        "20 FOR I=1 TO 80:A$(I)=B$:N=I:NEXT\r");
    EXPECT_EQ(tail(2), (Lines{error("OUT OF STRING SPACE IN 20"), "OK"}));
    type("PRINT N>50;N<70;LEN(A$(1));LEN(A$(N));A$(N)=B$\r");
    EXPECT_EQ(tail(2), (Lines{"-1 -1  200  200 -1", "OK"}));
    type("A$(1)=\"\":A$(2)=\"\":C$=B$+\"!\":PRINT LEN(C$)\r");  // freed room is found again
    EXPECT_EQ(tail(2), (Lines{" 201", "OK"}));
}

// Strings typed in direct mode are copied: the line they were typed in
// is gone when the next one comes.
TEST_P(BasicStrings, DirectModeStringsOutliveTheirLine) {
    start();
    type("A$=\"TYPED\":B$=A$:C$(3)=\"IN\"+\"LINE\"\rX$=\"SOMETHING ELSE ENTIRELY\"\rPRINT A$;B$;C$(3)\r");
    EXPECT_EQ(tail(2), (Lines{"TYPEDTYPEDINLINE", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicStrings, testing::ValuesIn(everyConfiguration), configurationName);
INSTANTIATE_TEST_SUITE_P(, BasicStringsAt16K, testing::ValuesIn(everyBasicAt16K), configurationName);

}  // namespace
