/*
 * Drives the debugger window as a user would, with typed text, clicks and timer ticks sent to a
 * fake platform, then checks the controls, the registers and the bus. The run cases place a short
 * program in RAM, open the window, set PC through its box, choose a mode and press Exec. A run
 * advances only when the case delivers a tick, so how far it gets is repeatable. Shell, debugger
 * and machine are global state, so a loop that opens the window for each case closes it again
 * before the next one.
 */
#include <set>

#include "assets/menu_template.h"
#include "assets/settings_template.h"
#include "core/bus.h"
#include "debugger_fixture.h"
#include "devices/keyboard.h"
#include "firmware/firmware_entries.h"
#include "machine/io_page.h"
#include "shell/settings.h"

namespace {

// Kept at namespace scope because the read hook that counts in it is a lambda without captures.
int tapeReads = 0;

}  // namespace

// Needs no fixture, since it reads only the constant template. The set insertion fails on a
// repeated number, which would make two controls indistinguishable to code that finds them by
// number.
TEST(DebuggerTemplate, FoundByNameWithEveryControlInsideAndNoNumberTwice) {
    const DialogTemplate* dialog = findDialogTemplate("zorbanexdebug");
    ASSERT_EQ(dialog, &debuggerTemplate);
    EXPECT_EQ(dialog->width, 340);
    EXPECT_EQ(dialog->height, 335);
    std::set<int> numbers;
    int lists = 0;
    for (int index = 0; index < dialog->controlCount; ++index) {
        const ControlTemplate& item = dialog->controls[index];
        SCOPED_TRACE(item.control);
        EXPECT_LE(item.x + item.width, dialog->width);
        EXPECT_LE(item.y + item.height, dialog->height);
        // Controls numbered debugStatic may share that number, so they stay out of the set; the 37
        // below counts the distinct numbers of the others.
        if (item.control != debugStatic) {
            EXPECT_TRUE(numbers.insert(item.control).second);
        }
        if (item.kind == ControlKind::listBox) {
            ++lists;
            EXPECT_TRUE(item.style & controlMultipleSelection);
        }
    }
    EXPECT_EQ(lists, 4);
    EXPECT_EQ(numbers.size(), 37u);
}

// Language and break address are set before the window opens, because the texts and the address
// box are checked straight after opening. The address must appear as four lower-case hex digits.
TEST_F(DebuggerTest, TextsFontsAndTabStopsAtOpeningInEitherLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* stop;
        const char* mode;
    };
    const Case cases[] = {{0, " ZORBANEX - Mise au point", "Arrêter", "Pas à pas"},
                          {1, " ZORBANEX - Debugger", "Stop", "Next step"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        shellSettings.language = c.language;
        debugger.breakAddress = firmwareKeyWait;
        open();
        EXPECT_EQ(fake.dialogs[window].title, c.title);
        EXPECT_EQ(text(debugStop), c.stop);
        EXPECT_EQ(text(debugModeNextStep), c.mode);
        EXPECT_EQ(text(debugBreakAddress), "c9cd");
        EXPECT_TRUE(control(debugModeNextStep).checked);
        EXPECT_FALSE(control(debugModeNormal).checked || control(debugModeStepOver).checked);
        for (int list : {debugIoList, debugPcList, debugDumpDisassembly, debugDumpList})
            EXPECT_EQ(control(list).font, "fixed 14x8") << list;
        for (int list : {debugIoList, debugDumpList}) {
            ASSERT_FALSE(control(list).tabStops.empty());
            EXPECT_EQ(control(list).tabStops[0], 10);
            EXPECT_EQ(control(list).tabStops[1], 20);
        }
        // Closing here lets the next pass open a new window in the other language; a second open
        // request would only keep the present one.
        fakeDialogEvent(window, DialogEventKind::close, 0);
    }
}

