// The settings dialog on the recording platform: what it shows on opening,
// the speed buttons' limits, presets and defaults, OK and Apply in their
// order (the reboot question only for RAM or BASIC), the language of Apply,
// Cancel, and the settings file around it.
#include <functional>

#include "assets/menu_template.h"
#include "assets/settings_template.h"
#include "devices/tape.h"
#include "dialog_fixture.h"
#include "shell/presenter.h"
#include "shell/settings.h"
#include "shell/settings_dialog.h"
#include "shell/tape_dialog.h"

namespace {

// Each test opens the real dialog through the menu command, then works its boxes through the fake
// platform from inside the modal loop. Only what was written to `machine.config`, `shellSettings`
// or the window counts as applied; the texts of the boxes are just what the user sees.
class SettingsDialogTest : public DialogTest {
protected:
    // Runs the modal dialog; `user` acts while it is open.
    int runSettings(const std::function<void(DialogHandle)>& user) {
        // Stays 0 if the command opens no modal dialog. The caller then gets -1, which is no
        // button's number, instead of the result of a dialog that was never there.
        DialogHandle seen = 0;
        // The hook runs inside `onMainCommand`, which returns only after the dialog has closed, so
        // `user` has to close it by a click or a close event.
        fake.whileModalOpen = [&](DialogHandle dialog) {
            seen = dialog;
            user(dialog);
        };
        onMainCommand(commandSettings);
        // The hook refers to local variables of this call, so it must be gone before they are; a
        // later modal dialog would otherwise write through dead references.
        fake.whileModalOpen = nullptr;
        return seen ? fake.dialogs[seen].result : -1;
    }

    static const std::string& text(DialogHandle dialog, int number) { return control(dialog, number).text; }
    static bool checked(DialogHandle dialog, int number) { return control(dialog, number).checked; }
};

}  // namespace

TEST_F(SettingsDialogTest, OpensWithTheSettingsAndTheZoomOfTheWindowAsItIs) {
    startEnglish();
    // None of these is the default value (1000 for the speed, the 14K box for BASIC), so boxes
    // filled from the defaults instead of the running configuration would fail.
    machine.config.speedKHz = 2345;
    machine.config.stopOnInvalidOpcode = true;
    machine.config.basicOption = 0;
    // Only the window gets 125 by 80, as if dragged by hand; `shellSettings` is not touched. The
    // dialog must therefore work the zoom back out of the window's size, width and height
    // separately.
    WindowSize dragged = windowSizeForZoom(shell.metrics, 125, 80);
    fake.rect.width = dragged.width;
    fake.rect.height = dragged.height;
    int result = runSettings([](DialogHandle dialog) {
        EXPECT_EQ(fake.dialogs[dialog].title, " ZORBANEX - Settings");
        EXPECT_EQ(text(dialog, settingsLanguageGroup), "Language");
        EXPECT_EQ(text(dialog, settingsWidthLabel), " Width");
        EXPECT_EQ(text(dialog, settingsOk), "OK");
        EXPECT_TRUE(checked(dialog, settingsEnglish));
        EXPECT_FALSE(checked(dialog, settingsFrench));
        EXPECT_TRUE(checked(dialog, settingsRam32));
        EXPECT_TRUE(checked(dialog, settingsBasic8));
        EXPECT_FALSE(checked(dialog, settingsBasic14));
        EXPECT_FALSE(control(dialog, settingsRam48).enabled);
        EXPECT_EQ(text(dialog, settingsSpeed), "2345");
        EXPECT_TRUE(checked(dialog, settingsStopOnInvalid));
        EXPECT_EQ(text(dialog, settingsZoomWidth), "125");
        EXPECT_EQ(text(dialog, settingsZoomHeight), "80");
        click(dialog, settingsCancel);
    });
    EXPECT_EQ(result, settingsCancel);
    EXPECT_EQ(shellSettings.zoomWidth, 125) << "read from the window even when cancelled";
    EXPECT_EQ(shellSettings.zoomHeight, 80);
}

