// The keyboard simulation on the recording platform: opening (title,
// refresh choice, the settings greyed), the clipboard and the file as
// sources, a clipboard that cannot be read, and closing, which stops the
// typing at once.
#include "assets/keyboard_simulation_template.h"
#include "assets/menu_template.h"
#include "dialog_fixture.h"
#include "machine/injector.h"

namespace {

// The name the fake platform files this dialog under: openDialog looks up its handle by it and
// openCount counts how often it was opened.
constexpr const char* simulationName = "zorbanexkeybsimulation";

class KeyboardSimulationTest : public DialogTest {
protected:
    DialogHandle dialog = 0;

    // Goes through the menu command, as a user would, and keeps the handle that the tests pass to
    // control, click and toggle. The program must be started first, and startEnglish fixes the
    // language of the texts compared later.
    void openSimulation() {
        startEnglish();
        onMainCommand(commandSimulateKeyboard);
        dialog = openDialog(simulationName);
        ASSERT_NE(dialog, 0);
    }

    // Reads the injector's buffer by its length, not up to a zero byte. With no buffer it gives
    // "", so a test can call it before anything was queued or after the text was dropped.
    std::string typedText() {
        return injector.text ? std::string(reinterpret_cast<const char*>(injector.text.get()), injector.length) : "";
    }
};

}  // namespace

TEST_F(KeyboardSimulationTest, OpensOnceRefreshingAfterEveryLineWithTheSettingsGreyed) {
    // Set to 1 beforehand, so that the 40 found after opening must come from the dialog, whose
    // first choice is a refresh after every line.
    injector.charsPerCall = 1;
    openSimulation();
    // The command again while the dialog is open: the count below stays at 1, so no second dialog
    // comes up.
    onMainCommand(commandSimulateKeyboard);
    EXPECT_EQ(openCount(simulationName), 1);
    EXPECT_EQ(fake.dialogs[dialog].title, " ZORBANEX - Keyboard simulation");
    EXPECT_EQ(control(dialog, simulationWithFile).text, "Simulate with the text file");
    EXPECT_TRUE(control(dialog, simulationEveryLine).checked);
    EXPECT_FALSE(control(dialog, simulationEveryKey).checked);
    EXPECT_EQ(injector.charsPerCall, 40);
    EXPECT_FALSE(fake.menuEnabled[commandSettings]);
    // Sends the command past the greyed menu item, since greying alone does not prove that the
    // command itself is refused.
    onMainCommand(commandSettings);
    EXPECT_EQ(openDialog("zorbanexoptions"), 0) << "no settings while text may be typed";

    toggle(dialog, simulationEveryKey, true);
    EXPECT_EQ(injector.charsPerCall, 1);
    EXPECT_FALSE(control(dialog, simulationEveryLine).checked);
    toggle(dialog, simulationEveryLine, true);
    EXPECT_EQ(injector.charsPerCall, 40);
}

TEST_F(KeyboardSimulationTest, TheClipboardOrTheFileStartsTheTypingFromItsFirstCharacter) {
    openSimulation();
    fake.clipboard = "PRINT 1\r\n";
    click(dialog, simulationWithClipboard);
    EXPECT_EQ(typedText(), "PRINT 1\r\n");
    EXPECT_EQ(injector.state, injectorPending);

    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the dialog reads it.
    std::ofstream(folder / "listing.txt", std::ios::binary) << "10 GOTO 10\n";
    fake.fileAnswers.push_back((folder / "listing.txt").string());
    click(dialog, simulationBrowse);
    EXPECT_EQ(control(dialog, simulationPath).text, (folder / "listing.txt").string());
    // As if three characters of the clipboard's text had gone already. The new text must start
    // again at 0, or its first three characters would be skipped.
    injector.readIndex = 3;
    click(dialog, simulationWithFile);
    EXPECT_EQ(typedText(), "10 GOTO 10\n") << "replaces the clipboard's text";
    EXPECT_EQ(injector.readIndex, 0u);
    EXPECT_EQ(injector.state, injectorPending);
    EXPECT_TRUE(fake.boxes.empty());

    // A path typed into the box is the one typed; a missing file types nothing.
    type(dialog, simulationPath, (folder / "missing.txt").string());
    click(dialog, simulationWithFile);
    EXPECT_EQ(typedText(), "");
    EXPECT_EQ(injector.filePath, (folder / "missing.txt").string()) << "where Browse starts next time";
    EXPECT_TRUE(fake.boxes.empty()) << "nothing is reported";
    // One tick is enough to bring the injector back to idle, as there is no character to type.
    onMainTimer();
    EXPECT_EQ(injector.state, injectorIdle);
}

TEST_F(KeyboardSimulationTest, TheClipboardIsTypedOneByteForEachCharacter) {
    openSimulation();
    // Traced through: the opening quote becomes $93, é $E9, the closing quote $94 and the euro
    // $80. The last character has no such byte and becomes a question mark.
    fake.clipboard = "A\u201Cé\u201D \u20AC\u4E00!";  // quotes, é, euro, a character 1252 lacks
    click(dialog, simulationWithClipboard);
    EXPECT_EQ(typedText(), "A\x93\xE9\x94 \x80?!");
    // Not valid UTF-8: $E9 would open a three-byte sequence, but the t after it is no continuation
    // byte. The bytes are therefore taken as they are.
    fake.clipboard = "\xE9t\xE9";  // already single bytes: kept
    click(dialog, simulationWithClipboard);
    EXPECT_EQ(typedText(), "\xE9t\xE9");
}

TEST_F(KeyboardSimulationTest, AClipboardThatCannotBeReadShowsTheClipboardBox) {
    openSimulation();
    fake.clipboardFails = true;
    click(dialog, simulationWithClipboard);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Clipboard access error");
    EXPECT_EQ(fake.boxes[0].caption, " ZORBANEX - Warning");
    EXPECT_EQ(typedText(), "");
}

TEST_F(KeyboardSimulationTest, ClosingStopsTheTypingAtOnceAndGivesTheSettingsBack) {
    // The two ways out: the dialog's own Quit button, and -1 for the window's close event. Both
    // must leave the same state behind.
    for (int closing : {int(simulationQuit), -1}) {
        SCOPED_TRACE(closing);
        freshProgram();
        openSimulation();
        // No tick runs between the click and the closing, so the whole line is still waiting when
        // the dialog goes.
        fake.clipboard = "A LONG LINE\r";
        click(dialog, simulationWithClipboard);
        if (closing == simulationQuit)
            click(dialog, simulationQuit);
        else
            fakeDialogEvent(dialog, DialogEventKind::close, 0);
        EXPECT_FALSE(fake.dialogs[dialog].open);
        EXPECT_EQ(shell.keyboardSimulationDialog, 0);
        EXPECT_EQ(injector.state, injectorIdle);
        // The text is released as well as the state reset, so nothing is left that a later tick
        // could type.
        EXPECT_EQ(injector.text, nullptr);
        EXPECT_TRUE(fake.menuEnabled[commandSettings]);
    }
}
