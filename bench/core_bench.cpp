// Speed of the 6803 core on a realistic program (workload.asm).
//
//   RunCyclesTick       one 78 ms tick at the highest speed setting, 779922
//                       cycles: its time and the emulated MHz.
//   SteppedInstructions the same program driven by executeInstruction one
//                       call at a time, the plainest interpreter loop, for
//                       comparison with the run loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "core/cpu.h"
#include "machine/clock.h"
#include "workload.h"

namespace {

constexpr int32_t highestSpeedTick = 9999 * 78;

void requireWorkload(benchmark::State& state) {
    if (!loadWorkload(WORKLOAD_BIN)) state.SkipWithError("workload image missing: build the project first");
}

// Average cycles per instruction of the workload, measured by stepping it.
double cyclesPerInstruction() {
    loadWorkload(WORKLOAD_BIN);
    long cycles = 0, instructions = 0;
    while (cycles < 20'000'000) {
        cycles += executeInstruction();
        ++instructions;
    }
    return double(cycles) / double(instructions);
}

void RunCyclesTick(benchmark::State& state) {
    requireWorkload(state);
    const double cpi = cyclesPerInstruction();
    loadWorkload(WORKLOAD_BIN);
    for (auto _ : state) runCycles(highestSpeedTick);
    const double cycles = double(state.iterations()) * highestSpeedTick;
    state.counters["emulated_MHz"] = benchmark::Counter(cycles / 1e6, benchmark::Counter::kIsRate);
    state.counters["instructions_per_s"] = benchmark::Counter(cycles / cpi, benchmark::Counter::kIsRate);
    state.counters["cycles_per_instruction"] = cpi;
}
BENCHMARK(RunCyclesTick)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void SteppedInstructions(benchmark::State& state) {
    requireWorkload(state);
    long cycles = 0;
    for (auto _ : state) {
        long end = cycles + highestSpeedTick;
        while (cycles < end) cycles += executeInstruction();
    }
    state.counters["emulated_MHz"] = benchmark::Counter(double(cycles) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(SteppedInstructions)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
