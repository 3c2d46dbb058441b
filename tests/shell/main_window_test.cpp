/*
 * Drives the main window through the entry points the platform would call, onMainCommand,
 * onMainKeyDown and onMainTimer, and checks what reaches the shell, the machine and the platform.
 * The platform is a recording one: fake.calls keeps the order of the calls, and fake's other
 * fields hold the window, menus, boxes and timers as last set. The shell, machine, injector and
 * tape are shared globals, so a test that goes through several rounds of start-up calls
 * freshProgram before each. Settings have to be written before startUp, which reads them. Closing
 * takes two steps: a command asks for it, then runFakeLoop carries it out, with the saving.
 */
#include <algorithm>
#include <cctype>
#include <set>

#include "assets/menu_template.h"
#include "assets/messages.h"
#include "core/bus.h"
#include "core/cpu.h"
#include "devices/frame_buffer.h"
#include "devices/keyboard.h"
#include "devices/tape.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "shell/presenter.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/turbo.h"
#include "shell_fixture.h"

namespace {

// Position of the first call recorded with exactly this text, or -1 if there is none. Comparing
// two positions checks an order, and a result of 0 or more shows that the call was made.
int callIndex(const std::string& call) {
    auto found = std::find(fake.calls.begin(), fake.calls.end(), call);
    return found == fake.calls.end() ? -1 : int(found - fake.calls.begin());
}

// RAM full of NOPs (2 cycles each) from $0000, PC at 0.
void runNops() {
    // $4000 bytes of 2-cycle instructions last 32768 cycles, far more than the 7800 that the tests
    // give one tick, so PC stays within the filled range and tells how many cycles ran.
    std::fill(machine.bus.ram.begin(), machine.bus.ram.begin() + 0x4000, 0x01);
    machine.cpu.PC = 0;
}

}  // namespace

TEST_F(ShellTest, StartUpBuildsTheWindowInOrderAndStartsTheMachine) {
    ASSERT_EQ(startUp(), StartUp::running);
    // The order matters because the window's size depends on the menu and the status bar: both
    // heights go into shell.metrics, which windowSizeForZoom uses. The timer comes last, so no
    // tick can arrive before there is a screen to draw on.
    EXPECT_LT(callIndex("create main window"), callIndex("attach menu"));
    EXPECT_LT(callIndex("attach menu"), callIndex("create status bar"));
    EXPECT_LT(callIndex("create status bar"), callIndex("create screen"));
    WindowSize size = windowSizeForZoom(shell.metrics, 100, 100);
    std::string sized = "size " + std::to_string(size.width) + "x" + std::to_string(size.height);
    EXPECT_LT(callIndex("create screen"), callIndex(sized));
    EXPECT_LT(callIndex(sized), callIndex("timer 1 78"));
    EXPECT_EQ(fake.statusEdges, (std::vector<int>{100, 170, 430, -1}));
    EXPECT_EQ(shell.metrics.topExtra, fake.measured.frameTop + fake.measured.menuHeight);
    EXPECT_EQ(shell.metrics.bottomExtra, fake.measured.frameBottom + fake.measured.statusBarHeight);
    // Compares addresses, not contents: the screen is given the frame buffer's own memory, so what
    // the machine draws there needs no copy.
    EXPECT_EQ(fake.screenPixels, frameBuffer.pixels.data());
    // The cold start ran: I/O page at $FF, status bar filled.
    EXPECT_EQ(machine.bus.io[0x10], 0xFF);
    EXPECT_EQ(fake.statusTexts[0], "Proteus III B");
    EXPECT_EQ(fake.statusTexts[1], "");
    EXPECT_FALSE(shell.paused);
}

