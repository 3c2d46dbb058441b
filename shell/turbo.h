// Turbo: the machine as fast as the host allows, for a long computation
// or a long tape search.
//
// F11 (or File > Turbo) turns it on and off; the menu item shows a check
// while it is on. Each 78 ms tick then runs the clock in slices of one
// normal tick's cycles until `turboTickMilliseconds` of host time have
// gone, instead of the speed setting's one slice, so the window still
// serves its input between ticks. The status bar's last part shows the
// speed reached ("Turbo: 123456 kHz"), measured over about half a second.
// Turning it off returns to the setting at the next tick. A pause, the
// debugger and the keyboard injection take precedence, as with any tick.
#pragma once

#include <string>

constexpr int turboTickMilliseconds = 60;  // of the 78: the rest is for the window
constexpr int turboMeasureMilliseconds = 500;

void setTurbo(bool on);
bool isTurbo();

// One tick of turbo running (the timer calls it instead of `runCycles`).
void runTurboTick();

// The status bar's text for the speed reached; "" while turbo is off.
std::string turboStatusText();

// Program start: off.
void resetTurbo();
