// The monitor of the 8K configuration, used as a user would: entered
// through its table slot (where the BASIC's MON goes), every command typed
// through the text injector, the replies read back from the screen.
#include <gtest/gtest.h>

#include <numeric>

#include "core/cpu.h"
#include "core/machine.h"
#include "devices/tape.h"
#include "firmware_machine.h"
#include "machine/clock.h"
#include "machine/keys.h"

namespace {

struct FirmwareMonitor : FirmwareMachine {
    std::string path;

    void SetUp() override {
        path = temp.file("tape.k7");
        boot(0, 1, path);
        machine.cpu.PC = symbol("basic8k", "mon_enter");  // the slot MON calls
        ASSERT_TRUE(runUntilWaiting());
        ASSERT_EQ(screen()[3], ">");
    }

    // Types a command and gives back the rows shown between it and the
    // next prompt.
    static std::vector<std::string> command(const std::string& line) {
        typeText(line + "\r");
        std::vector<std::string> rows = screen();
        int prompt = cursor() / 64;
        EXPECT_EQ(rows[prompt], ">") << "no prompt after " << line;
        int echo = prompt - 1;
        while (echo >= 0 && rows[echo] != ">" + line) --echo;
        EXPECT_GE(echo, 0) << line << " is not on the screen";
        if (echo < 0) return rows;
        return std::vector<std::string>(rows.begin() + echo + 1, rows.begin() + prompt);
    }

    static std::vector<uint8_t> ram(int address, size_t count) {
        return std::vector<uint8_t>(machine.bus.ram.begin() + address, machine.bus.ram.begin() + address + count);
    }
};

using Rows = std::vector<std::string>;

TEST_F(FirmwareMonitor, DumpShowsEightLinesOfBytesAndCharacters) {
    std::vector<uint8_t> bytes(64);
    std::iota(bytes.begin(), bytes.end(), uint8_t(0x3C));  // "<" up to $7B
    bytes[1] = 0x00;
    bytes[2] = 0xC1;  // shown as "." like every code that is no character
    poke(0x3000, bytes);
    Rows rows = command("D 3000");
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "3000 3C 00 C1 3F 40 41 42 43  <..?@ABC");
    EXPECT_EQ(rows[4], "3020 5C 5D 5E 5F 60 61 62 63  \\]^_....");
    EXPECT_EQ(rows[7], "3038 74 75 76 77 78 79 7A 7B  ........");

    // Past $FFFF the dump goes on at 0; the tape port is not read.
    poke(0x0000, {0x11, 0x22, 0x41, 0x42, 0x00, 0x01, 0x02, 0x03});
    EXPECT_EQ(command("d fff8")[1], "0000 11 22 41 42 00 01 02 03  .\"AB....");
    tapeWriteByte(0x99);
    tapeSeek(0);
    EXPECT_EQ(command("D 8008")[0].substr(0, 10), "8008 03 00");
    EXPECT_EQ(tape.position, 0);
}

TEST_F(FirmwareMonitor, ModifyChangesKeepsAndAnswersBadBytes) {
    poke(0x3000, {0x11, 0x22, 0x33, 0x44});
    typeText("M 3000\r");
    EXPECT_EQ(screen()[cursor() / 64], "3000 11");
    typeText("AB\r\rXYZ\r123\r1 2\r7\r.\r");
    Rows rows = screen();
    int row = cursor() / 64;
    EXPECT_EQ(rows[row], ">");
    const Rows expected = {"3000 11 AB", "3001 22",  "3002 33 XYZ", "BAD BYTE", "3002 33 123", "BAD BYTE",
                           "3002 33 1 2", "BAD BYTE", "3002 33 7",  "3003 44 ."};
    EXPECT_EQ(Rows(rows.begin() + row - 10, rows.begin() + row), expected);
    EXPECT_EQ(ram(0x3000, 4), (std::vector<uint8_t>{0xAB, 0x22, 0x07, 0x44}));

    // A byte that keeps nothing written is answered; Escape ends.
    typeText("M C000\r");
    typeText("12\r");
    rows = screen();
    row = cursor() / 64;
    EXPECT_EQ(rows[row - 1], "NOT RAM");
    EXPECT_EQ(rows[row], "C000 7E");
    pressKeys("\\e");
    EXPECT_EQ(screen()[cursor() / 64], ">");
}

