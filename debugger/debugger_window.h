// The debugger window: registers shown and edited, the I/O page, twenty
// lines disassembled from PC, runs to a break address (on execution, read
// or write), single step and step over. Its lower part, the memory panel,
// is debugger/memory_panel.h.
//
// While the window is open it owns the machine's progress. It pauses the
// machine as it opens, before the opener records its handle (so that the
// pause takes effect), and from then on `setPause` is inert: the processor
// moves only by the window's own steps and runs. Closing clears the
// opener's handle first and then puts the pause back as it was.
//
// A run is timer 1 of the window: every 100 ms up to 5000 instructions,
// each one `runCycles(1)` followed by the break test (see `runTick`).
// Only registers and the I/O list are refreshed during a run; the PC list
// and the screen follow at a stop or a step.
//
// Views read memory through `peekByte`, without side effects: a view that
// covers $8009 takes no byte from the tape and shows the port's stored
// value, and one that covers the watched address does not mark it read.
// The machine's own accesses (the breaks) and Modify are real accesses.
//
// The logic uses the machine, the disassembler, the message table and the
// platform interface (platform/platform.h); pause and screen go through
// the machine's host callbacks (machine/host.h), which the shell gives.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

enum RunMode : int { runNormal = 1, runNextStep = 2, runStepOver = 3 };

constexpr int debuggerTimerId = 1;
constexpr int debuggerTimerPeriod = 100;  // milliseconds
constexpr int instructionsPerTick = 5000;
constexpr int pcListLines = 20;

// The window's state; `machine.bus` keeps the watched address beyond it.
// The two addresses are kept in the settings file (by the shell).
struct DebuggerState {
    int breakAddress = 0;
    int dumpAddress = 0xF000;  // the memory panel's first address
    int language = 0;          // of the window's texts, given at opening
    DialogHandle window = 0;
    DialogHandle* opener = nullptr;  // the opener's record of the handle
    bool savedPause = false;
    int runMode = runNextStep;
    int stepOverAddress = -1;  // where a Step over stops, -1 for a plain step
    // The stack pointer at the call a Step over runs through, -1 for any
    // other run: a recursive call returns to the same address at a deeper
    // level first, with the stack below it, and the run goes on there.
    int stepOverStack = -1;
};

extern DebuggerState debugger;

void resetDebugger();

// Opens the window, its texts in `language`, unless `handle` holds one
// already; `handle` then holds it until the window clears it as it closes.
void openDebuggerWindow(DialogHandle& handle, int language);

// The window's events (platform dialog procedure).
void debuggerProcedure(DialogHandle dialog, const DialogEvent& event);

// A box read as a hexadecimal number: the first `width` characters only;
// leading blanks, a sign and a 0x prefix accepted, digits up to the first
// other character; 0 when no digit comes. A $ after the blanks and the
// sign is skipped and not counted in `width`. Never fails.
int readHexBox(const std::string& text, int width);

// Letters a-z as capitals; every other byte as it is.
std::string upperCase(std::string text);

// " 0 0 0 0 0 0": H I N Z V C, a digit 1 where CC has the bit.
std::string flagString(int cc);

// One dump line of 16 bytes from `address` (wrapping at $FFFF): "%04x",
// then "\t%02x" per byte, then a tab, two blanks and the bytes as
// characters (32-127 as themselves, others "."). 71 characters; the
// result is 16, the number of bytes shown.
int formatDumpLine(std::string& line, int address);

// The views.
void setDebuggerTexts(DialogHandle dialog);
void showRegisters(DialogHandle dialog);
void readRegisters(DialogHandle dialog);
void showIoPorts(DialogHandle dialog);
// List 928 from PC + `offset`; renews `stepOverAddress` from its first line.
void showPcDisassembly(DialogHandle dialog, int offset);
void showBreakPanel(DialogHandle dialog);

// Commands.
void execCommand(DialogHandle dialog);
void stopCommand(DialogHandle dialog);
void singleStep(DialogHandle dialog);
// One tick of timer 1 while a run goes on.
void runTick(DialogHandle dialog);
void closeDebuggerWindow(DialogHandle dialog);

// The machine changed under the open window (a reset, a state loaded): its
// views show the machine again, so that a Confirm change cannot put the
// old registers back. Nothing when no window is open.
void debuggerShowMachine();

// Lines of 30 (disassembly) or 71 (dump) characters use these tab stops,
// every 10 dialog units across the widest list.
const std::vector<int>& listTabStops();
