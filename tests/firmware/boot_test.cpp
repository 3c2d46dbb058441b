// The starts: cold start in every configuration, the PANIC key's warm
// start, SWI, and the tick counter.
#include <gtest/gtest.h>

#include "core/cpu.h"
#include "core/machine.h"
#include "firmware_machine.h"
#include "machine/clock.h"
#include "machine/start.h"

namespace {

using FirmwareBoot = FirmwareMachine;

TEST_F(FirmwareBoot, BannerFreeMemoryAndPromptInEveryConfiguration) {
    struct Case {
        int basic, ram;
        const char* banner;
        const char* free;
    };
    const Case cases[] = {
        {1, 1, "ZORBANEX BASIC 14K", "30207 BYTES FREE"},
        {1, 0, "ZORBANEX BASIC 14K", "13823 BYTES FREE"},
        {0, 1, "ZORBANEX BASIC 8K", "30207 BYTES FREE"},
        {0, 0, "ZORBANEX BASIC 8K", "13823 BYTES FREE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner + std::string(" ") + c.free);
        boot(c.basic, c.ram);
        std::vector<std::string> expected(16);
        expected[0] = c.banner;
        expected[1] = c.free;
        expected[2] = "OK";
        EXPECT_EQ(screen(), expected);
        // The latch held $FF at power-on: had it been taken as a key, the
        // cursor would not wait at the start of the row below the prompt.
        EXPECT_EQ(cursor(), 3 * 64);
        EXPECT_EQ(peekWord(symbol(c.basic ? "basic14k" : "basic8k", "RAMTOP")), c.ram ? 0x8000 : 0x4000);
    }
}

// The PANIC key: the display is cleared and the NMI entry runs; the
// program's memory stays, the prompt comes back at the top.
TEST_F(FirmwareBoot, PanicKeyWarmStartKeepsMemoryAndShowsThePrompt) {
    for (int basic : {1, 0}) {
        SCOPED_TRACE(basic ? "14K" : "8K");
        boot(basic);
        typeText("SOME TEXT\r");
        poke(0x0800, {0x12, 0x34, 0x56});
        machine.cpu.SP = 0x0250;  // wherever a program left it
        resetProgram();
        ASSERT_TRUE(runUntilWaiting());
        std::vector<std::string> expected(16);
        expected[0] = "OK";
        EXPECT_EQ(screen(), expected);
        EXPECT_EQ(cursor(), 64);
        EXPECT_EQ(peek(0x0800), 0x12);
        EXPECT_EQ(peek(0x0802), 0x56);
        EXPECT_GT(machine.cpu.SP, 0x0300);  // the firmware's stack again
        typeText("PRINT \"AGAIN\"\r");  // and the editor works from the new screen
        EXPECT_EQ(screen()[2], "AGAIN");
    }
}

// A program in RAM: A = $42, SWI, then stores A and B and stops at a second SWI.
const std::vector<uint8_t> swiProgram = {
    0x86, 0x42,        // 3000 LDAA #$42
    0xC6, 0x17,        // 3002 LDAB #$17
    0xCE, 0x12, 0x34,  // 3004 LDX #$1234
    0x3F,              // 3007 SWI
    0xB7, 0x31, 0x00,  // 3008 STAA $3100
    0xF7, 0x31, 0x01,  // 300B STAB $3101
    0x3F,              // 300E SWI
};

void startProgram() {
    FirmwareMachine::poke(0x3000, swiProgram);
    machine.cpu.PC = 0x3000;
    machine.cpu.SP = 0x2FFF;
}

TEST_F(FirmwareBoot, SwiIn14kShowsItsFrameAndReturnsToThePrompt) {
    boot(1);
    startProgram();
    ASSERT_TRUE(runUntilWaiting());
    std::vector<std::string> lines = screen();
    EXPECT_EQ(lines[3], "PC=3008 A=42 B=17 X=1234 S=2FFF CC=C0");
    EXPECT_EQ(lines[4], "OK");
    EXPECT_EQ(cursor(), 5 * 64);
}

TEST_F(FirmwareBoot, SwiIn8kEntersTheMonitorWhichResumesAndGoesBack) {
    boot(0);
    startProgram();
    ASSERT_TRUE(runUntilWaiting());
    std::vector<std::string> lines = screen();
    EXPECT_EQ(lines[3], "PC=3008 A=42 B=17 X=1234 S=2FFF CC=C0");
    EXPECT_EQ(lines[4], ">");
    pressKeys(R"(r\r)");  // lower case reads as the command
    EXPECT_EQ(screen()[5], "PC=3008 A=42 B=17 X=1234 S=2FFF CC=C0");
    pressKeys(R"(X\r)");  // on to the second SWI
    EXPECT_EQ(peek(0x3100), 0x42);
    EXPECT_EQ(peek(0x3101), 0x17);
    EXPECT_EQ(screen()[7], "PC=300F A=42 B=17 X=1234 S=2FFF CC=C0");
    pressKeys(R"(Q\rB\r)");
    lines = screen();
    EXPECT_EQ(lines[9], "?");
    EXPECT_EQ(lines[11], "OK");  // the BASIC's prompt, the screen kept
    EXPECT_EQ(lines[3], "PC=3008 A=42 B=17 X=1234 S=2FFF CC=C0");
}

TEST_F(FirmwareBoot, InterruptCountsTicks) {
    for (int basic : {1, 0}) {
        SCOPED_TRACE(basic ? "14K" : "8K");
        boot(basic);
        uint16_t ticks = symbol(basic ? "basic14k" : "monitor", "TICKS");
        uint16_t before = peekWord(ticks);
        runCycles(51200 * 40);  // waiting for a key, interrupts enabled
        EXPECT_EQ(peekWord(ticks) - before, 40);
    }
}

}  // namespace
