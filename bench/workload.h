// The benchmark workload (workload.asm) loaded into a fresh machine.
#pragma once

#include <string>

constexpr int workloadStart = 0x1000;
constexpr int workloadIrq = 0x1100;
constexpr int workloadPrimeCount = 0x8E;  // big-endian word: primes found by the last sieve
constexpr int workloadTicks = 0x8C;       // big-endian word: interrupts taken

// A 32K machine with the 14K mapping, the workload in RAM, the IRQ vector
// pointing at its handler and PC at its start. False if the image is missing.
bool loadWorkload(const std::string& path);
