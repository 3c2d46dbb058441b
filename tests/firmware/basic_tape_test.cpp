// SAVE and LOAD of programs on the tape's records, at any memory size;
// SAVEM and LOADM of memory blocks; DIR.
#include <gtest/gtest.h>

#include <numeric>

#include "basic_machine.h"
#include "core/machine.h"
#include "devices/tape.h"

namespace {

using BasicTape = BasicTest;
using BasicTapeMemory = BasicTest;
using BasicTape14K = BasicMachine;  // what the 8K BASIC leaves out

Bytes tapeBytes() { return Bytes(tape.data.get(), tape.data.get() + tape.length); }
void rewind() { tape.position = 0; }
Bytes ram(int address, int count) {
    return Bytes(machine.bus.ram.begin() + address, machine.bus.ram.begin() + address + count);
}

const char* const smallProgram = "10 PRINT \"SAVED\";1.5*2\r20 GOTO 40\r30 PRINT \"NOT HERE\"\r40 END\r";

TEST_P(BasicTape, ProgramRecordOnTheTapeAndBack) {
    start(true);
    type(smallProgram);
    type("SAVE \"PROG\"\r");
    const int program = symbol(image(), "PROGRAM");
    const int length = peekWord(symbol(image(), "VARTAB")) - program;
    Bytes expected(40, 0);
    for (char c : std::string("TZPROG\r")) expected.push_back(uint8_t(c));
    Bytes header = {0, 0, 0, uint8_t(length >> 8), uint8_t(length)};
    Bytes data = ram(program, length);
    expected.insert(expected.end(), header.begin(), header.end());
    expected.insert(expected.end(), data.begin(), data.end());
    expected.push_back(uint8_t(std::accumulate(header.begin(), header.end(), 0) +
                               std::accumulate(data.begin(), data.end(), 0)));
    EXPECT_EQ(tapeBytes(), expected);

    type("NEW\r");
    rewind();
    type("LOAD \"PROG\"\rCLS\rLIST\rRUN\r");
    EXPECT_EQ(shown(), (Lines{"OK", "LIST", "10 PRINT \"SAVED\";1.5*2", "20 GOTO 40", "30 PRINT \"NOT HERE\"", "40 END",
                              "OK", "RUN", "SAVED 3", "OK"}));
}

// A line of 250 characters, four rows, is entered, listed, saved and
// loaded whole; a longer one is refused and no part of it is entered, not
// even the row that starts with a line number of its own.
TEST_P(BasicTape, LongLinesWholeOnTheScreenAndTheTape) {
    start(true);
    std::string body;
    for (int i = 0; i < 239; ++i) body += char('A' + i % 26);
    const std::string longest = "10 PRINT \"" + body + "\"";
    ASSERT_EQ(longest.size(), 250u);
    std::string tooLong = "20 REM " + std::string(185, '-') + "30 PRINT \"WRONG\"";
    tooLong += std::string(251 - tooLong.size(), '-');
    type(longest + "\r" + tooLong + "\r");
    EXPECT_EQ(tail(1), (Lines{"LINE TOO LONG"}));
    Lines listing = {"OK", "LIST"};
    for (size_t at = 0; at < longest.size(); at += 64) listing.push_back(longest.substr(at, 64));
    listing.push_back("OK");
    type("CLS\rLIST\r");
    EXPECT_EQ(shown(), listing);

    type("SAVE \"LONG\"\rNEW\r");
    rewind();
    type("LOAD \"LONG\"\rCLS\rLIST\r");
    EXPECT_EQ(shown(), listing);
    type("CLS\rRUN\r");
    EXPECT_EQ(shown(), (Lines{"OK", "RUN", body.substr(0, 64), body.substr(64, 64), body.substr(128, 64),
                              body.substr(192), "OK"}));
}

// A program saved at 32K loads at 16K when it fits; one that does not
// leaves the program that was there.
TEST_P(BasicTapeMemory, ThirtyTwoKProgramsAtSixteenK) {
    startAt(1, true);
    std::string big;
    for (int line = 1; line <= 145; ++line) big += std::to_string(line) + " REM " + std::string(96, 'X') + "\r";
    type(big);
    type("SAVE \"BIG\"\rNEW\r");
    type(smallProgram);
    type("SAVE \"SMALL\"\r");
    ASSERT_TRUE(tapeWriteBack());

    startAt(0, true);
    type("10 REM OLD\rLOAD \"BIG\"\r");
    EXPECT_EQ(tail(3), (Lines{"FOUND BIG", error("OUT OF MEMORY"), "OK"}));
    type("CLS\rLIST\rLOAD \"SMALL\"\rCLS\rRUN\r");
    EXPECT_EQ(shown(), (Lines{"OK", "RUN", "SAVED 3", "OK"}));
    rewind();
    type("LOAD \"\"\rCLS\rLIST 145\r");  // the first record, whatever its name
    EXPECT_EQ(shown(), (Lines{"OK", "LIST 145", "OK"}));  // the old program stayed
}

TEST_P(BasicTape, SkippedNamesBadRecordsAndTheTapesEnd) {
    start(true);
    type(smallProgram);
    type("SAVE \"ONE\"\rSAVE \"TWO\"\r");
    rewind();
    type("CLS\rLOAD \"THREE\"\r");
    EXPECT_EQ(shown(), (Lines{"OK", "LOAD \"THREE\"", "SKIP ONE", "SKIP TWO", "NOT FOUND", "OK"}));

    tape.data[60] ^= 0xFF;  // a byte of the first record's data
    rewind();
    type("NEW\r10 REM KEPT\rCLS\rLOAD\rLIST\r");
    EXPECT_EQ(shown(), (Lines{"OK", "LOAD", "FOUND ONE", "TAPE ERROR", "OK", "LIST", "10 REM KEPT", "OK"}));
    type("CLS\rLOAD\rRUN\r");  // on to the next record, which is good
    EXPECT_EQ(shown(), (Lines{"OK", "LOAD", "FOUND TWO", "OK", "RUN", "SAVED 3", "OK"}));
}

TEST_F(BasicTape14K, MemoryBlocksAndDirectory) {
    start(1, true);
    poke(0x3000, {1, 2, 3, 4, 5, 6, 7, 8});
    type("SAVE \"P\"\rSAVEM \"BLOCK\",12288,12295\r");
    poke(0x3000, {0, 0, 0, 0, 0, 0, 0, 0});
    rewind();
    type("LOADM \"BLOCK\"\r");
    rewind();
    type("LOADM \"BLOCK\",&H3100\r");
    EXPECT_EQ(ram(0x3000, 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ram(0x3100, 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    rewind();
    type("CLS\rDIR\r");
    EXPECT_EQ(shown(), (Lines{"OK", "DIR", "FOUND P", " PROGRAM 2", "FOUND BLOCK", " BLOCK 3000 8", "OK"}));
    rewind();
    type("LOADM \"P\"\r");
    EXPECT_EQ(tail(3), (Lines{"FOUND P", "TYPE MISMATCH", "OK"}));
    // A block is only loaded into the BASIC's memory, never over the
    // system's RAM or into the I/O page.
    rewind();
    type("LOADM \"BLOCK\",256\r");
    EXPECT_EQ(tail(4), (Lines{"SKIP P", "FOUND BLOCK", "ILLEGAL FUNCTION CALL", "OK"}));
    rewind();
    type("LOADM \"BLOCK\",32761\r");  // its last byte would be $8000
    EXPECT_EQ(tail(2), (Lines{"ILLEGAL FUNCTION CALL", "OK"}));
}

// Nor past the top of the RAM there is, nor over the direct line being run
// (KBUF, from MEMTOP up): the block stops at MEMTOP.
TEST_F(BasicTape14K, MemoryBlocksStayBelowTheDirectLineAtEitherSize) {
    for (int ramOption : {0, 1}) {
        SCOPED_TRACE(ramOption);
        start(ramOption, true);
        const int top = peekWord(symbol("basic14k", "MEMTOP"));
        ASSERT_EQ(top, (ramOption == 0 ? 0x4000 : 0x8000) - symbol("basic14k", "KBUFLEN")) << "the direct line sits above MEMTOP";
        poke(0x3000, {1, 2, 3, 4, 5, 6, 7, 8});
        type("SAVEM \"BLOCK\",12288,12295\r");
        struct Target {
            int address;
            bool taken;
        };
        for (Target target : {Target{0x5000, ramOption == 1}, Target{top - 7, false}, Target{top - 8, true}}) {
            rewind();
            type("LOADM \"BLOCK\"," + std::to_string(target.address) + "\r");
            EXPECT_EQ(tail(2).front(), target.taken ? "FOUND BLOCK" : "ILLEGAL FUNCTION CALL") << target.address;
            if (target.taken) {
                EXPECT_EQ(ram(target.address, 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BasicTape, testing::ValuesIn(everyConfiguration), configurationName);
INSTANTIATE_TEST_SUITE_P(, BasicTapeMemory, testing::ValuesIn(everyBasic), configurationName);

}  // namespace
