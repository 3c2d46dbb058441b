// The run loop's budget and clock bookkeeping, the resets and the IRQ.
#include <algorithm>
#include <string>
#include <vector>

#include "devices/display.h"
#include "devices/keyboard.h"
#include "machine/clock.h"
#include "system_fixture.h"

namespace {

// Every host callback logs here, so a test can check the order across different callbacks as well
// as their number. SetUp() empties it, since it outlives each fixture.
std::vector<std::string> events;
bool pausedState = false;

void record(const char* what) { events.push_back(what); }

class RunLoop : public SystemTest {
protected:
    void SetUp() override {
        events.clear();
        pausedState = false;
        HostCallbacks callbacks;
        callbacks.present = [] { record("present"); };
        callbacks.statusChanged = [] { record("status"); };
        // The pause state is really kept, not just logged, because coldStart() has to find out
        // whether the machine was paused and restore that.
        callbacks.setPause = [](bool on) {
            pausedState = on;
            record(on ? "pause on" : "pause off");
        };
        callbacks.isPaused = [] { return pausedState; };
        callbacks.notify = [](int number) { events.push_back("notify " + std::to_string(number)); };
        resetWholeMachine(callbacks);
        // RAM full of NOPs (2 cycles each) with interrupts masked.
        for (int a = 0; a < 0x8000; ++a) machine.bus.ram[a] = 0x01;
        machine.cpu.CC = 0xC0 | flagI;
        machine.cpu.PC = 0x0100;
        machine.clock.blinkPeriod = 300000;
    }

