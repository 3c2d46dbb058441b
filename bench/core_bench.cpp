// Speed of the 6803 core on a realistic program (workload.asm).
//
//   RunCyclesTick       one 78 ms tick at the highest speed setting, 779922
//                       cycles: its time and the emulated MHz.
//   SteppedInstructions the same program driven by executeInstruction one
//                       call at a time, the plainest interpreter loop, for
//                       comparison with the run loop.
//   RunnerProcess       zorbanex-run as a whole process, start to exit, on
//                       the same program as a 14K ROM image
//                       (workload_rom.asm): 60 emulated seconds at 9999 kHz.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

extern "C" char** environ;

// Runs the runner to its end; false if it could not start or failed.
bool runRunner(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunnerProcess(benchmark::State& state) {
    constexpr int speedKHz = 9999, seconds = 60;
    const std::vector<std::string> arguments = {ZORBANEX_RUN, "--rom-14k", WORKLOAD_ROM_BIN, "--speed",
                                                std::to_string(speedKHz), "--seconds", std::to_string(seconds)};
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!runRunner(arguments)) {
            state.SkipWithError("zorbanex-run failed: build the project first");
            return;
        }
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    const double cycles = double(state.iterations()) * speedKHz * 1000.0 * seconds;
    state.counters["emulated_MHz"] = cycles / total / 1e6;
}
BENCHMARK(RunnerProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