// The routine of docs/monitor.md: entered with M, run with G, it prints
// through the table's putchar and returns with RTS.
TEST_F(FirmwareMonitor, RoutineEnteredWithModifyRunsAndReturns) {
    typeText("M 3000\r86\r41\rBD\rF8\r00\r39\r.\r");
    EXPECT_EQ(ram(0x3000, 6), (std::vector<uint8_t>{0x86, 0x41, 0xBD, 0xF8, 0x00, 0x39}));
    EXPECT_EQ(command("G 3000"), Rows{"A"});
    EXPECT_EQ(command("G 3000"), Rows{"A"});  // and again: the stack came back level
}

// A SWI in a routine run by G: the monitor shows its registers and X
// resumes it, so that its RTS still leads back to G.
TEST_F(FirmwareMonitor, SwiInARoutineBreaksAndXResumesIt) {
    poke(0x3000, {
                     0x86, 0x42,        // 3000 LDAA #$42
                     0xC6, 0x17,        // 3002 LDAB #$17
                     0xCE, 0x12, 0x34,  // 3004 LDX #$1234
                     0x3F,              // 3007 SWI
                     0xB7, 0x31, 0x00,  // 3008 STAA $3100
                     0x5C,              // 300B INCB
                     0xF7, 0x31, 0x01,  // 300C STAB $3101
                     0x39,              // 300F RTS
                 });
    Rows rows = command("G 3000");
    ASSERT_EQ(rows.size(), 1u);
    // S: the routine ran on the firmware's stack, called by G.
    EXPECT_EQ(rows[0].substr(0, 29), "PC=3008 A=42 B=17 X=1234 S=03");
    const std::string regs = rows[0];
    EXPECT_EQ(command("R"), Rows{regs});
    EXPECT_EQ(peek(0x3100), 0x00);
    // X goes on in the routine; its RTS ends G, and the monitor is back.
    EXPECT_EQ(command("X"), Rows{});
    EXPECT_EQ(peek(0x3100), 0x42);
    EXPECT_EQ(peek(0x3101), 0x18);
    EXPECT_EQ(command("D 3100")[0].substr(0, 10), "3100 42 18");
    EXPECT_GT(machine.cpu.SP, 0x0300);  // the firmware's stack, not run down
}

TEST_F(FirmwareMonitor, BlockSavedOnTapeLoadsBackElsewhereOrWhereItCameFrom) {
    std::vector<uint8_t> block(300);
    std::iota(block.begin(), block.end(), uint8_t(5));
    poke(0x3000, block);
    EXPECT_EQ(command("s data 3000 312b"), Rows{});  // names read as capitals
    EXPECT_EQ(command("S TWO 3000 3000"), Rows{});
    std::vector<uint8_t> header(40, 0);
    for (char c : std::string("TZDATA\r")) header.push_back(uint8_t(c));
    for (uint8_t b : {0x01, 0x30, 0x00, 0x01, 0x2C}) header.push_back(b);
    ASSERT_GT(tape.length, int(header.size()));
    EXPECT_EQ(std::vector<uint8_t>(tape.data.get(), tape.data.get() + header.size()), header);

    tapeSeek(0);
    EXPECT_EQ(command("L TWO 5000"), (Rows{"SKIP DATA", "FOUND TWO", "5000-5000"}));
    EXPECT_EQ(peek(0x5000), 5);

    tapeSeek(0);
    EXPECT_EQ(command("L DATA 6000"), (Rows{"FOUND DATA", "6000-612B"}));
    EXPECT_EQ(ram(0x6000, 300), block);

    poke(0x3000, std::vector<uint8_t>(300, 0));
    tapeSeek(0);
    EXPECT_EQ(command("L"), (Rows{"FOUND DATA", "3000-312B"}));  // the next block, to its own address
    EXPECT_EQ(ram(0x3000, 300), block);
}

