/*
 * Runs the clock for a share of host time in each tick and derives the reached speed from the
 * cycles that went by. setTurbo opens a measuring window; runTurboTick runs slices and then calls
 * measure, which, once the window is long enough, stores the speed, redraws the status bar and
 * opens the next. One file-local struct holds the state they share.
 */
#include "shell/turbo.h"

#include <chrono>

#include "assets/menu_template.h"
#include "core/machine.h"
#include "machine/clock.h"
#include "shell/main_window.h"
#include "shell/texts.h"

namespace {

constexpr int turboStatusEntry = 191;

using Clock = std::chrono::steady_clock;

struct Turbo {
    bool on = false;
    Clock::time_point measureStart;
    int64_t cyclesAtStart = 0;
    int64_t reachedKHz = 0;  // 0 until the first measure
};

Turbo turbo;

int64_t millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

void startMeasure() {
    turbo.measureStart = Clock::now();
    turbo.cyclesAtStart = machine.clock.totalCycles;
}

void measure() {
    int64_t elapsed = millisecondsSince(turbo.measureStart);
    // Besides setting the pace, this keeps the divisor below from being zero. 60,000,000 cycles in
    // 500 ms give 120,000 kHz.
    if (elapsed < turboMeasureMilliseconds) return;
    // Cycles per millisecond are thousands of cycles per second: kHz.
    turbo.reachedKHz = (machine.clock.totalCycles - turbo.cyclesAtStart) / elapsed;
    startMeasure();
    refreshStatusBar();
}

}  // namespace

void setTurbo(bool on) {
    turbo.on = on;
    // Must precede the refresh below, so that the bar shows "..." instead of the previous
    // session's speed.
    turbo.reachedKHz = 0;
    startMeasure();
    platform.checkMenuItem(platform.context, commandTurbo, on);
    refreshStatusBar();
}

bool isTurbo() { return turbo.on; }

void runTurboTick() {
    Clock::time_point start = Clock::now();
    int32_t slice = machine.config.speedKHz * cyclesPerKHzTick;
    // A pause met inside (the stop on an invalid opcode) ends the tick.
    while (!isPaused() && millisecondsSince(start) < turboTickMilliseconds) runCycles(slice);
    measure();
}

std::string turboStatusText() {
    if (!turbo.on) return "";
    return messageWith(turboStatusEntry, turbo.reachedKHz ? std::to_string(turbo.reachedKHz) : "...");
}

// Leaves the menu check and the status bar alone, unlike setTurbo.
void resetTurbo() { turbo = Turbo{}; }