TEST_F(ShellTest, TitleAndMenusComeInTheLanguageOfTheSettings) {
    struct Case {
        int language;
        const char* title;
        const char* file;
        const char* settings;
        const char* pause;
        const char* edit;
        const char* copy;
        const char* debugger;
        const char* help;
    };
    const Case cases[] = {
        {0, " ZORBANEX %s - Emulateur des Proteus III", "&Fichier", "&Paramètres", "&Pause processeur       Pause",
         "É&dition", "&Copier le texte de l'écran\tCtrl+Inser", "&Mise au point (F9)", "&Aide"},
        {1, " ZORBANEX %s - Proteus III emulator", "&File", "&Settings", "&Processor pause        Pause", "&Edit",
         "&Copy screen text\tCtrl+Insert", "&Debugger (F9)", "&Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Each language needs a program of its own, with the settings file written before startUp
        // reads it.
        freshProgram();
        writeSettings(c.language);
        ASSERT_EQ(startUp(), StartUp::running);
        std::string title = c.title;
        // Puts the running version in place of the two characters of %s, so the expected titles
        // need no change when the version does.
        title.replace(title.find("%s"), 2, shell.versionString);
        EXPECT_EQ(fake.title, title);
        EXPECT_EQ(fake.popupTexts[0], c.file);
        EXPECT_EQ(fake.popupTexts[1], c.edit);
        EXPECT_EQ(fake.popupTexts[4], c.help);
        EXPECT_EQ(fake.menuTexts[commandSettings], c.settings);
        EXPECT_EQ(fake.menuTexts[commandDebugger], c.debugger);
        EXPECT_EQ(fake.menuTexts[commandPause], c.pause);
        EXPECT_EQ(fake.menuTexts[commandCopyScreenText], c.copy);
        // The total guards the items not compared one by one: adding or dropping a menu text
        // changes it.
        EXPECT_EQ(fake.menuTexts.size(), 19u);
        for (int command = commandRecentTape; command <= commandRecentTapeLast; ++command)
            EXPECT_FALSE(fake.menuShownItems[command]) << "no recent tapes yet";
    }
}

// Every item has its Alt letter, in both languages, and no two items of a
// menu share one (the recent tapes have their digits).
TEST_F(ShellTest, EveryMenuItemHasAnAltLetterOfItsOwnInItsMenu) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        freshProgram();
        writeSettings(language);
        ASSERT_EQ(startUp(), StartUp::running);
        std::set<char> taken;
        for (int index = 0; index < mainMenu.entryCount; ++index) {
            const MenuEntry& entry = mainMenu.entries[index];
            // Letters need to differ within one menu only, so the set starts empty at each popup;
            // F may serve in two menus.
            if (entry.kind == MenuEntryKind::popup) taken.clear();
            // Separators and popups have no command text to check, and an item whose textEntry is
            // negative has no fixed text in the table.
            if (entry.kind != MenuEntryKind::item || entry.textEntry < 0) continue;
            const std::string& text = fake.menuTexts[entry.command];
            std::size_t mark = text.find('&');
            ASSERT_NE(mark, std::string::npos) << text;
            // A second mark would make the Alt letter ambiguous, so exactly one is accepted.
            EXPECT_EQ(text.find('&', mark + 1), std::string::npos) << text;
            // Lower case makes &P and &p count as the same letter. The cast is needed because
            // tolower and isalpha are undefined for negative values, which a char above 127 can
            // be.
            char letter = char(std::tolower(static_cast<unsigned char>(text[mark + 1])));
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(letter))) << text;
            EXPECT_TRUE(taken.insert(letter).second) << text << ": its letter is taken";
        }
    }
    // The letter is found whatever its case and the text keeps its own: F marks the small f. An
    // empty letter leaves the text unmarked.
    EXPECT_EQ(withAltLetter("Démarrage à froid", "F"), "Démarrage à &froid");
    EXPECT_EQ(withAltLetter("Turbo", ""), "Turbo");
}

