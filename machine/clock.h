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
// An undefined opcode is passed over as an instruction of
// `undefinedOpcodeCycles`, and the run goes on with its periodic events (a
// loop holding one keeps its interrupts, screen and keys); the user is told
// once (notification 35) until the next program reset. With the stop
// setting on, it ends the call instead: the machine pauses and is told
// each time. Either way `machine.clock` keeps its address and byte.
#pragma once

#include <cstdint>

constexpr int32_t sliceLength = 3200;
constexpr int32_t slicesPerPeriod = 16;
constexpr int32_t periodCycles = sliceLength * slicesPerPeriod;  // presentation to presentation
constexpr int32_t blinkPeriodCycles = 300000;
constexpr int32_t undefinedOpcodeCycles = 2;  // as the shortest instruction: a run of them still spends the budget

// The window's timer runs the machine in ticks of 78 ms: 78 cycles a tick
// for each kHz of the speed setting.
constexpr int tickMilliseconds = 78;
constexpr int cyclesPerKHzTick = 78;

void runCycles(int32_t budget);

// The run loop's two steps after instructions that took `cycles`: the
// counters brought up to date, then the events they passed (blink, slice
// end, and every `slicesPerPeriod` slices the periodic event).
void countCycles(int32_t cycles);
void passClockEvents();

// Every `slicesPerPeriod` slices: present, status bar, IRQ.
void periodicEvent();

// An undefined opcode just passed over (PC one past it): recorded, told
// as above. True when the run stops there (the stop setting).
bool invalidOpcodeMet();
