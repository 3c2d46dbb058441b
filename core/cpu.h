// The 6803 processor: one instruction, a run of instructions, interrupts.
//
// `executeFor(registers, limit)` is the executor's inner loop: machine/clock.h
// calls it between the clock's events.
#pragma once

#include "core/machine.h"

// Execute the instruction at PC: its cycle count, or -1 for an undefined
// opcode (PC is then one past it and nothing else has changed).
int executeInstruction();

struct ExecutedRun {
    int32_t cycles = 0;            // of the whole instructions run
    bool undefinedOpcode = false;  // the run ended on one (PC one past it)
};

// Execute instructions until PC is `address` or `limit` of them have run,
// with no clock: no cycles counted, no blink, no interrupt; an undefined
// opcode counts as one and is passed over. The number that ran.
int executeUntil(uint16_t address, int limit);

// Runs whole instructions on `registers` until at least `cycleLimit` cycles
// have run or an undefined opcode is met; at least one instruction runs.
ExecutedRun executeFor(CpuRegisters& registers, int32_t cycleLimit);

// The maskable interrupt through $FFF8; lost when I is set.
void raiseIrq();

// Push PC, X, A, B, CC (the frame that RTI pulls).
void pushRegisterFrame();