TEST_F(ShellTest, FailuresBeforeThePresenterEndTheProgramWithAFrenchFatalBox) {
    // Pointers to the fake's switches, so one loop body serves both failures; freshProgram clears
    // the way for the second.
    for (bool FakePlatform::*failure : {&FakePlatform::failMainWindow, &FakePlatform::failStatusBar}) {
        freshProgram();
        writeSettings(1);  // not read yet: the box is French
        fake.*failure = true;
        EXPECT_EQ(startUp(), StartUp::ended);
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].caption, " ZORBANEX - Erreur fatale");
        // rfind with position 0 finds the text at the very start or not at all, so this checks a
        // prefix and leaves the error number after # open.
        EXPECT_EQ(fake.boxes[0].text.rfind("Erreur de création de la fenêtre\nError #", 0), 0u);
        EXPECT_EQ(fake.boxes[0].icon, BoxIcon::error);
        // No timer was started, so no tick can reach a window that was not completely built.
        EXPECT_TRUE(fake.timers.empty());
    }
}

TEST_F(ShellTest, AFailedPresenterClosesTheWindowWhichStillSaves) {
    fake.failScreen = true;
    // Unlike a failed window or status bar, this still returns running: the window exists, so the
    // program ends by the ordinary close, which is what saves the settings.
    EXPECT_EQ(startUp(), StartUp::running);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text.rfind("Erreur CreateDIBSection\nError #", 0), 0u);
    EXPECT_TRUE(fake.timers.empty());
    EXPECT_TRUE(fake.closeRequested);
    // The close was merely requested so far; the loop handles it, and the settings file and the
    // quit code come from there.
    runFakeLoop();
    EXPECT_TRUE(std::filesystem::exists(folder / "zorbanex.ini"));
    EXPECT_EQ(fake.quitCode, 0);
}

TEST_F(ShellTest, ATickRunsSpeedTimes78CyclesOrPresentsWhilePaused) {
    ASSERT_EQ(startUp(), StartUp::running);
    // 100 kHz is 100 cycles a millisecond, so a tick of 78 ms runs 7800 cycles. At 2 cycles for
    // each one-byte NOP, PC moves from 0 to 3900.
    machine.config.speedKHz = 100;
    runNops();
    onMainTimer();
    EXPECT_EQ(machine.cpu.PC, 7800 / 2);

    setPause(true);
    int repaints = fake.repaints;
    onMainTimer();
    // PC has not moved although the tick came; the repaint count shows that the tick still
    // presented the picture.
    EXPECT_EQ(machine.cpu.PC, 7800 / 2);
    EXPECT_EQ(fake.repaints, repaints + 1);
}

TEST_F(ShellTest, PendingInjectionTakesTheTickUntilItsTextRunsOut) {
    ASSERT_EQ(startUp(), StartUp::running);
    machine.config.speedKHz = 100;
    // No BASIC key loop to type into (a loop in RAM): every feeder call stays pending.
    runNops();
    // The offset $FE is -2, counted from $0102, the address after the instruction, so it jumps
    // back to $0100. The processor gets there after 256 NOPs and stays, which gives PC a fixed
    // value to check.
    machine.bus.ram[0x0100] = 0x20;  // BRA to itself
    machine.bus.ram[0x0101] = 0xFE;
    // The buffer has a closing zero that length does not count: two bytes, length 1.
    injector.text.reset(new uint8_t[2]{'A', 0});
    injector.length = 1;
    injector.state = injectorPending;
    // Cleared so that the zero checked below means something: a normal run by runCycles would have
    // changed sliceCycles.
    machine.clock = RunClock{};
    onMainTimer();
    EXPECT_EQ(injector.state, injectorPending);
    EXPECT_EQ(machine.cpu.PC, 0x0100);
    EXPECT_EQ(machine.clock.sliceCycles, 0) << "runCycles ran";
    // A text that has run out: the tick's normal run follows at once.
    injector.readIndex = 1;
    runNops();
    onMainTimer();
    EXPECT_EQ(injector.state, injectorIdle);
    EXPECT_EQ(machine.cpu.PC, 7800 / 2);
}