TEST_F(SettingsDialogTest, SpeedButtonsStayWithinTheirLimitsAndPresetsFillTheBoxesOnly) {
    startEnglish();
    // One press: the speed box before it, the button, and the box after it.
    struct Press {
        const char* before;
        int button;
        const char* after;
    };
    // Going up stops at 9999 and going down at 100: 6000 doubled is 12000 and becomes 9999, 150
    // halved is 75 and becomes 100. The lower limit is not forced on the way up, so 50 plus one is
    // 51 and 7 doubled is 14. An empty box counts as 0, which halving lifts to 100.
    const Press presses[] = {
        {"6000", settingsDouble, "9999"}, {"4000", settingsDouble, "8000"},  {"150", settingsHalve, "100"},
        {"5000", settingsHalve, "2500"},  {"100", settingsMinusOne, "100"}, {"101", settingsMinusOne, "100"},
        {"9999", settingsPlusOne, "9999"}, {"50", settingsPlusOne, "51"},   {"", settingsHalve, "100"},
        {"", settingsNominal, "1000"},    {"7", settingsDouble, "14"},      {"99999999999", settingsDouble, "9999"},
    };
    runSettings([&](DialogHandle dialog) {
        for (const Press& press : presses) {
            // Written afresh for each row, so no row depends on the one before although all of
            // them share one open dialog.
            control(dialog, settingsSpeed).text = press.before;
            click(dialog, press.button);
            EXPECT_EQ(text(dialog, settingsSpeed), press.after) << press.before << " " << press.button;
        }
        click(dialog, settingsZoom150);
        EXPECT_EQ(text(dialog, settingsZoomWidth), "150");
        EXPECT_EQ(text(dialog, settingsZoomHeight), "150");
        click(dialog, settingsZoom50);
        EXPECT_EQ(text(dialog, settingsZoomWidth), "50");
        // English off and RAM 16 on move the boxes away from the defaults, so that the button has
        // something to put back: French, RAM 32 and 14K BASIC, with 1000 and 100 in the number
        // boxes.
        toggle(dialog, settingsEnglish, false);
        toggle(dialog, settingsRam16, true);
        click(dialog, settingsDefaults);
        EXPECT_TRUE(checked(dialog, settingsFrench));
        EXPECT_FALSE(checked(dialog, settingsEnglish));
        EXPECT_TRUE(checked(dialog, settingsRam32));
        EXPECT_FALSE(checked(dialog, settingsRam16));
        EXPECT_TRUE(checked(dialog, settingsBasic14));
        EXPECT_EQ(text(dialog, settingsSpeed), "1000");
        EXPECT_EQ(text(dialog, settingsZoomWidth), "100");
        click(dialog, settingsCancel);
    });
    // The presses and the defaults changed texts and marks only. After Cancel the language is
    // still English (1), though the dialog last showed French.
    EXPECT_EQ(machine.config.speedKHz, 1000);
    EXPECT_EQ(shellSettings.language, 1) << "the defaults reached the boxes only";
}

TEST_F(SettingsDialogTest, OkAppliesSpeedZoomAndStopWithoutTheRebootQuestion) {
    startEnglish();
    int result = runSettings([](DialogHandle dialog) {
        // All three numbers lie outside their range and are brought to the nearest limit rather
        // than refused: 20000 becomes 9999, a width of 0 becomes 1, a height of 5000 becomes 999.
        control(dialog, settingsSpeed).text = "20000";
        control(dialog, settingsZoomWidth).text = "0";
        control(dialog, settingsZoomHeight).text = "5000";
        toggle(dialog, settingsStopOnInvalid, true);
        // Emptied just before OK, so the status text checked at the end can only have been written
        // by applying the settings.
        fake.statusTexts.clear();
        click(dialog, settingsOk);
    });
    EXPECT_EQ(result, settingsOk);
    EXPECT_TRUE(fake.boxes.empty()) << "no question for speed and zoom";
    EXPECT_EQ(machine.config.speedKHz, 9999);
    EXPECT_TRUE(machine.config.stopOnInvalidOpcode);
    EXPECT_EQ(shellSettings.zoomWidth, 1) << "a zoom of 0 would show nothing";
    EXPECT_EQ(shellSettings.zoomHeight, 999);
    // The window must follow the limited zoom, 1 by 999, and not the numbers that were typed.
    WindowSize size = windowSizeForZoom(shell.metrics, 1, 999);
    EXPECT_EQ(fake.rect.width, size.width);
    EXPECT_EQ(fake.rect.height, size.height);
    EXPECT_EQ(fake.statusTexts[0], "Proteus III B");
}

TEST_F(SettingsDialogTest, TheRebootQuestionDecidesRamAndBasicButNotTheRest) {
    for (int answer : {int(boxCancel), int(boxOk)}) {
        SCOPED_TRACE(answer);
        // Each answer needs its own program: the boxes recorded and the BASIC chosen in the first
        // round would spoil the counts and the starting point of the second.
        freshProgram();
        startEnglish();
        machine.bus.ram[0x1000] = 0x5A;  // gone after a cold start
        // Queued before the dialog opens, because the question comes up during the click on OK,
        // when the test has no chance to answer.
        fake.boxAnswers.push_back(answer);
        runSettings([](DialogHandle dialog) {
            toggle(dialog, settingsBasic8, true);
            control(dialog, settingsSpeed).text = "3000";
            click(dialog, settingsOk);
        });
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].text, "Reboot needed - Do you want to continue ?");
        EXPECT_EQ(machine.config.speedKHz, 3000) << "applied before the question";
        // 1 is the 14K BASIC the program starts with, 0 the 8K one just chosen. Cancelling the
        // question leaves 1 in place while the new speed stays.
        EXPECT_EQ(machine.config.basicOption, answer == boxOk ? 0 : 1);
        EXPECT_EQ(machine.bus.ram[0x1000], answer == boxOk ? 0x00 : 0x5A) << "cold start only on OK";
    }
}

