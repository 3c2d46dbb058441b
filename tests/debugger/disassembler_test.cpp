// The debugger's listing lines: layout, operand kinds, 16-bit wrap-around,
// and how the disassembler touches the bus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/bus.h"
#include "core/machine.h"
#include "core/opcodes.h"
#include "debugger/disassembler.h"
#include "machine/io_page.h"
#include "machine/start.h"

namespace {

struct Disassembly {
    std::string line;  // as the disassembler wrote it
    int next;
};

std::string upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string padded(std::string text, size_t width = 30) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// The 8K BASIC mapping has ROM under all of $C000-$DFFF and the monitor at
// $F800-$FFFF, so the addresses below can all hold bytes.
struct DisasmTest : ::testing::Test {
    void SetUp() override {
        resetWholeMachine();
        machine.config.basicOption = 0;
        configureMemory();
        machine.bus.watchAddress = -1;
    }
    void TearDown() override { resetWholeMachine(); }

    static uint8_t& byteAt(int address) {
        address &= 0xFFFF;
        if (address < machine.bus.ramLimit) return machine.bus.ram[address];
        if (address >= monitorStart) return machine.roms.monitor[address - monitorStart];
        if (address >= basic8kStart && address < basic8kStart + basic8kSize)
            return machine.roms.basic8k[address - basic8kStart];
        ADD_FAILURE() << "no memory at " << address;
        static uint8_t sink;
        return sink;
    }

    static void poke(int address, const std::vector<int>& bytes) {
        for (int byte : bytes) byteAt(address++) = uint8_t(byte);
    }