TEST_F(ShellTest, APausedMachineRunsNeitherItsTickNorAPasteUntilItResumes) {
    ASSERT_EQ(startUp(), StartUp::running);
    runNops();
    machine.bus.ram[0x0100] = 0x20;  // BRA to itself: the feeder runs the processor up to it
    machine.bus.ram[0x0101] = 0xFE;
    fake.clipboard = "AB";
    // Shift+Insert pastes: the text becomes pending at once, while its typing waits for the ticks.
    onMainKeyDown(vkInsert, modifierIndex(true, false, false));
    ASSERT_EQ(injector.state, injectorPending);
    setPause(true);
    // Several ticks, so that neither the first nor a later one gets through. PC still at 0 shows
    // that the feeder did not run the processor, and readIndex at 0 that no character was taken.
    for (int tick = 0; tick < 3; ++tick) onMainTimer();
    EXPECT_EQ(machine.cpu.PC, 0) << "the paste ran the processor while paused";
    EXPECT_EQ(injector.readIndex, 0u);
    setPause(false);
    onMainTimer();
    // The loop at $0100 is reached on the first tick after the pause, so the paste was held back
    // and not dropped.
    EXPECT_EQ(machine.cpu.PC, 0x0100);
    EXPECT_EQ(injector.state, injectorPending) << "the paste goes on once resumed";
}

TEST_F(ShellTest, PauseTogglesWithItsCheckMarkButNotWhileTheDebuggerIsOpen) {
    ASSERT_EQ(startUp(), StartUp::running);
    onMainKeyDown(vkPause, 0);
    EXPECT_TRUE(shell.paused);
    EXPECT_TRUE(fake.menuChecked[commandPause]);
    onMainCommand(commandPause);
    EXPECT_FALSE(shell.paused);
    EXPECT_FALSE(fake.menuChecked[commandPause]);

    // Any value but 0 stands for an open debugger window. The key, the command and a direct
    // setPause are then tried in turn, since all three must leave the pause and its check mark
    // alone.
    shell.debuggerWindow = 7;
    onMainKeyDown(vkPause, 0);
    onMainCommand(commandPause);
    setPause(true);
    EXPECT_FALSE(shell.paused);
    EXPECT_FALSE(fake.menuChecked[commandPause]);
}

TEST_F(ShellTest, KeysReachTheKeyQueueExceptTheWindowsOwn) {
    ASSERT_EQ(startUp(), StartUp::running);
    struct Case {
        int key;
        int modifier;
        int code;  // 0: nothing queued
    };
    // The A key gives 65 alone, 193 (65 + 128) with modifier 2 and 1 (65 - 64) with modifiers 4
    // and 5. The last three keys must not reach the machine at all.
    const Case cases[] = {{vkA, 0, 65},    {vkA, 2, 193}, {vkA, 4, 1},  {vkA, 5, 1},
                          {vkOem2, 0, 58}, {vkF12, 0, 0}, {vkF9, 0, 0}, {0x70, 0, 0}};
    for (const Case& c : cases) {
        // Emptied for each case, so that the count belongs to this key alone. On an empty queue
        // queuedKeyCode(0) gives 0, which is why 0 can stand for nothing queued.
        clearKeyQueue();
        onMainKeyDown(c.key, c.modifier);
        EXPECT_EQ(queuedKeyCount(), c.code ? 1 : 0) << c.key;
        EXPECT_EQ(queuedKeyCode(0), c.code) << c.key;
    }
}

TEST_F(ShellTest, ScrollLockAndTheResetCommandsRestartTheProgram) {
    ASSERT_EQ(startUp(), StartUp::running);
    // A value that neither restart would leave, so that PC must have been loaded anew.
    machine.cpu.PC = 0x1234;
    onMainKeyDown(vkScrollLock, 0);
    // The two kinds of restart differ by their vector: Scroll Lock takes the address stored at
    // $FFFC, the hard reset the one at $FFFE. The hard reset also clears RAM, which the $77 put
    // there makes visible.
    EXPECT_EQ(machine.cpu.PC, readWord(0xFFFC));
    machine.cpu.PC = 0x1234;
    machine.bus.ram[0x100] = 0x77;
    onMainCommand(commandHardReset);
    EXPECT_EQ(machine.bus.ram[0x100], 0);
    EXPECT_EQ(machine.cpu.PC, readWord(0xFFFE));
}