TEST_F(SettingsDialogTest, ApplyRelabelsTheDialogInTheNewLanguageAndCancelKeepsWhatWasApplied) {
    // A file with language 0 starts the program in French, so every English text further down must
    // come from Apply.
    writeSettings(0);
    ASSERT_EQ(startUp(), StartUp::running);
    runSettings([](DialogHandle dialog) {
        EXPECT_EQ(fake.dialogs[dialog].title, " ZORBANEX - Paramètres");
        EXPECT_EQ(text(dialog, settingsApply), "Appliquer");
        toggle(dialog, settingsEnglish, true);
        control(dialog, settingsSpeed).text = "2000";
        click(dialog, settingsApply);
        EXPECT_TRUE(fake.dialogs[dialog].open);
        EXPECT_EQ(fake.dialogs[dialog].title, " ZORBANEX - Settings");
        EXPECT_EQ(text(dialog, settingsApply), "Apply");
        EXPECT_EQ(text(dialog, settingsDefaults), "Restore all default values");
        EXPECT_EQ(text(dialog, settingsHeightUnit), "% of 432 pixels");
        EXPECT_EQ(text(dialog, settingsRamGroup), "RAM");
        // Typed after Apply and never applied: closing must drop it, which is why the speed ends
        // at 2000 and not at 3000.
        control(dialog, settingsSpeed).text = "3000";
        fakeDialogEvent(dialog, DialogEventKind::close, 0);  // Escape or the close box
    });
    EXPECT_EQ(shellSettings.language, 1);
    EXPECT_EQ(machine.config.speedKHz, 2000);
    EXPECT_EQ(fake.menuTexts[commandSettings], "&Settings") << "the menus speak the new language at once";
    EXPECT_EQ(fake.popupTexts[1], "&Edit");
    // The expected ending is 22 characters long, and only that ending is compared. A title shorter
    // than that makes `substr` throw, which fails the test too.
    EXPECT_EQ(fake.title.substr(fake.title.size() - 22), "- Proteus III emulator");
    EXPECT_EQ(fake.language, 1) << "and so do the platform's own dialogs";
}

TEST_F(SettingsDialogTest, ApplyShowsTheProtectionAgainInAnOpenTapeUnit) {
    startEnglish();
    openTapeDialog();
    DialogHandle tapeUnit = openDialog("zorbanexcassette");
    // Changed directly in the recorded control, with no event sent, so the tape unit knows nothing
    // of it and the box now disagrees with the real protection.
    control(tapeUnit, tapeProtectBox).checked = false;  // shown, never applied
    // No setting is edited: OK alone must be enough to refresh the tape unit's box.
    runSettings([](DialogHandle dialog) { click(dialog, settingsOk); });
    EXPECT_TRUE(control(tapeUnit, tapeProtectBox).checked);
}

TEST_F(SettingsDialogTest, TheSettingsFileKeepsWhatTheDialogChanged) {
    startEnglish();
    runSettings([](DialogHandle dialog) {
        control(dialog, settingsSpeed).text = "2500";
        toggle(dialog, settingsFrench, true);
        click(dialog, settingsOk);
    });
    // The file has to be on disk once the window is destroyed. `freshProgram` then clears
    // everything in memory but keeps the folder, so the 2500 can only come back from the file.
    onMainDestroy();
    freshProgram();
    ASSERT_EQ(startUp(), StartUp::running);
    EXPECT_EQ(machine.config.speedKHz, 2500);
    EXPECT_EQ(shellSettings.language, 0);
    EXPECT_EQ(openDialog("zorbanexabout"), 0) << "no greeting with a valid file";
}

// One character that is no digit makes the whole text 0: "12a" does not give 12, and a minus sign
// is refused the same way. Leading zeros are harmless.
TEST(NumberBox, TakesDigitsOnly) {
    EXPECT_EQ(readNumberBox("1234"), 1234);
    EXPECT_EQ(readNumberBox(""), 0);
    EXPECT_EQ(readNumberBox("12a"), 0);
    EXPECT_EQ(readNumberBox("-5"), 0);
    EXPECT_EQ(readNumberBox("0099"), 99);
    // Long input stops at nine nines instead of overflowing. Even doubled, 1999999998, that still
    // fits a 32-bit int.
    EXPECT_EQ(readNumberBox(std::string(40, '9')), 999999999);
}
