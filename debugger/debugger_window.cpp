/*
 * Connects a dialog to the emulated machine: it prints registers, I/O bytes and disassembly into
 * controls, parses typed hexadecimal back into the registers, and drives the processor one short
 * run at a time. Dialog events enter through `debuggerProcedure`, which passes button presses to
 * the commands and timer events to `runTick`. A run is therefore not a loop inside Exec but a
 * timer started there, which ends at a break, a single step, Stop or closing. `debugger` holds the
 * mode, addresses and stack level shared between those events, while the address compared during a
 * run sits in `machine.bus`. `showPcDisassembly` does more than display, since it also works out
 * where a step over may end.
 */
#include "debugger/debugger_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assets/debugger_template.h"
#include "assets/messages.h"
#include "core/bus.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "core/opcodes.h"
#include "debugger/disassembler.h"
#include "debugger/memory_panel.h"
#include "machine/clock.h"
#include "machine/host.h"

DebuggerState debugger;

// Replaces the record only: it closes no dialog, stops no timer and puts back no pause, so it
// belongs where no window is open.
void resetDebugger() { debugger = DebuggerState{}; }

namespace {

// The list font: a fixed pitch, so that the columns of the lines align.
constexpr FontKind listFont = FontKind::fixed;
constexpr int listFontHeight = 14;
constexpr int listFontWidth = 8;

constexpr int debuggerLists[] = {debugIoList, debugPcList, debugDumpDisassembly, debugDumpList};
// The boxes whose typed letters are turned into capitals; a new hexadecimal box needs an entry
// here to get the same treatment.
constexpr int hexBoxes[] = {debugPC, debugA, debugB, debugX, debugSP, debugCC, debugBreakAddress,
                            debugDumpAddress, debugDumpValue};

// The width serves both directions: digits printed by `showRegisters`, and characters accepted by
// `readRegisters`.
struct RegisterBox {
    int control;
    int width;  // hexadecimal digits
};

// In the order `readRegisters` stores them.
constexpr RegisterBox registerBoxes[] = {
    {debugX, 4}, {debugSP, 4}, {debugPC, 4}, {debugA, 2}, {debugB, 2}, {debugCC, 2},
};

// ASCII only: whatever else is typed (UTF-8 included) stays as it is.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// CC is the default case, so a control missing from the switch would read as CC here and overwrite
// CC in `storeRegister`.
int registerValue(int control) {
    const CpuRegisters& r = machine.cpu;
    switch (control) {
    case debugX: return r.X;
    case debugSP: return r.SP;
    case debugPC: return r.PC;
    case debugA: return r.A;
    case debugB: return r.B;
    default: return r.CC;
    }
}

// The casts wrap the value to the register's size: "-1" typed for A arrives as -1 and is stored as
// $FF.
void storeRegister(int control, int value) {
    CpuRegisters& r = machine.cpu;
    switch (control) {
    case debugX: r.X = uint16_t(value); break;
    case debugSP: r.SP = uint16_t(value); break;
    case debugPC: r.PC = uint16_t(value); break;
    case debugA: r.A = uint8_t(value); break;
    case debugB: r.B = uint8_t(value); break;
    // Bits 7 and 6 of CC always read 1 on the 6803; an edit cannot clear them.
    default: r.CC = uint8_t(value) | ccFixedBits; break;
    }
}

// The mask keeps an address that has run past the end within its digits: 0x10005 with 4 digits
// gives "0005". A digit count other than 4 prints two.
std::string hex(int value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, digits == 4 ? "%04x" : "%02x", unsigned(value) & (digits == 4 ? 0xFFFF : 0xFF));
    return text;
}

void setText(DialogHandle dialog, int control, const std::string& text) {
    platform.setControlText(platform.context, dialog, control, text);
}

std::string textOf(DialogHandle dialog, int control) {
    return platform.controlText(platform.context, dialog, control);
}

bool checked(DialogHandle dialog, int control) {
    return platform.isButtonChecked(platform.context, dialog, control);
}

