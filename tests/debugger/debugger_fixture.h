// The debugger window on the recording platform, over a machine at its
// program-start state with the shell's pause and screen hooks, so that the
// window's pause rules meet the real `setPause`. Code goes into RAM.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "assets/debugger_template.h"
#include "core/machine.h"
#include "debugger/debugger_window.h"
#include "debugger/memory_panel.h"
#include "machine/start.h"
#include "shell/fake_platform.h"
#include "shell/main_window.h"

class DebuggerTest : public testing::Test {
protected:
    DialogHandle window = 0;

    void SetUp() override {
        resetShell();
        resetDebugger();
        installFakePlatform();
        shell.presenter = true;  // a present is a repaint of the fake
        freshMachine();
    }

    // Interrupts masked (the vectors of the empty ROMs lead nowhere) and a
    // stack in RAM.
    static void freshMachine() {
        resetWholeMachine(shellCallbacks());
        machine.cpu.CC = 0xD0;
        machine.cpu.SP = 0x7F00;
    }

    void TearDown() override {
        resetDebugger();
        resetWholeMachine();
    }

    static void poke(int address, std::initializer_list<int> bytes) {
        for (int byte : bytes) machine.bus.ram[address++ & 0xFFFF] = uint8_t(byte);
    }

    // The window as the main window opens it (F9, command 9201).
    void open() {
        onMainCommand(9201);
        window = shell.debuggerWindow;
        ASSERT_NE(window, 0);
    }

    FakeControl& control(int number) { return fake.dialogs[window].controls[number]; }
    const std::string& text(int number) { return control(number).text; }
    const std::vector<std::string>& lines(int number) { return control(number).lines; }

    void type(int number, const std::string& typed) {
        control(number).text = typed;
        fakeDialogEvent(window, DialogEventKind::textChange, number);
    }

    void click(int number) { fakeDialogEvent(window, DialogEventKind::command, number); }

    void check(int number, bool on = true) { control(number).checked = on; }

    // A radio button of the run mode, as a click on it leaves the group.
    void chooseMode(int mode) {
        for (int other : {runNormal, runNextStep, runStepOver}) check(debugBreakWrite + other, other == mode);
        click(debugBreakWrite + mode);
    }

    bool running() { return fake.dialogs[window].timers.count(debuggerTimerId) > 0; }

    void tick() { fakeDialogEvent(window, DialogEventKind::timer, debuggerTimerId); }

    // PC typed in its box and confirmed.
    void setPc(const std::string& hexPc) {
        type(debugPC, hexPc);
        click(debugConfirm);
    }
};
