// The tape unit on the recording platform: opened once, the recorder shown
// in its boxes, loading through the chooser, the seek buttons, the
// protection box and the status bar after every command.
#include <vector>

#include "assets/menu_template.h"
#include "core/bus.h"
#include "devices/tape.h"
#include "dialog_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* tapeDialogName = "zorbanexcassette";

// 1100 bytes: a record "FIRST" after its leader, and "GAME" at offset 1000.
std::string twoRecords() {
    // The zeros around the records serve as leader. Both replacements put in as many bytes as they
    // take out (8 and 7), so the length stays 1100 and "GAME" stays at offset 1000.
    std::string bytes(1100, '\0');
    bytes.replace(40, 8, "TZFIRST\r");
    bytes.replace(1000, 7, "TZGAME\r");
    return bytes;
}

class TapeDialogTest : public DialogTest {
protected:
    DialogHandle dialog = 0;

    // A failed ASSERT in here leaves only this helper; the calling test would go on with a dialog
    // of 0.
    void openUnit() {
        startEnglish();
        onMainCommand(commandTape);
        dialog = openDialog(tapeDialogName);
        ASSERT_NE(dialog, 0);
    }

    void loadFromDialog(const std::string& name) {
        // The answer has to be queued first, because the chooser opens and returns within the
        // click.
        fake.fileAnswers.push_back((folder / name).string());
        click(dialog, tapeLoadButton);
    }

    Lines lines(int box) { return control(dialog, box).lines; }
};

}  // namespace

TEST_F(TapeDialogTest, OpensOnceAndShowsTheEmptyRecorder) {
    openUnit();
    onMainCommand(commandTape);
    EXPECT_EQ(openCount(tapeDialogName), 1);
    // The same handle as before the second command: it found the open unit and made no new one.
    EXPECT_EQ(shell.tapeDialog, dialog);
    EXPECT_EQ(fake.dialogs[dialog].title, " ZORBANEX - Tape unit");
    EXPECT_EQ(control(dialog, tapeLoadButton).text, "Load .k7");
    EXPECT_EQ(control(dialog, tapeUnloadButton).text, "Unload .k7");
    EXPECT_EQ(control(dialog, tapeProtectBox).text, "Protection");
    EXPECT_EQ(lines(tapeNameBox), Lines{""});
    EXPECT_EQ(lines(tapeCatalogueBox), Lines{});
    EXPECT_EQ(lines(tapeCounterBox), Lines{"0000"});
    EXPECT_TRUE(control(dialog, tapeProtectBox).checked);

    fakeDialogEvent(dialog, DialogEventKind::close, 0);
    EXPECT_FALSE(fake.dialogs[dialog].open);
    // The handle must return to 0 on closing, since it is what tells a refresh, or the next
    // command, that no unit is open.
    EXPECT_EQ(shell.tapeDialog, 0);
    tapeSeek(0);  // a refresh with the dialog closed reaches nothing
    onMainCommand(commandTape);
    EXPECT_EQ(openCount(tapeDialogName), 1) << "opens again after closing";
}

TEST_F(TapeDialogTest, ALoadedTapeShowsItsCatalogueAndTheSeekButtonsMoveTheCounter) {
    openUnit();
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(folder / "jeu.k7", std::ios::binary) << twoRecords();
    loadFromDialog("jeu.k7");
    EXPECT_EQ(fake.fileDialogs.back().initialFolder, tape.folder);
    EXPECT_EQ(lines(tapeNameBox), Lines{"jeu.k7"});
    EXPECT_EQ(lines(tapeCatalogueBox), (Lines{"0000 : FIRST", "0002 : GAME"})) << "numbered by 500 bytes";
    EXPECT_EQ(fake.statusTexts[1], "0000/0002");
    EXPECT_EQ(fake.statusTexts[2], "(R) jeu.k7");

    struct Press {
        int button;
        int position;
        const char* counter;
    };
    // Back and forward move by 512 bytes and stop at 0 and at the length, 1100. The counter is the
    // position divided by 500, rounded down: 1100 - 512 = 588 shows 0001, and 1024 shows 0002. The
    // rows run in order, each starting where the one before stopped.
    const Press presses[] = {
        {tapeEndButton, 1100, "0002"},    {tapeBackButton, 588, "0001"}, {tapeForwardButton, 1100, "0002"},
        {tapeRewindButton, 0, "0000"},    {tapeBackButton, 0, "0000"},   {tapeForwardButton, 512, "0001"},
        {tapeForwardButton, 1024, "0002"}, {tapeForwardButton, 1100, "0002"},
    };
    for (const Press& press : presses) {
        // Emptied before each press, so a text left by the previous one cannot pass for a refresh,
        // even where the counter does not change.
        fake.statusTexts[1].clear();
        click(dialog, press.button);
        EXPECT_EQ(tape.position, press.position) << press.button;
        EXPECT_EQ(lines(tapeCounterBox), Lines{press.counter}) << press.button;
        EXPECT_EQ(fake.statusTexts[1], std::string(press.counter) + "/0002") << "status bar after " << press.button;
    }
}

TEST_F(TapeDialogTest, TheProtectionBoxLetsTheMachineRecordAndUnloadWritesTheTapeBack) {
    openUnit();
    std::ofstream(folder / "jeu.k7", std::ios::binary) << twoRecords();
    loadFromDialog("jeu.k7");
    toggle(dialog, tapeProtectBox, false);
    EXPECT_FALSE(machine.config.tapeWriteProtect);
    EXPECT_EQ(fake.statusTexts[2], "(W) jeu.k7");
    // Recording goes on at the current position, which is 0 after loading. Without this step the
    // new record would overwrite the start of the tape instead of being added at 1100.
    click(dialog, tapeEndButton);
    for (char c : std::string("TZNEW\r")) busWrite(0x8009, uint8_t(c));

    // The file is compared only after unloading, the step that writes the recorded bytes back to
    // it.
    click(dialog, tapeUnloadButton);
    EXPECT_EQ(readFile(folder / "jeu.k7"), twoRecords() + "TZNEW\r");
    EXPECT_EQ(lines(tapeNameBox), Lines{""});
    EXPECT_EQ(lines(tapeCatalogueBox), Lines{});
    EXPECT_TRUE(control(dialog, tapeProtectBox).checked) << "an unloaded recorder is protected again";
    EXPECT_EQ(fake.statusTexts[1], "");
    EXPECT_EQ(fake.statusTexts[2], "");

    loadFromDialog("jeu.k7");
    // "NEW" starts at 1100, and 1100 / 500 rounds down to 2, so two records share the number 0002.
    EXPECT_EQ(lines(tapeCatalogueBox), (Lines{"0000 : FIRST", "0002 : GAME", "0002 : NEW"}));
}

TEST_F(TapeDialogTest, ANameThatDoesNotExistGivesANewEmptyTape) {
    openUnit();
    loadFromDialog("new.k7");
    ASSERT_TRUE(std::filesystem::exists(folder / "new.k7"));
    // The file is already there on loading, with no bytes in it, so both counters below are 0000.
    EXPECT_EQ(std::filesystem::file_size(folder / "new.k7"), 0u);
    EXPECT_TRUE(tape.loaded);
    EXPECT_EQ(lines(tapeNameBox), Lines{"new.k7"});
    EXPECT_EQ(fake.statusTexts[1], "0000/0000");
    EXPECT_TRUE(fake.posted.empty()) << "no open error";
}