void present() {
    hostPresent();
}

void setPause(bool on) {
    hostSetPause(on);
}

// Returns at once; the instructions run later, in `runTick`, so events such as Stop can be handled
// between two ticks.
void startRun(DialogHandle dialog) {
    platform.startDialogTimer(platform.context, dialog, debuggerTimerId, debuggerTimerPeriod);
}

void stopRun(DialogHandle dialog) { platform.stopDialogTimer(platform.context, dialog, debuggerTimerId); }

// A stop at `address`: the PC list begins there.
void stopAt(DialogHandle dialog, int address) {
    stopRun(dialog);
    // The list takes an offset from PC, hence the subtraction: a stop at $C100 with PC already at
    // $C103 passes -3, and the list begins at $C100.
    showPcDisassembly(dialog, address - machine.cpu.PC);
    present();
    showRegisters(dialog);
}

// Letters typed into an edit box become capitals.
void upperCaseBox(DialogHandle dialog, int control) {
    for (int box : hexBoxes)
        if (box == control) {
            std::string text = textOf(dialog, control);
            std::string upper = upperCase(text);
            // Writing only a changed text also ends any chain of events: if the write itself
            // raises another text change, that pass finds nothing left to change.
            if (upper != text) setText(dialog, control, upper);
            return;
        }
}

void openWindow(DialogHandle dialog) {
    debugger.window = dialog;
    // Must be read before the next line pauses the machine, or closing would put back the window's
    // own pause.
    debugger.savedPause = hostIsPaused();
    setPause(true);
    // Each opening begins with single steps, whereas the break and dump addresses keep their
    // values from the last time.
    debugger.runMode = runNextStep;
    debugger.stepOverAddress = -1;
    setDebuggerTexts(dialog);
    for (int list : debuggerLists)
        platform.setControlFont(platform.context, dialog, list, listFont, listFontHeight, listFontWidth);
    showRegisters(dialog);
    showPcDisassembly(dialog, 0);
    showBreakPanel(dialog);
    showDumpPanel(dialog);
}

// Return in a box does its group's work: a register confirms, the break
// address runs Exec, the dump address refreshes, the value is patched.
// (The default button alone would run Exec and lose a typed register.)
void command(DialogHandle dialog, int control) {
    switch (control) {
    case debugPC:
    case debugA:
    case debugB:
    case debugX:
    case debugSP:
    case debugCC:
    case debugConfirm:
        // The boxes are stored first and then written again from the machine, so they show what
        // was really kept, such as CC with its two fixed bits set. The list follows because PC may
        // have changed.
        readRegisters(dialog);
        showRegisters(dialog);
        showPcDisassembly(dialog, 0);
        break;
    // Nothing typed has reached the machine yet, so showing the registers again is enough to
    // discard it.
    case debugCancel: showRegisters(dialog); break;
    case debugDumpAddress:
    case debugRefresh: refreshCommand(dialog); break;
    case debugDumpValue:
    case debugModify: modifyCommand(dialog); break;
    case debugLoadBinary: loadCommand(dialog); break;
    case debugBreakAddress:
    case debugExec: execCommand(dialog); break;
    case debugStop: stopCommand(dialog); break;
    default: break;  // check boxes and radio buttons are read when needed
    }
}

}  // namespace

// Built once, at the first call, and shared by reference afterwards: 32 stops, from 10 to 320.
const std::vector<int>& listTabStops() {
    static const std::vector<int> stops = [] {
        std::vector<int> every10;
        for (int stop = 10; stop <= 320; stop += 10) every10.push_back(stop);
        return every10;
    }();
    return stops;
}