TEST_F(FirmwareMonitor, BadArgumentsAreAnswered) {
    struct Case {
        const char* line;
        const char* reply;
    };
    const Case cases[] = {
        {"Q", "?"},
        {"D", "BAD ADDRESS"},
        {"D 30G0", "BAD ADDRESS"},
        {"D 12345", "BAD ADDRESS"},
        {"D 3000 3010", "TOO MANY ARGUMENTS"},
        {"M", "BAD ADDRESS"},
        {"M ZZ", "BAD ADDRESS"},
        {"G", "BAD ADDRESS"},
        {"G 3000 1", "TOO MANY ARGUMENTS"},
        {"R", "NO SWI"},
        {"R 1", "TOO MANY ARGUMENTS"},
        {"X", "NO SWI"},
        {"B 1", "TOO MANY ARGUMENTS"},
        {"S", "BAD NAME"},
        {"S LONGER 3000 3001", "BAD NAME"},
        {"S A", "BAD ADDRESS"},
        {"S A 3000", "BAD ADDRESS"},
        {"S A 3001 3000", "BAD RANGE"},
        {"S A 0 FFFF", "BAD RANGE"},
        {"S A 3000 3001 5", "TOO MANY ARGUMENTS"},
        {"L LONGER", "BAD NAME"},
        {"L A 50X0", "BAD ADDRESS"},
        {"L A 5000 1", "TOO MANY ARGUMENTS"},
        {"L A", "NOT FOUND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(command(c.line), Rows{c.reply});
    }
    EXPECT_EQ(tape.length, 0);  // no S wrote anything
}

TEST_F(FirmwareMonitor, LoadRefusesWhatItCannotTake) {
    poke(0x3000, std::vector<uint8_t>(16, 0x77));
    ASSERT_EQ(command("S BLK 3000 300F"), Rows{});
    const int type = 40 + 2 + 4;  // leader, "TZ", "BLK" and CR
    const Rows noRoom = {"FOUND BLK", "NO ROOM"};
    tapeSeek(0);
    EXPECT_EQ(command("L BLK 7FF8"), noRoom);  // past the top of the 32K
    tapeSeek(0);
    EXPECT_EQ(command("L BLK 0100"), noRoom);  // the firmware's own memory
    tapeSeek(0);
    EXPECT_EQ(command("L BLK 0"), noRoom);  // an address, not "its own"
    tapeSeek(0);
    EXPECT_EQ(command("L BLK 7FF0"), (Rows{"FOUND BLK", "7FF0-7FFF"}));  // just fits
    EXPECT_EQ(peek(0x7FFF), 0x77);

    tape.data[type + 5 + 3] ^= 1;  // a data byte
    tapeSeek(0);
    EXPECT_EQ(command("L BLK"), (Rows{"FOUND BLK", "TAPE ERROR"}));
    tape.data[type] = 0;  // a BASIC program
    tapeSeek(0);
    EXPECT_EQ(command("L BLK"), (Rows{"FOUND BLK", "NOT A BLOCK"}));
}

// A block of no bytes (no S makes one, a tape may hold one) shows its
// address alone.
TEST_F(FirmwareMonitor, ABlockOfNoBytesShowsItsAddressAlone) {
    std::vector<uint8_t> record(40, 0);
    for (char c : std::string("TZE\r")) record.push_back(uint8_t(c));
    for (uint8_t b : {0x01, 0x30, 0x00, 0x00, 0x00, 0x31}) record.push_back(b);  // header, check byte
    machine.config.tapeWriteProtect = false;
    for (uint8_t b : record) tapeWriteByte(b);
    tapeSeek(0);
    EXPECT_EQ(command("L E"), (Rows{"FOUND E", "3000"}));
}

// Escape while L searches a long tape with no record on it.
TEST_F(FirmwareMonitor, EscapeStopsTheSearch) {
    for (int i = 0; i < 100000; ++i) tapeWriteByte(i % 500 ? 0 : 1);
    tapeSeek(0);
    typeText("L");
    latchKey(13);
    runCycles(200000);
    ASSERT_GT(tape.position, 1000);
    ASSERT_LT(tape.position, 90000);  // still searching
    latchKey(27);
    ASSERT_TRUE(runUntilWaiting());
    Rows rows = screen();
    EXPECT_EQ(rows[cursor() / 64 - 1], "BREAK");
}

// MON at the BASIC's prompt enters the monitor, and B comes back to it.
using FirmwareMonitorEntry = FirmwareMachine;

TEST_F(FirmwareMonitorEntry, MonAtThePromptEntersTheMonitorAndBComesBack) {
    boot(0, 1);
    typeText("MON\r");
    EXPECT_EQ(screen()[cursor() / 64], ">");
    typeText("B\r");
    Rows rows = screen();
    EXPECT_EQ(rows[cursor() / 64 - 2], ">B");
    EXPECT_EQ(rows[cursor() / 64 - 1], "OK");
}

}  // namespace