// Runs once from an unpaused and once from a paused shell, because closing must bring back
// whichever state was there before, not simply clear the pause.
TEST_F(DebuggerTest, OpeningPausesClosingRestoresAndMeanwhilePauseChangesNothing) {
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore);
        setPause(pausedBefore);
        open();
        EXPECT_TRUE(shell.paused) << "the pause is taken before the handle is recorded";
        EXPECT_TRUE(fake.menuChecked[commandPause]);

        // Key and menu command are both tried, for the pause and for the debugger itself: with the
        // window open, neither route may release the pause or create a second window.
        onMainKeyDown(vkPause, 0);
        onMainCommand(commandPause);
        onMainKeyDown(vkF9, 0);
        onMainCommand(commandDebugger);
        EXPECT_TRUE(shell.paused);
        EXPECT_TRUE(fake.menuChecked[commandPause]);
        EXPECT_EQ(shell.debuggerWindow, window) << "one window only";

        // A run is started first so that the close has a live timer to remove.
        chooseMode(runNormal);
        click(debugExec);
        ASSERT_TRUE(running());
        fakeDialogEvent(window, DialogEventKind::close, 0);
        EXPECT_EQ(shell.debuggerWindow, 0);
        EXPECT_FALSE(fake.dialogs[window].open);
        EXPECT_FALSE(running()) << "the run timer goes with the window";
        EXPECT_EQ(shell.paused, pausedBefore);
        EXPECT_EQ(fake.menuChecked[commandPause], pausedBefore);
    }
    onMainKeyDown(vkF9, 0);
    EXPECT_NE(shell.debuggerWindow, 0) << "opens again after a close";
    // The fake keeps closed dialogs in its table, so the two from the loop and the one just opened
    // make three.
    EXPECT_EQ(fake.dialogs.size(), 3u);
}