void openDebuggerWindow(DialogHandle& handle, int language) {
    if (handle) return;
    debugger.language = language;
    const DialogTemplate* dialogTemplate = findDialogTemplate("zorbanexdebug");
    if (!dialogTemplate) return;
    // Cleared so that, if opening fails, a value found here can only come from `openWindow`, which
    // has then also paused the machine and needs that undone.
    debugger.window = 0;
    debugger.opener = nullptr;
    DialogHandle opened = platform.openModelessDialog(platform.context, *dialogTemplate, debuggerProcedure);
    if (!opened) {
        // The platform could not show it: no window owns the pause.
        if (debugger.window) setPause(debugger.savedPause);
        debugger.window = 0;
        return;
    }
    handle = opened;
    debugger.window = opened;
    // Closing writes 0 through this pointer, so the caller's handle variable must outlive the
    // window.
    debugger.opener = &handle;
}

void debuggerProcedure(DialogHandle dialog, const DialogEvent& event) {
    switch (event.kind) {
    case DialogEventKind::init: openWindow(dialog); break;
    case DialogEventKind::command: command(dialog, event.control); break;
    case DialogEventKind::doubleClick:
        if (event.control == debugPcList || event.control == debugDumpDisassembly || event.control == debugDumpList)
            copySelectedLines(dialog, event.control);
        break;
    case DialogEventKind::textChange: upperCaseBox(dialog, event.control); break;
    case DialogEventKind::timer:
        // For a timer event, `control` carries the timer's number.
        if (event.control == debuggerTimerId) runTick(dialog);
        break;
    case DialogEventKind::close: closeDebuggerWindow(dialog); break;
    case DialogEventKind::selectionChange: break;
    }
}

int readHexBox(const std::string& text, int width) {
    // A $ before the digits, as the lists write addresses, takes no room:
    // "$B9AE" is B9AE, not 0.
    std::string typed = text;
    // This first scan only looks for the $ and must come before the cut to `width`, so that
    // removing it makes room for the last digit.
    std::size_t first = 0;
    while (first < typed.size() && isBlank(typed[first])) ++first;
    if (first < typed.size() && (typed[first] == '-' || typed[first] == '+')) ++first;
    if (first < typed.size() && typed[first] == '$') typed.erase(first, 1);
    // Blanks and a sign do count in the width: " C000" read with width 4 is cut to " C00" and
    // gives $C00.
    std::string head = typed.substr(0, std::size_t(std::max(width, 0)));
    std::size_t at = 0;
    while (at < head.size() && isBlank(head[at])) ++at;
    bool negative = false;
    if (at < head.size() && (head[at] == '-' || head[at] == '+')) negative = head[at++] == '-';
    // The prefix is skipped only when a hexadecimal digit follows. A bare "0x" is read as the
    // digit 0, stopping at the x. The prefix uses up width too: "0xC000" with width 4 gives $C0.
    if (at + 2 < head.size() && head[at] == '0' && (head[at + 1] == 'x' || head[at + 1] == 'X') &&
        hexDigit(head[at + 2]) >= 0)
        at += 2;
    int value = 0;
    // The limit is tested before each multiplication, so the value never exceeds 0xFFFFFFF and
    // cannot overflow an int, however wide the box.
    for (; at < head.size() && hexDigit(head[at]) >= 0 && value < 0x1000000; ++at) value = value * 16 + hexDigit(head[at]);
    return negative ? -value : value;
}

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

std::string flagString(int cc) {
    static const int bits[] = {flagH, flagI, flagN, flagZ, flagV, flagC};
    std::string flags;
    for (int bit : bits) {
        flags += ' ';
        flags += (cc & bit) ? '1' : '0';
    }
    return flags;
}

namespace {

// Step over runs a subroutine call through: BSR, and JSR in its three modes.
bool isCall(uint8_t opcode) { return opcode == 0x8D || opcode == 0x9D || opcode == 0xAD || opcode == 0xBD; }

}  // namespace

int formatDumpLine(std::string& line, int address) {
    constexpr int bytesPerLine = 16;
    line = hex(address, 4);
    // The character column is gathered in the same pass as the hexadecimal one and joined on at
    // the end, so each byte is read once.
    std::string characters = "\t  ";
    for (int index = 0; index < bytesPerLine; ++index) {
        uint8_t byte = peekByte(address + index);
        line += '\t';
        line += hex(byte, 2);
        characters += byte >= 32 && byte <= 127 ? char(byte) : '.';
    }
    line += characters;
    return bytesPerLine;
}

