// The 6803 processor: one instruction, the run loop, resets and interrupts.
//
// `runCycles(budget)` executes whole instructions until the budget is
// spent or an undefined opcode is met, and is the machine's clock: it
// toggles the cursor blink every 300000 cycles and, every 16 slices of 3200
// cycles, presents the screen, refreshes the status bar and raises the IRQ.
#pragma once

#include "core/machine.h"

// Execute the instruction at PC: its cycle count, or -1 for an undefined
// opcode (PC is then one past it and nothing else has changed).
int executeInstruction();

// Execute instructions until PC is `address` or `limit` of them have run,
// with no clock: no cycles counted, no blink, no interrupt; an undefined
// opcode counts as one and is passed over. The number that ran.
int executeUntil(uint16_t address, int limit);

void runCycles(int32_t budget);

// The PANIC key: blink restarted, screen cleared, PC from the NMI vector.
void resetProgram();

// Power off and on: memory mapped and cleared, I/O $FF, tape re-mounted,
// CC $D0 and PC from the reset vector.
void coldStart();

// The maskable interrupt through $FFF8; lost when I is set.
void raiseIrq();

// Push PC, X, A, B, CC (the frame that RTI pulls).
void pushRegisterFrame();
