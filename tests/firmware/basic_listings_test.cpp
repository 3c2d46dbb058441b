// Listings typed as the magazines printed them: spaces wherever the typist
// put them, words run together, lines as long as the editor takes, and
// the words of the later BASICs (string searching, error handling).
#include <gtest/gtest.h>

#include "basic_machine.h"
#include "devices/tape.h"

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

namespace {

// Whole listings of the size the books printed (a game of ten harvests,
// four in a row on a 2-D array, a text adventure from DATA tables, a menu
// of number tools, a day at a bank from a seed, a table that fills the
// 16K machine): each file dropped on the window and typed whole, played
// through to its end with the replies given, listed back exactly as typed
// and kept whole by SAVE and LOAD.
struct WholeListing {
    const char* name;
    const char* replies;
};

void playListAndReload(BasicTest& test, const WholeListing& listing, int charsPerCall) {
    SCOPED_TRACE(listing.name);
    test.start(true);
    const size_t before = test.printed().size();  // the listings before, in the same file
    const std::string text = BasicMachine::program(listing.name);
    BasicMachine::drop(listing.name, charsPerCall);
    BasicMachine::type("CLS\r");
    BasicMachine::keys("RUN\\r" + std::string(listing.replies));
    const Lines end = BasicMachine::expected(listing.name);
    EXPECT_EQ(BasicMachine::tail(end.size()), end);
    BasicMachine::type("LLIST\rSAVE \"WHOLE\"\rNEW\r");
    tape.position = 0;
    BasicMachine::type("LOAD \"WHOLE\"\rLLIST\r");
    EXPECT_EQ(test.printed().substr(before), text + text);
}

const WholeListing bothBasics[] = {
    {"guessagain", "50\\r25\\r12\\r6\\r3\\r1\\r2\\r0\\r1.5\\rY\\r50\\r25\\r37\\r43\\r40\\r41\\rY\\r0\\r2.5\\r"
                   "50\\r25\\r37\\r31\\r34\\r33\\rN\\r"},
    {"trader", "-5\\r1.5\\r99999\\r0\\r2000\\r10\\r99999\\r1400\\r99999\\r1100\\r200\\r"
               "0\\r0\\r1400\\r200\\r0\\r0\\r1400\\r200\\r0\\r0\\r1400\\r200\\r0\\r0\\r1400\\r200\\r"
               "0\\r0\\r1400\\r200\\r0\\r0\\r1400\\r200\\r0\\r0\\r1400\\r200\\r0\\r0\\r1400\\r200\\r"
               "0\\r0\\r1400\\r200\\rN\\r"},
    {"fourrow", "0\\r8\\r1.5\\r1\\r2\\r3\\r7\\rY\\r4\\r5\\r3\\r6\\rN\\r"},
};

const WholeListing only14K[] = {
    {"abbey", "\\rDANCE\\rGO\\rGO UP\\rGO SOUTH\\rTAKE ROPE\\rGO NORTH\\rGO EAST\\rTAKE LAMP\\rTAKE SWORD\\r"
              "INVENTORY\\rGO WEST\\rGO NORTH\\rGO EAST\\rGO NORTH\\rTAKE KEY\\rTAKE CHALICE\\rDROP ROPE\\r"
              "DROP ROPE\\rTAKE CHAL\\rGO SOUTH\\rWALK WEST\\rTAKE BOOK\\rINVE\\rRUN WEST\\rTAKE BOOK\\r"
              "DROP KEY\\rTAKE BOOK\\rLOOK\\rGO WEST\\r"},
    {"numtools", "0\\r2.5\\r1\\r1\\r5\\r3\\r-1\\r2.5\\r10\\r0\\r2\\r5\\r100\\r3\\r1000\\r12\\r6\\r4\\r"},
    {"bank", "7\\r5\\r7\\r60\\rY\\r7\\r60\\rN\\r"},
};

using WholeListings = BasicTest;
using WholeListingsAt16K = BasicTest;

TEST_P(WholeListings, PlayedListedAndReloaded) {
    for (const WholeListing& listing : bothBasics) playListAndReload(*this, listing, 1);
    if (is14K())
        for (const WholeListing& listing : only14K) playListAndReload(*this, listing, 40);
}

TEST_P(WholeListingsAt16K, TableFillingTheMemory) { playListAndReload(*this, {"bigtable", ""}, 40); }

INSTANTIATE_TEST_SUITE_P(, WholeListings, testing::ValuesIn(everyConfiguration), configurationName);
INSTANTIATE_TEST_SUITE_P(, WholeListingsAt16K, testing::ValuesIn(everyBasicAt16K), configurationName);

}  // namespace