void setDebuggerTexts(DialogHandle dialog) {
    platform.setDialogTitle(platform.context, dialog, messageTextIn(debuggerTemplate.captionEntry, debugger.language));
    for (int index = 0; index < debuggerTemplate.controlCount; ++index) {
        const ControlTemplate& item = debuggerTemplate.controls[index];
        // A negative entry marks a control without a text of its own; it is left untouched.
        if (item.textEntry >= 0) setText(dialog, item.control, messageTextIn(item.textEntry, debugger.language));
    }
}

// Overwrites whatever was typed but not confirmed. During a run this happens at every tick.
void showRegisters(DialogHandle dialog) {
    for (const RegisterBox& box : registerBoxes) setText(dialog, box.control, hex(registerValue(box.control), box.width));
    setText(dialog, debugFlags, flagString(machine.cpu.CC));
    showIoPorts(dialog);
}

void readRegisters(DialogHandle dialog) {
    // Every box is stored without a check, so an empty or unreadable one sets its register to 0.
    for (const RegisterBox& box : registerBoxes) storeRegister(box.control, readHexBox(textOf(dialog, box.control), box.width));
}

void showIoPorts(DialogHandle dialog) {
    platform.listClear(platform.context, dialog, debugIoList);
    platform.listSetTabStops(platform.context, dialog, debugIoList, listTabStops());
    std::string line;
    // Two lines of 16 bytes cover the 32 bytes of the I/O page, $8000 to $801F.
    for (int address : {ioPageStart, ioPageStart + 16}) {
        formatDumpLine(line, address);
        platform.listAdd(platform.context, dialog, debugIoList, line);
    }
    platform.listSelect(platform.context, dialog, debugIoList, 0);
}

void showPcDisassembly(DialogHandle dialog, int offset) {
    int address = machine.cpu.PC + offset;
    platform.listClear(platform.context, dialog, debugPcList);
    char line[32];
    for (int index = 0; index < pcListLines; ++index) {
        int next = disassembleAt(line, address);
        // Only the first line decides this. For a three-byte JSR at $C100 the next address, $C103,
        // is where the call returns; for anything but a call the value is -1. The mask wraps an
        // address past $FFFF.
        if (index == 0) debugger.stepOverAddress = isCall(peekByte(address)) ? next & 0xFFFF : -1;
        platform.listAdd(platform.context, dialog, debugPcList, upperCase(line));
        address = next;
    }
    platform.listSelect(platform.context, dialog, debugPcList, 0);
}

// Relies on the three mode buttons having the control numbers that directly follow
// `debugBreakWrite`, in the order of the `RunMode` values 1 to 3.
void showBreakPanel(DialogHandle dialog) {
    setText(dialog, debugBreakAddress, hex(debugger.breakAddress, 4));
    for (int mode : {runNormal, runNextStep, runStepOver})
        platform.checkButton(platform.context, dialog, debugBreakWrite + mode, mode == debugger.runMode);
}

