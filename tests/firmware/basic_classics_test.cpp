// Programs of the kind users typed in from the magazines of the time,
// each using much of the language at once.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicClassics = BasicMachine;

TEST_F(BasicClassics, PrimeSieve) {
    start();
    EXPECT_EQ(run(program("sieve")), expected("sieve"));
}

TEST_F(BasicClassics, NumberGuessingFedByInput) {
    start();
    EXPECT_EQ(run(program("guess"), "L\\rH\\rQ\\rY\\r"), expected("guess"));
}

TEST_F(BasicClassics, TextAdventureParser) {
    start();
    Lines shown = run(program("adventure"),
                      "GO SOUTH\\rGO NORTH\\rDANCE\\rTAKE\\rTAKE LAMP\\rLOOK\\rGO SOUTH\\rQUIT\\r");
    Lines lines = expected("adventure");  // the last rows, above the prompt
    lines.push_back("OK");
    EXPECT_EQ(tail(lines.size()), lines);
}

TEST_F(BasicClassics, SortOfAStringArray) {
    start(0);
    EXPECT_EQ(run(program("sort")), expected("sort"));
}

}  // namespace