    int count(const char* what) { return int(std::count(events.begin(), events.end(), std::string(what))); }
};

TEST_F(RunLoop, BudgetRules) {
    // A budget of zero or less runs nothing, not even the one instruction that a budget of 1 gets.
    runCycles(0);
    runCycles(-5);
    EXPECT_EQ(machine.cpu.PC, 0x0100);

    poke(0x0100, {0xBD, 0x20, 0x00});  // JSR: 6 cycles
    machine.cpu.SP = 0x7000;
    runCycles(1);
    EXPECT_EQ(machine.cpu.PC, 0x2000) << "one instruction, whatever its cost";

    runCycles(7);  // NOPs: 4 of them reach 8 >= 7
    EXPECT_EQ(machine.cpu.PC, 0x2004);
    EXPECT_EQ(machine.clock.sliceCycles, 6 + 8);
    EXPECT_EQ(machine.clock.totalCycles, 6 + 8);
    // The budget is even and each NOP costs 2, so the run ends exactly on it and the total can be
    // compared for equality.
    runCycles(3 * sliceLength);
    EXPECT_EQ(machine.clock.totalCycles, 6 + 8 + 3 * sliceLength) << "the total runs on across slices";
}

// An undefined opcode is passed over and the run goes on, periodic events
// included: a loop that holds one keeps its screen, status bar and
// interrupts; the user is told once until the next program reset.
TEST_F(RunLoop, UndefinedOpcodeIsPassedOverAndToldOnce) {
    // The branch ends at 0x0103 and its offset 0xFD is -3, which leads back to 0x0100. The
    // undefined opcode is therefore met on every pass, yet only the first is told.
    poke(0x0100, {0x00, 0x20, 0xFD});  // undefined, BRA back to it
    runCycles(2 * periodCycles + 100);
    EXPECT_EQ(count("notify 35"), 1);
    EXPECT_EQ(count("present"), 2);
    EXPECT_EQ(count("status"), 2);
    // The last instruction may overshoot the budget, and the run may end on either instruction of
    // the loop, so neither the total nor PC is checked for a single value.
    EXPECT_GE(machine.clock.totalCycles, 2 * periodCycles + 100);
    EXPECT_TRUE(machine.cpu.PC == 0x0101 || machine.cpu.PC == 0x0100);
    EXPECT_EQ(machine.clock.undefinedOpcodeAddress, 0x0100);
    EXPECT_EQ(machine.clock.undefinedOpcode, 0x00);
    EXPECT_FALSE(pausedState);

    // A budget of one ends after it, as after any instruction.
    machine.cpu.PC = 0x0100;
    int64_t total = machine.clock.totalCycles;
    runCycles(1);
    EXPECT_EQ(machine.cpu.PC, 0x0101);
    EXPECT_EQ(machine.clock.totalCycles, total + undefinedOpcodeCycles);

    resetProgram();  // the next one is news again
    // resetProgram() loads PC from a vector, so the loop's address has to be set again.
    machine.cpu.PC = 0x0100;
    runCycles(10);
    EXPECT_EQ(count("notify 35"), 2);
}

// With the stop setting on, each one ends the call, pauses and is told.
TEST_F(RunLoop, UndefinedOpcodeStopsTheMachineWithTheStopSetting) {
    machine.config.stopOnInvalidOpcode = true;
    poke(0x0103, {0x02, 0x01, 0x01});
    machine.cpu.PC = 0x0100;
    runCycles(1000);
    // Three NOPs make the 6 cycles, and PC ends just past the undefined opcode at 0x0103. A later
    // run therefore goes on from there instead of stopping at the same one again.
    EXPECT_EQ(machine.cpu.PC, 0x0104);
    EXPECT_EQ(machine.clock.sliceCycles, 6) << "the NOPs before it counted";
    EXPECT_EQ(events, (std::vector<std::string>{"pause on", "notify 35"}));
    EXPECT_EQ(machine.clock.undefinedOpcodeAddress, 0x0103);
    events.clear();
    // Told again without a program reset in between, unlike when the opcode is passed over. The
    // run also goes ahead although pausedState is still true: runCycles() leaves it to its caller
    // to respect the pause.
    poke(0x0104, {0x02});
    runCycles(1000);
    EXPECT_EQ(events, (std::vector<std::string>{"pause on", "notify 35"}));
}

TEST_F(RunLoop, BlinkTogglesStrictlyAboveItsPeriod) {
    // 299998 + 2 only equals the period, so nothing toggles. From 299999 the count reaches 300001:
    // the phase changes and the 1 left over is kept, so the blink does not drift.
    machine.clock.blinkCycles = 300000 - 2;
    runCycles(1);
    EXPECT_EQ(machine.clock.blinkCycles, 300000);
    EXPECT_EQ(textDisplay.blinkPhase, 0);
    machine.clock.blinkCycles = 300000 - 1;
    runCycles(1);
    EXPECT_EQ(machine.clock.blinkCycles, 1);
    EXPECT_EQ(textDisplay.blinkPhase, 1) << "toggled once";
}

TEST_F(RunLoop, SixteenSlicesPresentRefreshAndInterruptInThatOrder) {
    machine.clock.sliceCycles = 3198;
    runCycles(1);
    EXPECT_EQ(machine.clock.sliceCycles, 3200) << "exactly 3200 does not end a slice";
    EXPECT_EQ(machine.clock.sliceCount, 0);
    // 3200 + 2 = 3202 is above the limit: one slice is counted and the 2 cycles over go to the
    // next.
    runCycles(1);
    EXPECT_EQ(machine.clock.sliceCycles, 2);
    EXPECT_EQ(machine.clock.sliceCount, 1);

    // Fifteen slices so far, then one more with I clear.
    romWord(0xFFF8, 0x4000);
    // One NOP from here takes the count to 3202, which ends the sixteenth slice, and with it come
    // the screen, the status bar and the interrupt.
    machine.clock.sliceCount = 15;
    machine.clock.sliceCycles = 3200;
    machine.cpu.CC = 0xC0;
    machine.cpu.SP = 0x7000;
    machine.cpu.PC = 0x0200;
    runCycles(1);
    EXPECT_EQ(events, (std::vector<std::string>{"present", "status"}));
    EXPECT_EQ(machine.clock.sliceCount, 0);
    EXPECT_EQ(machine.cpu.PC, 0x4000);
    EXPECT_EQ(machine.cpu.CC & flagI, flagI);
    // The 6800 pushes seven bytes downwards from SP: the return address 0x0201 low byte first,
    // then X, A, B and last CC, six below the start.
    EXPECT_EQ(machine.bus.ram[0x7000 - 6], 0xC0) << "the frame holds CC with I clear";
    EXPECT_EQ(machine.bus.ram[0x7000 - 1], 0x02) << "return address after the NOP";
    EXPECT_EQ(machine.bus.ram[0x7000], 0x01);
}

TEST_F(RunLoop, InterruptIsLostWhileMasked) {
    romWord(0xFFF8, 0x4000);
    // The 2 extra cycles matter: a slice ends only above 3200, so the sixteenth ends at 16 * 3200
    // + 2 = 51202 cycles. With 51200 there would be no presentation yet.
    runCycles(51200 + 2);  // I set: presentations happen, the request is dropped
    EXPECT_EQ(count("present"), 1);
    EXPECT_EQ(machine.cpu.PC, 0x0100 + (51200 + 2) / 2) << "no interrupt entry";
    machine.cpu.PC = 0x0100;
    machine.cpu.SP = 0x7000;
    machine.cpu.CC = 0xC0;  // cleared now: nothing was held for later
    runCycles(2);
    EXPECT_NE(machine.cpu.PC, 0x4000);
    runCycles(51200);
    EXPECT_EQ(count("present"), 2);
    EXPECT_GE(machine.cpu.PC, 0x4000);
}

TEST_F(RunLoop, ResetProgramKeepsRegistersAndTakesTheNmiVector) {
    romWord(0xFFFC, 0xDE9F);
    // Different values in each register, so that one overwritten or swapped shows. SP must still
    // be 4 afterwards: the vector is taken without pushing a frame, as a real NMI would.
    machine.cpu = {1, 2, 3, 4, 5, 0xC7, 0};
    machine.clock.blinkCycles = 1234;
    frameBuffer.pixels.fill(0x123456);
    resetProgram();
    EXPECT_EQ(machine.cpu.PC, 0xDE9F);
    EXPECT_EQ(machine.cpu.SP, 4);
    EXPECT_EQ(machine.cpu.CC, 0xC7);
    EXPECT_EQ(machine.clock.blinkCycles, 0);
    EXPECT_EQ(machine.clock.blinkPeriod, 300000);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(frameBuffer.pixels[0], paletteBackground) << "the screen cleared";
}

TEST_F(RunLoop, ColdStartInItsOrder) {
    romWord(0xFFFE, 0xD52B);
    machine.bus.ram[0x1234] = 9;
    machine.bus.ram[0x6000] = 9;
    machine.cpu = {1, 2, 3, 4, 5, 0xC7, 0};
    machine.clock.sliceCycles = 77;
    machine.clock.sliceCount = 3;
    pausedState = false;
    coldStart();
    EXPECT_EQ(events, (std::vector<std::string>{"pause on", "status", "pause off"}));
    EXPECT_EQ(keyLookup[vkA][0], 'A') << "the key lookup rebuilt";
    EXPECT_EQ(machine.cpu.PC, 0xD52B);
    // From 0xC7 the interrupt mask is set and the condition flags are cleared, giving 0xD0, while
    // A, B, X and SP keep their values.
    EXPECT_EQ(machine.cpu.CC, 0xD0);
    EXPECT_EQ(machine.cpu.A, 1);
    EXPECT_EQ(machine.cpu.B, 2);
    EXPECT_EQ(machine.cpu.X, 3);
    EXPECT_EQ(machine.cpu.SP, 4);
    EXPECT_EQ(machine.bus.ram[0x1234], 0);
    EXPECT_EQ(machine.bus.ram[0x6000], 0);
    for (uint8_t reg : machine.bus.io) EXPECT_EQ(reg, 0xFF);
    EXPECT_EQ(machine.clock.sliceCycles, 77) << "slices are never reset";
    EXPECT_EQ(machine.clock.sliceCount, 3);

    // The cold start pauses the machine while it works and then puts back the state it found, so
    // here the last call must be "pause on" again.
    events.clear();
    pausedState = true;
    coldStart();
    EXPECT_EQ(events.back(), "pause on") << "a paused machine stays paused";
}

// This reset goes further than coldStart(): slice counts, the watch address and the configuration
// return to their initial values too, and PC becomes 0 without a vector being read.
TEST_F(RunLoop, ResetMachineReturnsToProgramStart) {
    machine.cpu.PC = 0x1234;
    machine.clock.sliceCount = 4;
    machine.bus.watchAddress = 7;
    machine.config.speedKHz = 9999;
    resetMachine();
    EXPECT_EQ(machine.cpu.PC, 0);
    EXPECT_EQ(machine.clock.sliceCount, 0);
    EXPECT_EQ(machine.bus.watchAddress, 0);
    EXPECT_EQ(machine.config.speedKHz, 1000);
    EXPECT_EQ(busRead(0x0100), 0);
}

}  // namespace
