// Screenshots on the recording platform: F12's numbered name, its pause
// and its box (none in full screen), all 99 numbers taken, a picture that
// cannot be written, and "Save screenshot..." through the chooser.
#include "assets/menu_template.h"
#include "devices/keyboard.h"
#include "dialog_fixture.h"
#include "files/bmp.h"
#include "shell/presenter.h"

namespace {

class ScreenshotTest : public DialogTest {
protected:
    // Leaves a one-byte file, enough to take a name, and so small that a picture written over it
    // would show in the file's size.
    void touch(const char* name) { std::ofstream(folder / name) << "x"; }
};

}  // namespace

TEST_F(ScreenshotTest, F12TakesTheFirstFreeNumberPausedAndLeavesThePauseAsItWas) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        freshProgram();
        startEnglish();
        // A picture with this number from the round before would push the search on to 04, so it
        // is removed if present.
        std::filesystem::remove(folder / "zorbanex02.bmp");
        touch("zorbanex01.bmp");
        // With 01 and 03 taken, the answer must be 02: the first gap is used, not the number after
        // the highest.
        touch("zorbanex03.bmp");
        setPause(paused);
        bool pausedInBox = false;
        // Runs while the box is up, the one moment at which the pause set for the screenshot can
        // be seen; afterwards the earlier state is back.
        fake.whileBoxOpen = [&](const BoxRequest&) { pausedInBox = shell.paused; };
        onMainKeyDown(vkF12, 0);
        std::string written = shell.baseFolder + "zorbanex02.bmp";
        ASSERT_TRUE(std::filesystem::exists(written));
        // The full size shows that the whole picture was written, not just a file created.
        EXPECT_EQ(std::filesystem::file_size(written), std::uintmax_t(bmpFileSize));
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].text, written);
        EXPECT_EQ(fake.boxes[0].caption, "New screenshot saved");
        EXPECT_TRUE(pausedInBox);
        // Both starting states are tried, because always resuming would look right for a running
        // machine and wrong for a paused one.
        EXPECT_EQ(shell.paused, paused);
        EXPECT_EQ(fake.menuChecked[commandPause], paused);
    }
}

TEST_F(ScreenshotTest, WithAll99TakenF12SavesNothingAndSaysSo) {
    startEnglish();
    for (int number = 1; number <= 99; ++number) {
        char name[32];
        // Two digits with a leading zero, the form F12 looks for: 1 gives zorbanex01.bmp.
        std::snprintf(name, sizeof name, "zorbanex%02d.bmp", number);
        touch(name);
    }
    onMainKeyDown(vkF12, 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Maximum screenshot number is 99");
    EXPECT_EQ(fake.boxes[0].caption, "Screenshot error");
    // Still the single byte from touch, so the first picture was not written over when the numbers
    // ran out.
    EXPECT_EQ(std::filesystem::file_size(folder / "zorbanex01.bmp"), 1u) << "nothing replaced";
}

TEST_F(ScreenshotTest, InFullScreenF12SavesWithoutABox) {
    startEnglish();
    setFullScreen(true);
    onMainKeyDown(vkF12, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "zorbanex01.bmp"));
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(ScreenshotTest, APictureThatCannotBeWrittenIsReportedNotCalledSaved) {
    startEnglish();
    shell.baseFolder = (folder / "gone").string() + "/";  // a folder that does not exist
    onMainKeyDown(vkF12, 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    // The box names the file that was tried, as it does after a success; the caption is what tells
    // the two apart.
    EXPECT_EQ(fake.boxes[0].text, shell.baseFolder + "zorbanex01.bmp");
    EXPECT_EQ(fake.boxes[0].caption, "Screenshot error");
}

TEST_F(ScreenshotTest, SaveAsOffersVorlaneInTheBaseFolderAndWritesTheChosenFile) {
    startEnglish();
    // Starts as true, so that false at the end proves both that a box came up and that the machine
    // was not paused, unlike with F12.
    bool pausedInBox = true;
    fake.whileBoxOpen = [&](const BoxRequest&) { pausedInBox = shell.paused; };
    std::string chosen = (folder / "picture.bmp").string();
    // A single answer for two uses of the command: the first takes it, the second finds none,
    // which counts as cancelling.
    fake.fileAnswers.push_back(chosen);
    onMainCommand(commandSaveScreenshot);
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].initialName, "vorlane.png");
    EXPECT_EQ(fake.fileDialogs[0].initialFolder, shell.baseFolder);
    EXPECT_EQ(fake.fileDialogs[0].defaultExtension, "png");
    // The format follows the chosen name, not the png extension the dialog offers.
    EXPECT_EQ(std::filesystem::file_size(chosen), std::uintmax_t(bmpFileSize)) << "a .bmp name gets a BMP";
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, chosen);
    EXPECT_EQ(fake.boxes[0].caption, "New screenshot saved");
    EXPECT_FALSE(pausedInBox) << "the machine runs on";

    onMainCommand(commandSaveScreenshot);  // cancelled
    // Still the one box from before: cancelling says nothing.
    EXPECT_EQ(fake.boxes.size(), 1u);
}

// A name that exists is replaced only after a Yes; a PNG name gets a PNG.
TEST_F(ScreenshotTest, SaveAsAsksBeforeReplacingAndWritesPngForAPngName) {
    startEnglish();
    std::string chosen = (folder / "shot.png").string();
    std::ofstream(chosen) << "keep me";
    // The dialog gives this name, the question about replacing is refused, and the dialog opens
    // again. With no answer left it is cancelled, which makes two dialogs and one box.
    fake.fileAnswers = {chosen};  // then the dialog is cancelled
    fake.boxAnswers = {boxCancel};
    onMainCommand(commandSaveScreenshot);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "shot.png already exists.\nDo you want to replace it?");
    EXPECT_EQ(fake.fileDialogs.size(), 2u) << "No goes back to the dialog";
    // The file has its old contents, so it was not opened for writing before the question was
    // answered.
    EXPECT_EQ(readFile(chosen), "keep me");

    fake.boxes.clear();
    fake.fileAnswers = {chosen};
    fake.boxAnswers = {boxOk};
    onMainCommand(commandSaveScreenshot);
    // First the question, then the report that the picture was saved.
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[1].caption, "New screenshot saved");
    // The eight bytes with which every PNG file begins; they also prove that the old text is gone.
    EXPECT_EQ(readFile(chosen).substr(0, 8), "\x89PNG\r\n\x1A\n");
}
