// The machine's clock: the run loop and its periodic events.
//
// `runCycles(budget)` executes whole instructions until the budget is
// spent or an undefined opcode is met. Between instructions it keeps the
// run clock (`machine.clock`):
//   - the cursor blink toggles each time `blinkCycles` passes
//     `blinkPeriod` (`blinkPeriodCycles` after every program reset);
//   - a slice ends each time `sliceCycles` passes `sliceLength`; every
//     `slicesPerPeriod` slices the screen is presented, the status bar
//     refreshed and the IRQ raised, in that order;
//   - `totalCycles` adds up every cycle run.
// An undefined opcode ends the call; with the stop setting on, the machine
// pauses and notification 35 is posted.
#pragma once

#include <cstdint>

constexpr int32_t sliceLength = 3200;
constexpr int32_t slicesPerPeriod = 16;
constexpr int32_t periodCycles = sliceLength * slicesPerPeriod;  // presentation to presentation
constexpr int32_t blinkPeriodCycles = 300000;

void runCycles(int32_t budget);

// Every `slicesPerPeriod` slices: present, status bar, IRQ.
void periodicEvent();

// The undefined opcode's consequence with the stop setting on.
void invalidOpcodeMet();
