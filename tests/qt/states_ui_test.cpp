// States in the real program: File > Save state... and Load state...
// through the file dialogs, and the quick slot's keys.
#include <fstream>

#include "devices/display.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "machine/injector.h"
#include "qt_fixture.h"
#include "ui_helpers.h"

// A program with its variables, the cursor and the tape's position saved
// through File > Save state... and found again by Load state... after the
// machine has gone on; then the quick slot's keys, F5 and F8.
TEST_F(QtAppTest, SaveStateAndLoadStateBringTheMachineBack) {
    writeSettings(1);
    start();
    ASSERT_TRUE(QTest::qWaitFor([] { return machine.cpu.PC == firmwareKeyWait; }, 5000)) << "at the prompt";
    std::ofstream(folder / "t.k7", std::ios::binary) << std::string(2000, '\0');
    tape.folder = folder.string() + "/";
    tape.fileName = "t.k7";
    ASSERT_TRUE(tapeLoad(false));
    tapeSeek(1234);
    auto typeAndWait = [](const std::string& text) {
        std::ofstream("typed.txt") << text;
        ASSERT_EQ(loadFileText("typed.txt"), textLoaded);
        injector.state = injectorPending;
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return injector.state == injectorIdle && machine.cpu.PC == firmwareKeyWait; }, 10000));
    };
    typeAndWait("10 PRINT \"HELLO\"\nA=7\n");
    const std::vector<std::string> screenBefore = screenTextUtf8();
    const int cursorBefore = textDisplay.position;

    // The file dialog answered with the state's name, then the box that follows clicked.
    const std::string statePath = (folder / "mine.zst").string();
    QString boxCaption, dialogTitle;
    auto chooseThenConfirm = [&] {
        if (QMessageBox* box = visibleBox()) {
            boxCaption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
            return true;
        }
        if (QFileDialog* files = answerFileDialog(statePath)) dialogTitle = files->windowTitle();
        return false;
    };
    {
        Helper saver(chooseThenConfirm);
        menuAction(window, "Save state...")->trigger();
        EXPECT_TRUE(saver.done());
    }
    EXPECT_EQ(dialogTitle, "Save state");
    EXPECT_EQ(boxCaption, "State saved");
    ASSERT_TRUE(std::filesystem::exists(statePath));
    EXPECT_FALSE(shell.paused);

    typeAndWait("NEW\nA=0\nCLS\n");
    tapeSeek(0);
    {
        Helper loader([&] { return answerFileDialog(statePath) != nullptr; });
        menuAction(window, "Load state...")->trigger();
        EXPECT_TRUE(loader.done());
    }
    settle();
    EXPECT_EQ(screenTextUtf8(), screenBefore);
    EXPECT_EQ(textDisplay.position, cursorBefore);
    EXPECT_EQ(tape.position, 1234);
    EXPECT_EQ(window->statusParts->partText(1), "0002/0003");
    typeAndWait("PRINT A\nLIST\n");
    EXPECT_TRUE(screenShows(" 7"));
    EXPECT_TRUE(screenShows("10 PRINT \"HELLO\""));

    // F5 keeps this machine in the quick slot, F8 brings it back.
    {
        Helper confirm([&] {
            QMessageBox* box = visibleBox();
            if (!box) return false;
            boxCaption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, 71, 0xFFC2);
        EXPECT_TRUE(confirm.done());
    }
    EXPECT_EQ(boxCaption, "State saved");
    const std::vector<std::string> quickScreen = screenTextUtf8();
    typeAndWait("CLS\n");
    key(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier, 74, 0xFFC5);
    settle();
    EXPECT_EQ(screenTextUtf8(), quickScreen);
    EXPECT_EQ(visibleBox(), nullptr);
}