// A reset while the window is open: the boxes and the PC list show the
// machine again, so that Confirm change cannot put the old PC back.
TEST_F(DebuggerTest, ViewsFollowAResetUnderTheOpenWindow) {
    struct Case {
        const char* name;
        void (*reset)();
    };
    const Case cases[] = {
        {"Scroll Lock", [] { onMainKeyDown(vkScrollLock, 0); }},
        {"hard reset", [] { onMainCommand(commandHardReset); }},
        {"the settings' cold start",
         [] {
             // The hook has to be in place before the settings command is sent, as it presses OK
             // from inside the modal dialog. It is cleared afterwards so that it does not act on a
             // later one.
             fake.whileModalOpen = [](DialogHandle settings) {
                 FakeDialog& dialog = fake.dialogs[settings];
                 // Flips the 16K box and gives the 32K box the opposite state, so exactly one is
                 // checked and the choice always differs from the old one: 16 becomes 32, while 32
                 // or 48 becomes 16.
                 dialog.controls[settingsRam16].checked = !dialog.controls[settingsRam16].checked;
                 dialog.controls[settingsRam32].checked = !dialog.controls[settingsRam16].checked;
                 dialog.controls[settingsRam48].checked = false;
                 fakeDialogEvent(settings, DialogEventKind::command, settingsOk);
             };
             onMainCommand(commandSettings);
             fake.whileModalOpen = nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshMachine();
        open();
        setPc("2000");
        c.reset();
        const int pc = machine.cpu.PC;
        // Guards the checks below: if the reset left PC at $2000, boxes that were never refreshed
        // would pass them too.
        ASSERT_NE(pc, 0x2000);
        EXPECT_EQ(readHexBox(text(debugPC), 4), pc);
        EXPECT_EQ(readHexBox(lines(debugPcList).front(), 4), pc);
        // Confirm writes the register boxes to the CPU, so a stale box would put $2000 back here.
        click(debugConfirm);
        EXPECT_EQ(machine.cpu.PC, pc) << "Confirm puts back what the boxes show";
        fakeDialogEvent(window, DialogEventKind::close, 0);
    }
}

// The width limits how many characters are read, and leading blanks, a sign and a 0x prefix all
// use it up: "0x12" at width 2 is cut to "0x" and gives 0. Reading ends at the first character
// that is not a hex digit, so "12zz" gives $12, and text without digits gives 0. One $ is free,
// but the blank before it is not: " $7f" at width 2 keeps only the 7.
TEST(DebuggerBoxes, HexadecimalReadingRule) {
    struct Case {
        const char* text;
        int width;
        int value;
    };
    const Case cases[] = {
        {"b9ae", 4, 0xB9AE}, {"B9AE", 4, 0xB9AE}, {"12345", 4, 0x1234}, {"  -1", 4, -1},  {"-10", 4, -0x10},
        {"+7f", 4, 0x7F},    {"0x1f", 4, 0x1F},   {"0x12", 2, 0},        {"12zz", 4, 0x12}, {"zz", 4, 0},
        {"", 4, 0},          {"-", 2, 0},         {"-0x", 4, 0},         {"ff", 2, 0xFF},   {" \t5", 4, 5},
        // A $ as the lists write addresses takes no room of the width.
        {"$B9AE", 4, 0xB9AE}, {"$b9ae0", 4, 0xB9AE}, {" $7f", 2, 0x7}, {"$7f", 2, 0x7F}, {"-$10", 4, -0x10},
        {"$", 4, 0},         {"$$12", 4, 0},      {"$zz", 4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(readHexBox(c.text, c.width), c.value) << '"' << c.text << '"';
}

TEST_F(DebuggerTest, RegistersShownEditedAndCancelled) {
    // Set before opening, which fills the boxes. The flags box shows the low six bits of CC from
    // bit 5 down: $D4 is 11010100, hence 0 1 0 1 0 0.
    machine.cpu = CpuRegisters{0x12, 0x34, 0xABCD, 0x7F00, 0x1000, 0xD4};
    open();
    const std::pair<int, const char*> shown[] = {{debugA, "12"},   {debugB, "34"},   {debugX, "abcd"},
                                                 {debugSP, "7f00"}, {debugPC, "1000"}, {debugCC, "d4"},
                                                 {debugFlags, " 0 1 0 1 0 0"}};
    for (auto [box, expected] : shown) EXPECT_EQ(text(box), expected) << box;

    // The same six entries are typed twice, first to be cancelled and then to be confirmed, so the
    // button alone accounts for the different outcome.
    type(debugX, "beef");
    EXPECT_EQ(text(debugX), "BEEF") << "letters typed become capitals";
    type(debugA, "-1");
    type(debugB, "zz");
    type(debugSP, "0x2F");
    type(debugPC, "20001");
    type(debugCC, "3f");
    click(debugCancel);
    EXPECT_EQ(text(debugX), "abcd") << "Cancel discards what was typed";
    EXPECT_EQ(machine.cpu.X, 0xABCD);

    type(debugX, "beef");
    type(debugA, "-1");
    type(debugB, "zz");
    type(debugSP, "0x2F");
    type(debugPC, "20001");
    type(debugCC, "3f");
    click(debugConfirm);
    const CpuRegisters& r = machine.cpu;
    EXPECT_EQ(r.X, 0xBEEF);
    EXPECT_EQ(r.A, 0xFF) << "a negative value keeps its low bits";
    EXPECT_EQ(r.B, 0);
    EXPECT_EQ(r.SP, 0x2F);
    EXPECT_EQ(r.PC, 0x2000) << "four characters only";
    // $3F with bits 7 and 6 forced on is $FF, so all six flags show 1.
    EXPECT_EQ(r.CC, 0xFF) << "bits 7 and 6 of CC stay set";
    EXPECT_EQ(text(debugFlags), " 1 1 1 1 1 1");
    EXPECT_EQ(lines(debugPcList).front().substr(0, 4), "2000");
}

// Fills the RAM with a repeatable pseudo-random pattern, so the disassembly lists meet many
// opcodes and operand forms, and a line of the wrong width fails the same way on each run.
TEST_F(DebuggerTest, EveryListLineHasItsWidthAndTheDumpLineWraps) {
    uint32_t seed = 12345;
    for (int address = 0; address < 0x8000; ++address) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23 because the lowest bits of such a generator repeat after very short
        // periods.
        machine.bus.ram[address] = uint8_t(seed >> 16);
    }
    open();
    setPc("1234");
    type(debugDumpAddress, "2000");
    click(debugRefresh);
    for (int list : {debugPcList, debugDumpDisassembly})
        for (const std::string& line : lines(list)) ASSERT_EQ(line.size(), 30u) << list << " " << line;
    // The 71 characters are 4 for the address, 16 times a tab and two digits (48), one more tab,
    // two blanks and 16 text characters.
    for (int list : {debugIoList, debugDumpList})
        for (const std::string& line : lines(list)) ASSERT_EQ(line.size(), 71u) << list << " " << line;
    EXPECT_EQ(lines(debugPcList).size(), 20u);
    EXPECT_EQ(lines(debugIoList).size(), 2u);

    poke(0x0000, {'A', 'b', 0x7F, 0x1F, 0x80, ' ', '~', 0});
    std::string line;
    // Eight bytes come from $FFF8 to $FFFF and eight from $0000 to $0007, so the address has to
    // wrap at 64K inside the line. In the text column $1F, $80 and 0 turn into dots, while $7F is
    // kept as it is.
    EXPECT_EQ(formatDumpLine(line, 0xFFF8), 16);
    EXPECT_EQ(line, "fff8\t00\t00\t00\t00\t00\t00\t00\t00\t41\t62\t7f\t1f\t80\t20\t7e\t00\t  ........Ab\x7f.. ~.");
}

// PC already equals the break address when the run starts. A check made before the first
// instruction would stop at once with A still 0; here INCA and BRA run, and the stop comes when
// the loop is back at $1000.
TEST_F(DebuggerTest, ExecutionBreakAtPcStopsOnlyWhenPcComesBack) {
    poke(0x1000, {0x4C, 0x20, 0xFD});  // INCA; BRA $1000
    open();
    setPc("1000");
    type(debugBreakAddress, "1000");
    check(debugBreakExec);
    chooseMode(runNormal);
    click(debugExec);
    ASSERT_TRUE(running());
    int repaints = fake.repaints;
    tick();
    EXPECT_FALSE(running());
    EXPECT_EQ(machine.cpu.A, 1) << "the instruction at PC runs first";
    EXPECT_EQ(machine.cpu.PC, 0x1000);
    EXPECT_EQ(lines(debugPcList).front().substr(0, 19), "1000 4C        INCA");
    EXPECT_EQ(text(debugPC), "1000");
    EXPECT_GT(fake.repaints, repaints);
    // The break address is passed to the bus as its watch address even when only Exec is checked.
    EXPECT_EQ(machine.bus.watchAddress, 0x1000);
    EXPECT_TRUE(control(debugModeNormal).checked) << "a stop keeps the mode";
}

// Each program loops back to $1000, so a break that should not fire gets many chances within one
// tick. The bus remembers the last access to the watched address, which is why INC, ending with a
// write, does not stop a Read break.
TEST_F(DebuggerTest, ReadAndWriteBreaksStopAtTheAccessingInstruction) {
    struct Case {
        const char* name;
        std::initializer_list<int> code;  // at $1000, looping
        const char* watched;
        bool onExec, onRead, onWrite;
        const char* stop;  // first line of the PC list after the stop; null: no stop
    };
    const Case cases[] = {
        // The fetch of the instruction at the watched address is a read.
        {"fetch", {0x01, 0x01, 0x01, 0x20, 0xFB}, "1002", false, true, false, "1002"},
        {"load", {0xB6, 0x00, 0x80, 0x20, 0xFB}, "0080", false, true, false, "1000"},
        // INC reads and then writes: the write is the last access.
        {"INC with Read", {0x7C, 0x00, 0x80, 0x20, 0xFB}, "0080", false, true, false, nullptr},
        {"INC with Write", {0x7C, 0x00, 0x80, 0x20, 0xFB}, "0080", false, false, true, "1000"},
        {"store with Read", {0xB7, 0x00, 0x80, 0x20, 0xFB}, "0080", false, true, false, nullptr},
        {"negative address", {0xB6, 0xFF, 0xFF, 0xB7, 0xFF, 0xFF, 0x20, 0xF8}, "-1", true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshMachine();
        poke(0x1000, c.code);
        open();
        setPc("1000");
        type(debugBreakAddress, c.watched);
        check(debugBreakExec, c.onExec);
        check(debugBreakRead, c.onRead);
        check(debugBreakWrite, c.onWrite);
        chooseMode(runNormal);
        click(debugExec);
        tick();
        // A null stop means that the run must still be going after a full tick.
        EXPECT_EQ(running(), c.stop == nullptr);
        if (c.stop) {
            EXPECT_EQ(lines(debugPcList).front().substr(0, 4), c.stop) << "the list begins at the access";
            // In each stopping case the accessing instruction ends at $1002, whether it is the NOP
            // there or a three-byte one at $1000, so PC is $1003 for all of them.
            EXPECT_EQ(machine.cpu.PC, 0x1003) << "past the instruction that made it";
        }
        fakeDialogEvent(window, DialogEventKind::close, 0);
    }
    // Left by the last case: the typed -1 is stored with its sign, not masked to $FFFF. No 16-bit
    // address equals it, so even the accesses to $FFFF in that program did not stop the run.
    EXPECT_EQ(debugger.breakAddress, -1);
    EXPECT_EQ(machine.bus.watchAddress, -1);
}

// The box and the stored value differ on purpose: Exec rewrites the box as four digits, while the
// bus keeps -1, which matches no address.
TEST_F(DebuggerTest, NegativeBreakAddressShowsItsLowBits) {
    open();
    type(debugBreakAddress, "-1");
    click(debugExec);
    EXPECT_EQ(text(debugBreakAddress), "ffff");
    EXPECT_EQ(machine.bus.watchAddress, -1);
}

// A call starts a run that should end at the return address, $1003 after the three-byte JSR and
// $1002 after the two-byte BSR. Other instructions are finished within the click on Exec. In the
// rows where the run goes on, pcAfter and a are not checked.
TEST_F(DebuggerTest, StepOverRunsToTheReturnOnlyWithExecChecked) {
    struct Case {
        const char* name;
        std::initializer_list<int> code;  // at $1000
        bool exec;
        bool runs;    // a run is still going after one tick
        int pcAfter;  // when it is not
        int a;
    };
    // $1010: INCA; RTS, the subroutine.
    const Case cases[] = {
        {"JSR", {0xBD, 0x10, 0x10}, true, false, 0x1003, 1},
        {"BSR", {0x8D, 0x0E}, true, false, 0x1002, 1},
        {"JSR without Exec", {0xBD, 0x10, 0x10}, false, true, 0, 0},
        {"BSR without Exec", {0x8D, 0x0E}, false, true, 0, 0},
        // The shifts whose names hold "SR" are no calls: a single step.
        {"LSRA", {0x44}, false, false, 0x1001, 0},
        {"ASR", {0x77, 0x00, 0x80}, false, false, 0x1003, 0},
        {"LSRD", {0x04}, false, false, 0x1001, 0},
        {"LDAA: a single step", {0x86, 0x41}, false, false, 0x1002, 0x41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshMachine();
        poke(0x1000, c.code);
        poke(0x1010, {0x4C, 0x39});
        open();
        setPc("1000");
        type(debugBreakAddress, "2000");
        check(debugBreakExec, c.exec);
        chooseMode(runStepOver);
        click(debugExec);
        EXPECT_EQ(text(debugBreakAddress), "2000") << "the typed address stays";
        // The return address is held apart from the user's break address, so stepping over a call
        // does not overwrite $2000.
        EXPECT_EQ(debugger.breakAddress, 0x2000);
        // Only a call leaves a timer running; a single step is already complete, and a tick would
        // have nothing to do.
        if (running()) tick();
        EXPECT_EQ(running(), c.runs);
        if (!c.runs) {
            EXPECT_EQ(machine.cpu.PC, c.pcAfter);
            EXPECT_EQ(machine.cpu.A, c.a);
            EXPECT_EQ(readHexBox(lines(debugPcList).front(), 4), c.pcAfter);
        }
        fakeDialogEvent(window, DialogEventKind::close, 0);
    }
}

// A routine that calls itself from the stepped line comes back to the
// return address at each level: Step over stops at the outer one only.
TEST_F(DebuggerTest, StepOverARecursiveCallStopsAtItsOwnLevel) {
    // $1000: DECA; BEQ $1006; BSR $1000; NOP; RTS, entered at the BSR.
    poke(0x1000, {0x4A, 0x27, 0x03, 0x8D, 0xFB, 0x01, 0x39});
    // Set before opening so that the A box shows 3, since the Confirm inside setPc writes that box
    // back to the CPU. With A at 3 the routine nests three deep, and PC reaches $1005 with SP at
    // $7EFC, $7EFE and at last $7F00. Only the last is the level of the stepped line.
    machine.cpu.A = 3;
    open();
    setPc("1003");
    check(debugBreakExec);
    chooseMode(runStepOver);
    click(debugExec);
    tick();
    EXPECT_FALSE(running());
    EXPECT_EQ(machine.cpu.PC, 0x1005);
    EXPECT_EQ(machine.cpu.SP, 0x7F00) << "the stack as before the call";
    EXPECT_EQ(machine.cpu.A, 0);

    // A Normal run to the same address afterwards stops at any level.
    setPc("1003");
    // Has to come after setPc: its Confirm also writes the A box, which still shows the 0 of the
    // last stop.
    machine.cpu.A = 3;
    type(debugBreakAddress, "1005");
    chooseMode(runNormal);
    click(debugExec);
    tick();
    EXPECT_EQ(machine.cpu.PC, 0x1005);
    // The Normal run ignores the stack and stops at the innermost return, with two return
    // addresses of two bytes each still pushed.
    EXPECT_EQ(machine.cpu.SP, 0x7F00 - 4);
}

// The code has no branches, so the second line of the PC list predicts where the next step must
// land. A wrong instruction length in the disassembler or in the CPU would make the two disagree.
TEST_F(DebuggerTest, NextStepAdvancesAsTheDisassemblySays) {
    // LDAA #$41; LDX #$1234; NOP; INCA
    poke(0x1000, {0x86, 0x41, 0xCE, 0x12, 0x34, 0x01, 0x4C});
    open();
    setPc("1000");
    for (int step = 0; step < 4; ++step) {
        std::string second = lines(debugPcList)[1].substr(0, 4);
        int repaints = fake.repaints;
        click(debugExec);  // Next step, the mode at opening
        EXPECT_EQ(text(debugPC), second) << step;
        EXPECT_EQ(lines(debugPcList).front().substr(0, 4), second);
        EXPECT_GT(fake.repaints, repaints);
        EXPECT_FALSE(running());
    }
    EXPECT_EQ(machine.cpu.PC, 0x1007);
    EXPECT_EQ(machine.cpu.A, 0x42);
    EXPECT_EQ(machine.cpu.X, 0x1234);
}

// A tick executes 5000 instructions; the loop takes two for each INX, so X grows by 2500 per tick.
TEST_F(DebuggerTest, RunTicksOf5000RefreshOnlyRegistersAndTheIoListUntilStop) {
    poke(0x1000, {0x08, 0x20, 0xFD});  // INX; BRA $1000
    open();
    setPc("1000");
    chooseMode(runNormal);
    click(debugExec);
    const std::vector<std::string> marker = {"marker"};
    // Overwrites all four lists, so that a list still holding the marker after the ticks is shown
    // not to have been refilled.
    for (int list : {debugIoList, debugPcList, debugDumpDisassembly, debugDumpList}) control(list).lines = marker;
    int repaints = fake.repaints;
    for (int expectedX : {2500, 5000}) {
        tick();
        EXPECT_TRUE(running());
        EXPECT_EQ(machine.cpu.X, expectedX);
        EXPECT_EQ(readHexBox(text(debugX), 4), expectedX);
        EXPECT_EQ(lines(debugIoList).size(), 2u);
    }
    for (int list : {debugPcList, debugDumpDisassembly, debugDumpList}) EXPECT_EQ(lines(list), marker) << list;
    EXPECT_EQ(fake.repaints, repaints) << "the screen follows only at a stop or step";
    // Stop brings the views up to date: the PC list loses its marker and starts at the PC shown in
    // the box.
    click(debugStop);
    EXPECT_FALSE(running());
    EXPECT_EQ(lines(debugPcList).size(), 20u);
    EXPECT_EQ(lines(debugPcList).front().substr(0, 4), text(debugPC));
}

// Without the stop setting a run goes on past an undefined opcode and the
// user is told once. With it the run stops there: going on told it again
// at once, a box after each one closed, and Stop could not be reached.
TEST_F(DebuggerTest, AnInvalidOpcodeStopsTheRunOnlyWhenTheSettingsSaySo) {
    for (bool stopSetting : {false, true}) {
        SCOPED_TRACE(stopSetting);
        freshMachine();
        machine.config.stopOnInvalidOpcode = stopSetting;
        // Both passes share one fake platform, so messages from the first would spoil the count of
        // the second.
        fake.posted.clear();
        poke(0x1000, {0x08, 0x00, 0x20, 0xFC});  // INX; an undefined opcode; BRA $1000
        open();
        setPc("1000");
        chooseMode(runNormal);
        click(debugExec);
        tick();
        EXPECT_EQ(running(), !stopSetting);
        // Without the stop setting the loop meets the opcode well over a thousand times in this
        // tick, yet only one message may be posted.
        ASSERT_EQ(fake.posted.size(), 1u);
        EXPECT_EQ(fake.posted.front(), 35);
        if (stopSetting) {
            EXPECT_EQ(machine.cpu.X, 1);
            EXPECT_EQ(machine.cpu.PC, 0x1002) << "past the opcode";
            EXPECT_EQ(lines(debugPcList).front().substr(0, 19), "1001 00        ????");
            click(debugExec);
            tick();
            // From $1002 the run takes BRA, then INX, and meets the opcode again: X goes from 1 to
            // 2 and a second message is posted.
            EXPECT_EQ(machine.cpu.X, 2) << "Exec goes on with the next byte, to the next stop";
            EXPECT_EQ(fake.posted.size(), 2u);
        } else {
            // Three instructions per pass give about 1666 passes in a tick of 5000.
            EXPECT_GT(machine.cpu.X, 1600);
        }
        fakeDialogEvent(window, DialogEventKind::close, 0);
        EXPECT_FALSE(shell.paused) << "its pause request was ignored while the window was open";
    }
}

// The views show the I/O page without taking a tape byte or marking the
// watched address; Modify is a real write.
TEST_F(DebuggerTest, ViewsReadThePortsWithoutSideEffectsAndModifyWrites) {
    tapeReads = 0;
    // The hook counts reads of $8009 and answers $39, while the stored byte is set to $5A below.
    // The value shown therefore tells whether a view read the port or the stored byte. Other
    // addresses go on to the normal I/O read.
    ioPagePort.read = [](int address) {
        if (address != 0x8009) return ioRead(address);
        ++tapeReads;
        return uint8_t(0x39);
    };
    static std::vector<uint8_t> written;
    // The vector is static so that the lambda can use it without a capture; it outlives the test
    // body and must be emptied first.
    written.clear();
    ioPagePort.write = [](int address, uint8_t value) {
        if (address == 0x8009) written.push_back(value);
        ioWrite(address, value);
    };
    machine.bus.io[9] = 0x5A;
    open();
    // The PC list is placed just before the port, on it and away from it, so disassembling across
    // $8009 is covered as well as dumping it.
    for (const char* pc : {"8005", "8009", "1000"}) setPc(pc);
    for (const char* dump : {"8000", "8009"}) {
        // Arms the watch again for each dump, so an access by the views that went through the
        // watched bus would show as a changed state.
        machine.bus.watchAddress = 0x8009;
        machine.bus.watchState = watchNone;
        type(debugDumpAddress, dump);
        click(debugRefresh);
        EXPECT_EQ(machine.bus.watchState, watchNone) << dump;
    }
    EXPECT_EQ(tapeReads, 0);
    EXPECT_EQ(text(debugDumpValue), "5a") << "the port's stored value";
    EXPECT_NE(lines(debugIoList).front().find("\t5a"), std::string::npos);
    type(debugDumpValue, "a5");
    // The dump address is still $8009 from the last pass, so Modify must send exactly one write to
    // that port, and must not read it when the views are refreshed.
    click(debugModify);
    EXPECT_EQ(written, std::vector<uint8_t>{0xA5});
    EXPECT_EQ(tapeReads, 0);
}
