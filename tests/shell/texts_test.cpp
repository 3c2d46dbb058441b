/*
 * Checks the words the shell puts before the user: the version made from the build date, the
 * warnings, the confirmation and the clipboard error. A notification is a number that
 * `postNotification` queues; `runFakeLoop` delivers it, and the box it opens is recorded in
 * `fake.boxes`, with `fake.whileBoxOpen` running while that box is up. `showWarning` and
 * `askConfirmation` are called directly and skip the queue. The language is read when a text is
 * shown, so tests can set it after `startUp`.
 */
#include "core/cpu.h"
#include "machine/clock.h"
#include "devices/tape.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell_fixture.h"

TEST(VersionText, IsTheBuildDateAsYearMonthDay) {
    struct Case {
        const char* date;
        const char* version;
    };
    // The dates have the form of `__DATE__`, which pads a one-digit day with a space; the version
    // needs a zero there instead, so "Apr  8" ends in 04.08. An unknown month gives 00 and the
    // rest is still converted.
    const Case cases[] = {{"Apr  8 2015", "2015.04.08"},
                          {"Jan 31 1999", "1999.01.31"},
                          {"Dec  1 2026", "2026.12.01"},
                          {"Foo 12 2020", "2020.00.12"}};
    for (const Case& c : cases) EXPECT_EQ(versionFromDate(c.date), c.version) << c.date;
    EXPECT_EQ(versionFromDate(__DATE__).size(), 10u);
}

TEST_F(ShellTest, AWarningShowsItsTextAndAdviceAndDropsNotificationsMeanwhile) {
    ASSERT_EQ(startUp(), StartUp::running);
    shellSettings.language = 1;
    int shownBoxes = 0;
    fake.whileBoxOpen = [&](const BoxRequest&) {
        // If the second notification did open a box, this hook would be entered again from within
        // itself; returning here lets the count show the failure instead of posting without end.
        if (++shownBoxes > 1) return;
        postNotification(42);  // arrives while the box is open
        // Delivers 42 while the first box is still open, as a modal box's own message loop would.
        runFakeLoop();
    };
    postNotification(40);
    EXPECT_TRUE(fake.boxes.empty()) << "shown later, not from the poster";
    runFakeLoop();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(shownBoxes, 1);
    const BoxRequest& box = fake.boxes[0];
    EXPECT_EQ(box.caption, " ZORBANEX - Warning");
    EXPECT_EQ(box.text,
              "End of tape. Please rewind.\n\nIn case of repetitive warning,\nreset emulated computer or modify\n"
              "options settings before clicking OK");
    EXPECT_EQ(box.icon, BoxIcon::warning);
    EXPECT_TRUE(box.topmost);
    EXPECT_FALSE(shell.warningOpen);
    // A notification that was merely postponed would come up now.
    runFakeLoop();
    EXPECT_EQ(fake.boxes.size(), 1u) << "the dropped notification stays dropped";
    fake.whileBoxOpen = nullptr;
    postNotification(42);
    runFakeLoop();
    EXPECT_EQ(fake.boxes.size(), 2u) << "the next one after the box shows";
    EXPECT_EQ(fake.boxes[1].text,
              "K7 is write protected\n\nTo record, uncheck the \"Protection\" box\nof the tape unit (File > "
              "Tape...),\nthen save again.")
        << "the protection's advice points to its box";
    postNotification(257);
    runFakeLoop();
    ASSERT_EQ(fake.boxes.size(), 3u);
    EXPECT_EQ(fake.boxes[2].text.find("reset"), std::string::npos) << "a recording kept beside is no anomaly";
}

// The run goes on past an undefined opcode: the warning shows the one the
// run loop met, wherever PC is by then.
TEST_F(ShellTest, TheInvalidOpcodeWarningShowsTheCodeAndAddressTheRunMet) {
    ASSERT_EQ(startUp(), StartUp::running);
    shellSettings.language = 1;
    // A loop of two instructions: the undefined code 00 at 0011, then a branch whose offset FD is
    // -3. It counts from 0014, the address after the branch, and so leads back to 0011.
    machine.bus.ram[0x0011] = 0x00;
    machine.bus.ram[0x0012] = 0x20;  // BRA back to it
    machine.bus.ram[0x0013] = 0xFD;
    machine.cpu.PC = 0x0011;
    // Leaves only what the run itself posts. The loop meets the opcode many times in 1000 cycles,
    // yet 35 may appear once.
    fake.posted.clear();
    runCycles(1000);
    EXPECT_EQ(fake.posted, std::deque<int>{35}) << "told once";
    machine.bus.ram[0x0011] = 0x01;  // changed since: the box shows what ran
    machine.cpu.PC = 0x2000;
    showWarning(35);
    ASSERT_EQ(fake.boxes.size(), 1u);
    // `rfind` from position 0 can match only at the very start, so this compares the beginning of
    // the text and leaves the advice after it open.
    EXPECT_EQ(fake.boxes[0].text.rfind("Illegal 6803 operation code\nCode=00\nPC=0011\n\nIn case", 0), 0u);
    // Letters show that the numbers are in lower-case hexadecimal; the case above shows the
    // padding to two and four digits.
    machine.clock.undefinedOpcodeAddress = 0xFFFF;
    machine.clock.undefinedOpcode = 0xAB;
    showWarning(35);
    EXPECT_EQ(fake.boxes[1].text.rfind("Illegal 6803 operation code\nCode=ab\nPC=ffff\n", 0), 0u);
}

TEST_F(ShellTest, TheWarningRefreshesTheStatusBarAfterwards) {
    ASSERT_EQ(startUp(), StartUp::running);
    tape.fileName = "jeu.k7";
    tape.length = 1000;
    // 600 and 1000 both show as 0001; a counter rounded down to whole thousands would show 0000
    // for the position.
    tape.position = 600;
    fake.statusTexts.clear();
    showWarning(28);
    EXPECT_EQ(fake.statusTexts[0], "Proteus III B");
    EXPECT_EQ(fake.statusTexts[1], "0001/0001");
    EXPECT_EQ(fake.statusTexts[2], "(R) jeu.k7");
}

TEST_F(ShellTest, TheConfirmationHoldsTheMachineOnlyWhileItIsOpen) {
    ASSERT_EQ(startUp(), StartUp::running);
    bool pausedDuringBox = false;
    fake.whileBoxOpen = [&](const BoxRequest&) { pausedDuringBox = shell.paused; };
    // Taken in order: Cancel for the first question, OK for the second.
    fake.boxAnswers = {boxCancel, boxOk};
    EXPECT_EQ(askConfirmation(15), boxCancel);
    EXPECT_TRUE(pausedDuringBox);
    EXPECT_FALSE(shell.paused);
    EXPECT_EQ(fake.boxes[0].caption, " ZORBANEX - Confirmation");
    EXPECT_EQ(fake.boxes[0].buttons, BoxButtons::okCancel);

    setPause(true);
    EXPECT_EQ(askConfirmation(15), boxOk);
    EXPECT_TRUE(shell.paused) << "a paused machine stays paused";
}

TEST_F(ShellTest, TheClipboardErrorIsAPlainBox) {
    // No `startUp` here: this box must work without a main window having been set up.
    shellSettings.language = 0;
    showClipboardError();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Accès au presse-papier impossible");
    EXPECT_EQ(fake.boxes[0].caption, " ZORBANEX - Anomalie");
    EXPECT_EQ(fake.boxes[0].icon, BoxIcon::none);
    EXPECT_FALSE(fake.boxes[0].topmost);
}