void execCommand(DialogHandle dialog) {
    // If no button is checked, the previous mode stays in force.
    for (int mode : {runNormal, runNextStep, runStepOver})
        if (checked(dialog, debugBreakWrite + mode)) {
            debugger.runMode = mode;
            break;
        }
    int address = readHexBox(textOf(dialog, debugBreakAddress), 4);
    debugger.breakAddress = address;
    machine.bus.watchAddress = address;
    machine.bus.watchState = watchNone;
    // Forgets the stack level of an earlier step over; left in place, it would hold back an
    // ordinary execution break whenever the stack is lower.
    debugger.stepOverStack = -1;
    showBreakPanel(dialog);
    // Must come before the switch: it renews `stepOverAddress` for the instruction now at PC,
    // where a stop may have left the value of an earlier instruction.
    showPcDisassembly(dialog, 0);
    switch (debugger.runMode) {
    case runNextStep: singleStep(dialog); break;
    case runStepOver:
        // The instruction at PC is not a call, so there is no return to wait for and one step does
        // the same.
        if (debugger.stepOverAddress < 0) {
            singleStep(dialog);
            break;
        }
        // The run watches the return address; box 932 keeps the typed one.
        machine.bus.watchAddress = debugger.stepOverAddress;
        // Taken before the call pushes its return address. With SP at $01FF here, an inner
        // recursive return to the same address finds SP below $01FF and the run goes on; the outer
        // return brings it back to $01FF and passes the test in `runTick`.
        debugger.stepOverStack = machine.cpu.SP;
        showBreakPanel(dialog);
        startRun(dialog);
        break;
    default: startRun(dialog); break;
    }
}

// The register boxes need no refresh here, since each tick ends by showing them.
void stopCommand(DialogHandle dialog) {
    stopRun(dialog);
    showPcDisassembly(dialog, 0);
}

void singleStep(DialogHandle dialog) {
    // A step taken while a run is on ends that run, so the timer does not carry the processor
    // further.
    stopRun(dialog);
    runCycles(1);
    showRegisters(dialog);
    showPcDisassembly(dialog, 0);
    present();
}

void runTick(DialogHandle dialog) {
    // The boxes cannot change during the tick: read once.
    const bool onExec = checked(dialog, debugBreakExec);
    const bool onRead = checked(dialog, debugBreakRead);
    const bool onWrite = checked(dialog, debugBreakWrite);
    MemoryBus& bus = machine.bus;
    for (int count = 0; count < instructionsPerTick; ++count) {
        // Kept because PC has moved on by the time the breaks are tested, and a read or write
        // break is shown at the instruction that caused it. Testing after the instruction also
        // lets a run start from the break address itself without stopping at once.
        int previous = machine.cpu.PC;
        // Cleared before each instruction, so that the state tested below comes from this one and
        // not from an earlier access.
        bus.watchState = watchNone;
        runCycles(1);
        if (machine.cpu.PC == bus.watchAddress &&
            (debugger.stepOverStack < 0 || machine.cpu.SP >= debugger.stepOverStack)) {
            // An execution break takes precedence over the instruction's own accesses.
            bus.watchState = watchExecute;
            // Leaves `watchExecute` standing as the reason for the stop; the paths that go on
            // clear it.
            if (onExec) return stopAt(dialog, bus.watchAddress);
            bus.watchState = watchNone;
            continue;
        }
        if ((bus.watchState == watchRead && onRead) || (bus.watchState == watchWrite && onWrite))
            return stopAt(dialog, previous & 0xFFFF);
        // The setting to stop on an undefined opcode stops the run there:
        // going on would tell it again at once, box after box, with no
        // way to reach Stop between them.
        if (machine.config.stopOnInvalidOpcode && !isDefinedOpcode(peekByte(previous)))
            return stopAt(dialog, previous & 0xFFFF);
        bus.watchState = watchNone;
    }
    // Reached only when the whole batch ran without a stop; `stopAt` does its own refresh.
    showRegisters(dialog);
}

void closeDebuggerWindow(DialogHandle dialog) {
    // The pointer is null until opening has succeeded, so there may be no caller's handle to
    // clear.
    if (debugger.opener) *debugger.opener = 0;
    debugger.opener = nullptr;
    debugger.window = 0;
    setPause(debugger.savedPause);
    stopRun(dialog);
    platform.closeDialog(platform.context, dialog, 0);
}

// The break panel is left out because it shows the debugger's own settings, which a change of the
// machine does not touch. Showing the list also renews the step over address for the new PC.
void debuggerShowMachine() {
    if (!debugger.window) return;
    showRegisters(debugger.window);
    showPcDisassembly(debugger.window, 0);
    showDumpPanel(debugger.window);
}
