#include "machine/clock.h"

#include "core/bus.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "devices/display.h"
#include "machine/host.h"

void periodicEvent() {
    hostPresent();
    hostStatusChanged();
    raiseIrq();
}

bool invalidOpcodeMet() {
    RunClock& clock = machine.clock;
    bool first = clock.undefinedOpcodeAddress < 0;
    clock.undefinedOpcodeAddress = uint16_t(machine.cpu.PC - 1);
    clock.undefinedOpcode = peekByte(clock.undefinedOpcodeAddress);
    if (machine.config.stopOnInvalidOpcode) {
        hostSetPause(true);
        hostNotify(35);
        return true;
    }
    if (first) hostNotify(35);
    return false;
}

namespace {

// The cycles after which the next thing happens: the budget is spent, the
// blink counter passes its period, or the slice counter passes its length.
int32_t cyclesToNextEvent(const RunClock& clock, int32_t budgetLeft) {
    int32_t untilBlink = clock.blinkPeriod - clock.blinkCycles + 1;
    int32_t untilSlice = sliceLength - clock.sliceCycles + 1;
    int32_t next = budgetLeft < untilBlink ? budgetLeft : untilBlink;
    return next < untilSlice ? next : untilSlice;
}

}  // namespace

void countCycles(int32_t cycles) {
    RunClock& clock = machine.clock;
    clock.blinkCycles += cycles;
    clock.sliceCycles += cycles;
    clock.totalCycles += cycles;
}

void passClockEvents() {
    RunClock& clock = machine.clock;
    if (clock.blinkCycles > clock.blinkPeriod) {
        clock.blinkCycles -= clock.blinkPeriod;
        displayBlink();
    }
    if (clock.sliceCycles > sliceLength) {
        clock.sliceCycles -= sliceLength;
        if (++clock.sliceCount >= slicesPerPeriod) {
            clock.sliceCount = 0;
            periodicEvent();
        }
    }
}

// The executor only counts cycles up to the next event; the counters are
// brought up to date there, which is the same as adding every instruction's
// cycles to each of them, since nothing happens in between.
void runCycles(int32_t budget) {
    if (budget <= 0) return;
    RunClock& clock = machine.clock;
    int32_t spent = 0;
    for (;;) {
        ExecutedRun run = executeFor(machine.cpu, cyclesToNextEvent(clock, budget - spent));
        bool stop = run.undefinedOpcode && invalidOpcodeMet();
        int32_t cycles = run.cycles + (run.undefinedOpcode && !stop ? undefinedOpcodeCycles : 0);
        spent += cycles;
        countCycles(cycles);
        if (stop) [[unlikely]]
            return;
        passClockEvents();
        if (spent >= budget) break;
    }
}
