// The window's states on the recording platform: the quick slot's keys,
// Save state... and Load state... through the chooser, their boxes, and a
// refused state that leaves the machine as it was.
#include "assets/menu_template.h"
#include "devices/keyboard.h"
#include "dialog_fixture.h"
#include "machine/snapshot.h"
#include "shell/open_files.h"
#include "shell/presenter.h"
#include "shell/state_commands.h"

namespace {

class StateCommandsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        startEnglish();
        machine.bus.ram[0x100] = 0x42;
        machine.cpu.PC = 0x1234;
    }
};

TEST_F(StateCommandsTest, F5SavesTheQuickSlotPausedAndF8LoadsIt) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        fake.boxes.clear();
        setPause(paused);
        bool pausedInBox = false;
        fake.whileBoxOpen = [&](const BoxRequest&) { pausedInBox = shell.paused; };
        onMainKeyDown(vkF5, 0);
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].text, shell.baseFolder + "zorbanex-quick.zst");
        EXPECT_EQ(fake.boxes[0].caption, "State saved");
        EXPECT_TRUE(pausedInBox);
        EXPECT_EQ(shell.paused, paused);

        machine.bus.ram[0x100] = 0;
        machine.cpu.PC = 0;
        onMainKeyDown(vkF8, 0);
        EXPECT_EQ(fake.boxes.size(), 1u) << "a state that loads shows no box";
        EXPECT_EQ(machine.bus.ram[0x100], 0x42);
        EXPECT_EQ(machine.cpu.PC, 0x1234);
    }
    // In full screen the quick save says nothing, as F12 does.
    fake.boxes.clear();
    setFullScreen(true);
    onMainKeyDown(vkF5, 0);
    EXPECT_TRUE(fake.boxes.empty());
}

// A state given on the command line or dropped on the window loads as
// Load state... would; a name alone is taken from the base folder.
TEST_F(StateCommandsTest, AStateFileOpenedOrDroppedTakesTheMachinesPlace) {
    onMainKeyDown(vkF5, 0);
    fake.boxes.clear();
    machine.bus.ram[0x100] = 0;
    machine.cpu.PC = 0;
    openFiles({quickStateFileName});
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(machine.bus.ram[0x100], 0x42);
    EXPECT_EQ(machine.cpu.PC, 0x1234);
    openFiles({"missing.zst"});
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Cannot read the state\n" + shell.baseFolder + "missing.zst\n\nThe machine is unchanged.");
}

TEST_F(StateCommandsTest, RefusedStatesAreNamedWithTheirReasonAndChangeNothing) {
    const Bytes running = snapshotBytes();
    onMainKeyDown(vkF8, 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text,
              "Cannot read the state\n" + shell.baseFolder + "zorbanex-quick.zst\n\nThe machine is unchanged.");
    EXPECT_EQ(fake.boxes[0].caption, " ZORBANEX - Warning");
    EXPECT_EQ(fake.boxes[0].icon, BoxIcon::warning);

    onMainKeyDown(vkF5, 0);
    Bytes damaged = readBytes(quickStatePath());
    damaged[8] = 7;  // the version
    writeBytes(quickStatePath(), damaged);
    machine.cpu.PC = 0x4321;
    const Bytes changed = snapshotBytes();
    fake.boxes.clear();
    onMainKeyDown(vkF8, 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text.substr(0, fake.boxes[0].text.find('\n')), "State in another version of the format");
    EXPECT_EQ(snapshotBytes(), changed);
    EXPECT_NE(snapshotBytes(), running);

    // A state that cannot be written is named too, even in full screen.
    fake.boxes.clear();
    setFullScreen(true);
    std::filesystem::create_directory(quickStatePath() + ".d");
    shell.baseFolder = quickStatePath() + ".d/missing/";
    onMainKeyDown(vkF5, 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].caption, "Cannot write the state");
}

TEST_F(StateCommandsTest, MenuSavesAndLoadsThroughTheChooser) {
    const std::string path = (folder / "mine.zst").string();
    fake.fileAnswers = {path};
    onMainCommand(commandSaveState);
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].defaultExtension, "zst");
    EXPECT_EQ(fake.fileDialogs[0].initialFolder, shell.baseFolder);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, path);
    EXPECT_TRUE(std::filesystem::exists(path));

    machine.bus.ram[0x100] = 0;
    onMainCommand(commandLoadState);  // cancelled: nothing happens
    EXPECT_EQ(machine.bus.ram[0x100], 0);
    fake.fileAnswers = {path};
    onMainCommand(commandLoadState);
    EXPECT_EQ(machine.bus.ram[0x100], 0x42);
    EXPECT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.menuTexts[commandSaveState], "&Save state...");
    EXPECT_EQ(fake.menuTexts[commandQuickLoadState], "Quick l&oad\tF8");
}

}  // namespace