TEST_F(ShellTest, AHeldKeyOfTheWindowActsOnce) {
    ASSERT_EQ(startUp(), StartUp::running);
    // One real press, then five repeats as the keyboard sends them while a key is held; the last
    // argument marks a repeat. For a toggle the number matters: six switches would end where they
    // began, a single one leaves it on.
    auto press = [](int key) {
        onMainKeyDown(key, 0, false);
        for (int repeat = 0; repeat < 5; ++repeat) onMainKeyDown(key, 0, true);
    };
    press(vkPause);
    EXPECT_TRUE(shell.paused);
    press(vkF11);
    EXPECT_TRUE(isTurbo());
    press(vkF12);
    EXPECT_EQ(fake.boxes.size(), 1u) << "one screenshot";
    EXPECT_TRUE(std::filesystem::exists(folder / "zorbanex01.bmp"));
    // Had the repeats counted, each would have taken the next free number, starting with 02.
    EXPECT_FALSE(std::filesystem::exists(folder / "zorbanex02.bmp"));
    fake.clipboard = "AB";
    onMainKeyDown(vkInsert, modifierIndex(true, false, false), false);
    injector.readIndex = 1;  // the paste under way
    onMainKeyDown(vkInsert, modifierIndex(true, false, false), true);
    EXPECT_EQ(injector.readIndex, 1u) << "a repeat did not start the paste again";
    press(vkA);
    // Of the five repeats one is kept behind the first press, and the others are dropped while it
    // waits.
    EXPECT_EQ(queuedKeyCount(), 2) << "a machine key repeats, one repeat waiting";
}

TEST_F(ShellTest, EachResetStopsAPasteStillBeingTyped) {
    ASSERT_EQ(startUp(), StartUp::running);
    // The three ways to restart, by number: the Scroll Lock key, the program reset command and the
    // hard reset command. A new way needs its number here and in the loop's limit.
    auto reset = [](int way) {
        if (way == 0) onMainKeyDown(vkScrollLock, 0);
        if (way == 1) onMainCommand(commandResetProgram);
        if (way == 2) onMainCommand(commandHardReset);
    };
    for (int way = 0; way < 3; ++way) {
        // No tick runs in this loop, so the whole text is still waiting when the reset comes.
        fake.clipboard = std::string(100000, 'A');
        onMainKeyDown(vkInsert, modifierIndex(true, false, false));  // Shift+Insert
        ASSERT_EQ(injector.state, injectorPending) << way;
        reset(way);
        EXPECT_EQ(injector.state, injectorIdle) << way;
        // The buffer must go too, not just the state, so that nothing of the old paste remains
        // after the restart.
        EXPECT_FALSE(injector.text) << way;
    }
}

TEST_F(ShellTest, HelpCommandsChooseTheHelpAndExitAsksToClose) {
    ASSERT_EQ(startUp(), StartUp::running);
    onMainCommand(commandKeyboardHelp);
    EXPECT_EQ(shell.helpKind, HelpKind::keyboard);
    onMainCommand(commandEmulatorHelp);
    EXPECT_EQ(shell.helpKind, HelpKind::emulator);
    // A command number that means nothing here must pass without effect, above all without asking
    // to close.
    onMainCommand(4242);
    EXPECT_FALSE(fake.closeRequested);
    onMainCommand(commandExit);
    EXPECT_TRUE(fake.closeRequested);
}

TEST_F(ShellTest, FullScreenHidesMenuAndStatusBarAndComesBackToTheSameSize) {
    ASSERT_EQ(startUp(), StartUp::running);
    // Kept before the change, because leaving full screen has to give back this very width and
    // height.
    WindowRect before = fake.rect;
    onMainKeyDown(vkPageUp, 0);
    EXPECT_TRUE(shell.fullScreen);
    EXPECT_FALSE(fake.menuShown);
    EXPECT_FALSE(fake.statusBarShown);
    EXPECT_EQ(fake.mode, WindowMode::fullScreen);
    // The hidden status bar is not written.
    tape.fileName = "jeu.k7";
    refreshStatusBar();
    EXPECT_EQ(fake.statusTexts[2], "");
    onMainKeyDown(vkPageDown, 0);
    EXPECT_TRUE(fake.menuShown);
    EXPECT_TRUE(fake.statusBarShown);
    EXPECT_EQ(fake.mode, WindowMode::normal);
    EXPECT_EQ(fake.rect.width, before.width);
    EXPECT_EQ(fake.rect.height, before.height);
    onMainKeyDown(vkPageDown, 0);  // already in window mode: nothing
    // A count of 1 for two presses shows that the second one did not even call the platform.
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "normal window"), 1);
}

