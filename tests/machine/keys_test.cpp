// The key path: the latch, filled on demand from the host's key queue.
#include <vector>

#include "core/bus.h"
#include "devices/keyboard.h"
#include "machine/keys.h"
#include "system_fixture.h"

namespace {

struct Keys : SystemTest {
    void SetUp() override {
        SystemTest::SetUp();
        buildKeyLookup();
    }
    // What the firmware's key wait does: look at the latch, take the key.
    static int takeKey() {
        if (!(busRead(0x8007) & 0x80)) return -1;
        int code = busRead(0x8006);
        busWrite(0x8007, 0);
        return code;
    }
    static std::vector<int> queued() {
        std::vector<int> codes;
        for (int i = 0; i < queuedKeyCount(); ++i) codes.push_back(queuedKeyCode(i));
        return codes;
    }
};

TEST_F(Keys, TheLatchIsFilledWhenTheProgramLooksAndEmptiedWhenItTakes) {
    for (int code : {int('R'), int('U'), int('N'), 13}) queueKeyCode(uint8_t(code));
    EXPECT_FALSE(keyLatched()) << "nothing is latched before the program looks";
    EXPECT_EQ(takeKey(), 'R');
    // A key the display clears before it is taken comes again.
    EXPECT_EQ(busRead(0x8007), 0x80);
    busWrite(0x8004, 'X');
    busWrite(0x8005, '<');
    EXPECT_FALSE(keyLatched());
    EXPECT_EQ(takeKey(), 'U');
    EXPECT_EQ(takeKey(), 'N');
    EXPECT_EQ(takeKey(), 13);
    EXPECT_EQ(takeKey(), -1);
    EXPECT_EQ(queuedKeyCount(), 0);
}

TEST_F(Keys, WhatGoesIntoTheQueue) {
    queueKeyPress(vkA, 0);
    queueKeyPress(0x10, 1);  // Shift alone: no code
    queueKeyPress(vkA + 1, 2);
    EXPECT_EQ(queued(), (std::vector<int>{'A', 194}));
    // Auto-repeat: one waits at most.
    for (int i = 0; i < 5; ++i) queueKeyPress(vkA + 2, 0, true);
    EXPECT_EQ(queued(), (std::vector<int>{'A', 194, 'C'}));
    // Escape goes first, and into the latch in place of a key not taken.
    busRead(0x8007);
    EXPECT_EQ(busRead(0x8006), 'A');
    queueKeyCode(27);
    EXPECT_EQ(queued(), (std::vector<int>{27, 'A', 194, 'C'}));
    EXPECT_EQ(machine.bus.io[keyCodeRegister], 27);
    EXPECT_EQ(takeKey(), 27);
    EXPECT_EQ(takeKey(), 'A');
    // A repeat again once the waiting one is taken.
    EXPECT_EQ(takeKey(), 194);
    EXPECT_EQ(takeKey(), 'C');
    queueKeyPress(vkA + 2, 0, true);
    EXPECT_EQ(queued(), (std::vector<int>{'C'}));
}

// Escape pressed between the program's read of the code and its write of
// the flag: the program took the key it read, Escape comes next.
TEST_F(Keys, EscapeBetweenTheReadAndTheTakeLosesNothing) {
    queueKeyCode('Q');
    busRead(0x8007);
    EXPECT_EQ(busRead(0x8006), 'Q');
    queueKeyCode(27);
    busWrite(0x8007, 0);
    EXPECT_EQ(queued(), (std::vector<int>{27}));
    EXPECT_EQ(takeKey(), 27);
    EXPECT_EQ(takeKey(), -1);
}

TEST_F(Keys, AFullQueueRefusesAndTheResetsEmptyIt) {
    for (int i = 0; i < keyQueueCapacity; ++i) ASSERT_TRUE(queueKeyCode('A'));
    EXPECT_FALSE(queueKeyCode('B'));
    EXPECT_EQ(queuedKeyCount(), keyQueueCapacity);
    resetProgram();
    EXPECT_EQ(queuedKeyCount(), 0);
    queueKeyCode('A');
    coldStart();
    EXPECT_EQ(queuedKeyCount(), 0);
}

TEST_F(Keys, AKeyLatchedByOtherMeansIsLeftAlone) {
    queueKeyCode('Q');
    latchKey('Z');
    EXPECT_EQ(takeKey(), 'Z');
    EXPECT_EQ(queuedKeyCount(), 1) << "the queue's key was never in the latch";
    EXPECT_EQ(takeKey(), 'Q');
}

}  // namespace
