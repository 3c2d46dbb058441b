// The benchmark's 6803 program, assembled by dasm, run to known results:
// every instruction class the sieve, copy and arithmetic use, and the
// periodic interrupt taken through its vector and returned from.
#include <gtest/gtest.h>

#include "bench/workload.h"
#include "core/bus.h"
#include "core/cpu.h"
#include "machine/clock.h"
#include "machine/start.h"

TEST(Workload, SieveCountsThePrimesBelow2048AndInterruptsAreServed) {
    resetWholeMachine();
    ASSERT_TRUE(loadWorkload(WORKLOAD_BIN));
    runCycles(5'000'000);
    EXPECT_EQ(readWord(workloadPrimeCount), 309);
    int ticks = readWord(workloadTicks);
    EXPECT_NEAR(ticks, 5'000'000 / 51200, 1);
    EXPECT_EQ(busRead(0x3000 + 100), busRead(0x2000 + 100)) << "block copied";
    resetWholeMachine();
}
