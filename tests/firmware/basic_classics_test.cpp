// Programs of the kind users typed in from the magazines of the time,
// each using much of the language at once.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicClassics = BasicTest;
using BasicClassicsAt16K = BasicTest;

TEST_P(BasicClassics, PrimeSieve) {
    start();
    EXPECT_EQ(run(program("sieve")), expected("sieve"));
}

TEST_P(BasicClassics, NumberGuessingFedByInput) {
    start();
    EXPECT_EQ(run(program("guess"), "L\\rH\\rQ\\rY\\r"), expected("guess"));
}

TEST_P(BasicClassics, TextAdventureParser) {
    start();
    Lines shown = run(program("adventure"),
                      "GO SOUTH\\rGO NORTH\\rDANCE\\rTAKE\\rTAKE LAMP\\rLOOK\\rGO SOUTH\\rQUIT\\r");
    Lines lines = expected("adventure");  // the last rows, above the prompt
    lines.push_back("OK");
    EXPECT_EQ(tail(lines.size()), lines);
}

TEST_P(BasicClassicsAt16K, SortOfAStringArray) {
    start();
    EXPECT_EQ(run(program("sort")), expected("sort"));
}

INSTANTIATE_TEST_SUITE_P(, BasicClassics, testing::ValuesIn(everyConfiguration), configurationName);
INSTANTIATE_TEST_SUITE_P(, BasicClassicsAt16K, testing::ValuesIn(everyBasicAt16K), configurationName);

}  // namespace
