// Listings typed as the magazines printed them: spaces wherever the typist
// put them, words run together, lines as long as the editor takes, and
// the words of the later BASICs (string searching, error handling).
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

using BasicListings = BasicTest;

// Spaces inside names and before an array's parenthesis, FOR and IF run
// together with their names, a line of 250 characters run and listed
// whole, RETURN alone at INPUT keeping the value set before, and the
// powers and the tenth digit both BASICs read alike.
TEST_P(BasicListings, DiceTableTypedWithTheTypistsSpaces) {
    start();
    EXPECT_EQ(run(program("dice"), "\\r4\\r\\r"), expected("dice"));
    type("LIST 60\r");
    const std::string dots(27, '.');
    EXPECT_EQ(tail(6), (Lines{"LIST 60", "60 PRINT \"SUM\";S;\"  ROLLS COUNTED BY FACE, A LINE OF THE WIDTH O",
                              "F FOUR ROWS OF THE SCREEN, TYPED AND RUN WHOLE" + std::string(18, '.'),
                              std::string(64, '.'), dots + "\";:PRINT \"END OF THE LONG LINE\"", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicListings, testing::ValuesIn(everyConfiguration), configurationName);

using BasicListings14K = BasicMachine;

// A word game of the later kind: STRING$ and SPACE$ for its banner, LINE
// INPUT keeping the comma, INSTR with and without a start, MID$ changing
// a copy in place, FIX, RND alone, GO TO and GO SUB in two words, a
// number with a space in it, and its errors handled by ON ERROR GOTO with
// RESUME NEXT and RESUME line.
TEST_F(BasicListings14K, WordHuntWithTheLaterWords) {
    start();
    EXPECT_EQ(run(program("wordhunt"), "AN\\rA, B\\r\\r"), expected("wordhunt"));
}

// The number ERR gives for each error a program can handle, and the line
// ERL names, in one pass: RESUME NEXT after each, RESUME with no error
// being handled among them.
TEST_F(BasicListings14K, ErrorNumbersOfAHandledPass) {
    start();
    EXPECT_EQ(run(program("errnums")), expected("errnums"));
}

}  // namespace