TEST_F(ShellTest, ClosingInFullScreenLeavesItThenSavesAndWritesTheTapeBack) {
    ASSERT_EQ(startUp(), StartUp::running);
    {
        // The block closes the stream, so the two bytes are in the file before tapeLoad reads it.
        std::ofstream k7(folder / "jeu.k7", std::ios::binary);
        k7 << "AB";
    }
    tape.folder = folder.string() + "/";
    tape.fileName = "jeu.k7";
    ASSERT_TRUE(tapeLoad(false));
    // Protection has to be off for the recorder to take a byte. Writing at position 2, the end of
    // "AB", lengthens the tape to "ABC".
    machine.config.tapeWriteProtect = false;
    tapeSeek(2);
    tapeWriteByte('C');
    shellSettings.language = 1;
    onMainKeyDown(vkPageUp, 0);

    onMainCommand(commandExit);
    runFakeLoop();
    // Full screen is left before the screen is released, and the program quits last. The status
    // bar too must be back before the release.
    EXPECT_LT(callIndex("normal window"), callIndex("release screen"));
    EXPECT_LT(callIndex("show status bar"), callIndex("release screen"));
    EXPECT_LT(callIndex("release screen"), callIndex("quit"));
    EXPECT_EQ(readFile(folder / "jeu.k7"), "ABC");
    std::string settings = readFile(folder / "zorbanex.ini");
    // The path starts at byte 16 and ends with a zero, so 17 bytes are the least possible. The
    // assertion also protects the substr below, which throws when its start lies past the end.
    ASSERT_GE(settings.size(), 17u);
    EXPECT_EQ(settings[1], 1) << "language";
    EXPECT_EQ(settings.substr(16), folder.string() + "/jeu.k7" + std::string(1, '\0'));
    EXPECT_TRUE(fake.timers.empty());
}

// A recording that cannot go to its file at the end says so, once, before
// the program goes; and the ticks write a recording back once the machine
// has stopped writing.
TEST_F(ShellTest, TheTicksWriteATapeBackAndAFailureAtTheEndIsShown) {
    ASSERT_EQ(startUp(), StartUp::running);
    // The tape gets a folder of its own, so that it can be removed later to make the writing fail
    // while the settings still have a place to go.
    std::filesystem::create_directory(folder / "k7");
    std::ofstream(folder / "k7" / "jeu.k7", std::ios::binary) << "AB";
    tape.folder = folder.string() + "/k7/";
    tape.fileName = "jeu.k7";
    ASSERT_TRUE(tapeLoad(false));
    machine.config.tapeWriteProtect = false;
    tapeSeek(2);
    tapeWriteByte('C');
    // Paused, so the machine itself writes nothing more; the write-back must work from the ticks
    // alone.
    setPause(true);
    onMainTimer();
    // Moves the last write back in time, which avoids a real wait: the next tick finds the quiet
    // period over and writes the file.
    tape.lastWriteTime -= tapeQuietMilliseconds;  // as if the ticks went on for that long
    onMainTimer();
    EXPECT_EQ(readFile(folder / "k7" / "jeu.k7"), "ABC");

    tapeWriteByte('D');
    // With its folder gone, the changed tape has nowhere to go when the program closes.
    std::filesystem::remove_all(folder / "k7");
    // Emptied so that the count of 1 covers the closing alone.
    fake.boxes.clear();
    onMainCommand(commandExit);
    runFakeLoop();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text.rfind(messageText(tapeWriteError), 0), 0u);
    // The failure is told but does not hold the program back: it still quits.
    EXPECT_GE(callIndex("quit"), 0);
}