    // Disassembles into a buffer larger than needed, to see that exactly
    // 30 characters and a NUL are written.
    static Disassembly disassemble(int address) {
        char line[40];
        std::memset(line, '@', sizeof line);
        int next = disassembleAt(line, address);
        EXPECT_EQ(std::strlen(line), 30u) << line;
        EXPECT_EQ(line[31], '@') << "written past the NUL";
        return {line, next};
    }
};

struct ListingCase {
    int address;
    std::vector<int> bytes;  // from `address` on, wrapping at $FFFF
    const char* line;        // as the window shows it, upper-cased
    int next;
};

const ListingCase listingCases[] = {
    {0xC000, {0x86, 0x41}, "C000 8641      LDAA  #$41", 0xC002},
    {0xC002, {0xCE, 0x12, 0x34}, "C002 CE1234    LDX   #$1234", 0xC005},
    {0xC005, {0x96, 0x80}, "C005 9680      LDAA  /$80", 0xC007},
    {0xC007, {0xA7, 0x05}, "C007 A705      STAA  $05,X", 0xC009},
    {0xC009, {0xBD, 0xF8, 0x00}, "C009 BDF800    JSR   $F800", 0xC00C},
    {0xC00C, {0x26, 0xFE}, "C00C 26FE      BNE   $C00C", 0xC00E},
    {0xC00E, {0x39}, "C00E 39        RTS", 0xC00F},
    {0xC00F, {0x00}, "C00F 00        ????", 0xC010},
    {0xC010, {0x8D, 0x10}, "C010 8D10      BSR   $C022", 0xC012},
    {0xC017, {0x20, 0x80}, "C017 2080      BRA   $BF99", 0xC019},
    {0xFFFE, {0x7E, 0xC0, 0x00}, "FFFE 7EC000    JMP   $C000", 0x10001},
    // The operands of an instruction at $FFFF come from $0000 and $0001.
    {0xFFFF, {0xCE, 0x12, 0x34}, "FFFF CE1234    LDX   #$1234", 0x10002},
    {0xFFFF, {0x20, 0x00}, "FFFF 2000      BRA   $0001", 0x10001},
    // Above $FFFF only the low 16 bits are shown and read.
    {0x1C002, {0xCE, 0xAB, 0xCD}, "C002 CEABCD    LDX   #$ABCD", 0x1C005},
    {0x30100, {0x6E, 0xFF}, "0100 6EFF      JMP   $FF,X", 0x30102},
};

TEST_F(DisasmTest, ListingLines) {
    for (const ListingCase& c : listingCases) {
        SCOPED_TRACE(c.line);
        poke(c.address, c.bytes);
        Disassembly d = disassemble(c.address);
        EXPECT_EQ(upper(d.line), padded(c.line));
        EXPECT_EQ(d.next, c.next);
    }
}

// The window upper-cases; the disassembler itself leaves hex in lower case.
TEST_F(DisasmTest, HexIsLowerCaseBeforeTheWindowUpperCasesIt) {
    poke(0xC002, {0xCE, 0xAB, 0xCD, 0xAD, 0xEF});
    EXPECT_EQ(disassemble(0xC002).line, padded("c002 ceabcd    LDX   #$abcd"));
    EXPECT_EQ(disassemble(0xC005).line, padded("c005 adef      JSR   $ef,X"));
}

struct BranchCase {
    int address;
    int opcode;
    int offset;
    int target;
};

const BranchCase branchCases[] = {
    {0xC00C, 0x26, 0xFE, 0xC00C},  // a branch to itself
    {0x1000, 0x20, 0x80, 0x0F82},  // the farthest back
    {0x1000, 0x27, 0x7F, 0x1081},  // the farthest forward
    {0x1000, 0x21, 0x00, 0x1002},
    {0x0000, 0x2F, 0xFD, 0xFFFF},  // back across $0000
    {0xFFF0, 0x8D, 0x7F, 0x0071},  // BSR forward across $FFFF
};

TEST_F(DisasmTest, BranchTargets) {
    for (const BranchCase& c : branchCases) {
        SCOPED_TRACE(c.address);
        poke(c.address, {c.opcode, c.offset});
        Disassembly d = disassemble(c.address);
        char operand[8];
        std::snprintf(operand, sizeof operand, "$%04x", c.target);
        EXPECT_EQ(d.line.substr(21), padded(operand, 9));
        EXPECT_EQ(d.next, c.address + 2);
    }
}

TEST_F(DisasmTest, AgreesWithTheExecutorOnDefinedOpcodes) {
    int invalid = 0;
    for (int opcode = 0; opcode < 256; ++opcode) {
        SCOPED_TRACE(opcode);
        poke(0x1000, {opcode, 0x12, 0x34});
        Disassembly d = disassemble(0x1000);
        bool shownInvalid = d.line.substr(15, 6) == "????  ";
        EXPECT_EQ(shownInvalid, !isDefinedOpcode(uint8_t(opcode)));
        if (!shownInvalid) continue;
        ++invalid;
        char line[31];
        std::snprintf(line, sizeof line, "1000 %02x        ????", opcode);
        EXPECT_EQ(d.line, padded(line)) << "an undefined opcode has no operand";
        EXPECT_EQ(d.next, 0x1001);
    }
    EXPECT_EQ(invalid, 36);
}

TEST_F(DisasmTest, ReadsNothingPastTheInstruction) {
    for (int opcode = 0; opcode < 256; ++opcode) {
        SCOPED_TRACE(opcode);
        poke(0x1000, {opcode, 0x12, 0x34});
        int next = disassemble(0x1000).next;
        ASSERT_GE(next, 0x1001);
        ASSERT_LE(next, 0x1003);
        machine.bus.watchAddress = next;
        machine.bus.watchState = watchNone;
        disassemble(0x1000);
        EXPECT_EQ(machine.bus.watchState, watchNone);
    }
}

int tapeReads = 0;
uint8_t countingTapeRead() {
    ++tapeReads;
    return 0xEE;
}

struct IoCase {
    int address;
    std::vector<std::pair<int, int>> io;  // I/O page offset, value
    const char* line;
    int next;
};

// The tape port $8009 shows its stored value, no tape byte taken; $8008
// always reads 3.
const IoCase ioCases[] = {
    {0x8007, {{0x07, 0xCE}, {0x09, 0x5A}}, "8007 CE035A    LDX   #$035A", 0x800A},  // $8009 is the last operand byte
    {0x8009, {{0x09, 0xBD}, {0x0A, 0x12}, {0x0B, 0x34}}, "8009 BD1234    JSR   $1234", 0x800C},  // the opcode
    {0x8009, {{0x09, 0x39}, {0x0A, 0x12}}, "8009 39        RTS", 0x800A},
};

TEST_F(DisasmTest, ReadsTheIoPageWithoutSideEffects) {
    ioPagePort.read = [](int address) { return address == 0x8009 ? countingTapeRead() : ioRead(address); };
    for (const IoCase& c : ioCases) {
        SCOPED_TRACE(c.line);
        for (auto [offset, value] : c.io) machine.bus.io[offset] = uint8_t(value);
        tapeReads = 0;
        machine.bus.watchAddress = c.address;
        machine.bus.watchState = watchNone;
        Disassembly d = disassemble(c.address);
        EXPECT_EQ(upper(d.line), padded(c.line));
        EXPECT_EQ(d.next, c.next);
        EXPECT_EQ(tapeReads, 0);
        EXPECT_EQ(machine.bus.watchState, watchNone);
    }
}

}  // namespace
