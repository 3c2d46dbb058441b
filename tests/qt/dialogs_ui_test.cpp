// The dialogs of the menus in the real program: each opened through its
// menu command and clicked through. A tape made in the tape unit and a
// BASIC program saved on it; the clipboard typed into BASIC; settings that survive a
// restart, with the reboot question answered over the settings dialog;
// F12's picture; About and the help window.
//
// With ZORBANEX_DIALOG_PICTURES set to a folder, the picture test saves
// every dialog there in both languages (tape-en.png, settings-fr.png...);
// run it under Xvfb with QT_QPA_PLATFORM=xcb for the real fonts and frames.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <functional>

#include "assets/about_template.h"
#include "assets/help_template.h"
#include "assets/help_texts.h"
#include "assets/keyboard_simulation_template.h"
#include "assets/menu_template.h"
#include "assets/settings_template.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "files/bmp.h"
#include "machine/injector.h"
#include "qt_fixture.h"
#include "shell/settings.h"
#include "ui_helpers.h"
#include "shell/help_window.h"

namespace {

// A tape record as the firmware's SAVE writes it: leader, "TZ", the name
// and CR, type 0 (a program), address 0, the length, the data, the sum.
std::string tapeRecord(const std::string& name, const std::string& data) {
    std::string record(40, '\0');
    record += "TZ" + name + "\r";
    // Built from a list of chars, because a string literal would end at the first zero. The length
    // goes high byte first: 300 bytes of data would give 1 and 44.
    std::string header = {0, 0, 0, char(data.size() >> 8), char(data.size() & 0xFF)};
    record += header + data;
    // The sum covers the five header bytes and the data, not the leader, the "TZ" or the name, and
    // keeps its low 8 bits. For the data "20" it is 2 + 50 + 48 = 100.
    int sum = 0;
    for (char c : header + data) sum += uint8_t(c);
    return record + char(sum & 0xFF);
}


}  // namespace

TEST_F(QtAppTest, TheTapeUnitMakesANewTapeAndListsWhatIsRecordedOnIt) {
    writeSettings(1);
    start();
    QAction* tapeItem = menuAction(window, "Tape...");
    ASSERT_NE(tapeItem, nullptr);
    tapeItem->trigger();
    // The second trigger must find the open dialog and not add another one. That it can be sent at
    // all shows that the tape unit is modeless.
    tapeItem->trigger();
    settle();
    EXPECT_EQ(countDialogs("zorbanexcassette"), 1);
    QDialog* unit = visibleDialog("zorbanexcassette");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->windowTitle(), " ZORBANEX - Tape unit");

    // Load: a name that does not exist yet, confirmed as a new file.
    std::string path = (folder / "game.k7").string();
    // Set up before the click on Load, which returns only when the choice is made. The question is
    // looked for first: while there is none, the path goes to the file dialog and false keeps the
    // helper going; once the new-file question is up, Yes ends it.
    Helper chooser([&] {
        if (QMessageBox* question = visibleBox()) {
            question->button(QMessageBox::Yes)->click();
            return true;
        }
        answerFileDialog(path);
        return false;
    });
    controlOf<QPushButton>(unit, tapeLoadButton)->click();
    EXPECT_TRUE(chooser.done());
    ASSERT_TRUE(tape.loaded);
    EXPECT_EQ(std::filesystem::file_size(path), 0u) << "a new, empty tape";
    EXPECT_EQ(controlOf<QListWidget>(unit, tapeNameBox)->item(0)->text(), "game.k7");
    // A blank tape is there to be recorded on: it comes unprotected.
    EXPECT_FALSE(controlOf<QCheckBox>(unit, tapeProtectBox)->isChecked());
    EXPECT_FALSE(machine.config.tapeWriteProtect);
    // The (W) goes with the protection being off, as the two checks above found it.
    EXPECT_EQ(window->statusParts->partText(2), "(W) game.k7");

    // A program saved from BASIC, typed in as the keyboard simulation does.
    std::ofstream(folder / "save.txt") << "10 PRINT \"HI\"\nSAVE \"HELLO\"\n";
    ASSERT_EQ(loadFileText((folder / "save.txt").string()), textLoaded);
    // Starts the typing of the text just loaded; the injector goes back to idle when it has run
    // out of text.
    injector.state = injectorPending;
    // Three conditions, as none is enough alone. The injector may be idle while SAVE still writes,
    // a length above 45 is more than the 40-byte leader by itself, and the program counter back at
    // the key wait shows that the firmware has finished the command.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return injector.state == injectorIdle && tape.length > 45 && machine.cpu.PC == firmwareKeyWait; }, 10000))
        << "SAVE wrote a record";
    // Kept for the last check, where the file must have this size after the unload.
    int saved = tape.length;
    QListWidget* catalogue = controlOf<QListWidget>(unit, tapeCatalogueBox);
    // Nothing here tells the dialog about the new record, so it has to notice by itself, within
    // two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return catalogue->count() == 1; }, 2000))
        << "the open dialog lists the new record";

    // Closing and opening again shows that the catalogue is read from the tape and not merely kept
    // by the old dialog. The old widget pointers must not be used after this, so both are looked
    // up again.
    unit->close();
    settle();
    EXPECT_EQ(countDialogs("zorbanexcassette"), 0);
    EXPECT_EQ(shell.tapeDialog, 0);
    tapeItem->trigger();
    settle();
    unit = visibleDialog("zorbanexcassette");
    ASSERT_NE(unit, nullptr);
    catalogue = controlOf<QListWidget>(unit, tapeCatalogueBox);
    ASSERT_EQ(catalogue->count(), 1);
    EXPECT_EQ(catalogue->item(0)->text(), "0000 : HELLO");
    controlOf<QPushButton>(unit, tapeUnloadButton)->click();
    EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t(saved)) << "written back";
}

TEST_F(QtAppTest, TheClipboardIsTypedIntoBasicAndClosingStopsTheTyping) {
    writeSettings(1);
    start();
    ASSERT_TRUE(QTest::qWaitFor([] { return machine.cpu.PC == firmwareKeyWait; }, 5000)) << "at the prompt";
    QAction* settings = menuAction(window, "&Settings");
    menuAction(window, "Simulate keyboard...")->trigger();
    settle();
    QDialog* simulation = visibleDialog("zorbanexkeybsimulation");
    ASSERT_NE(simulation, nullptr);
    // The settings are out of reach while the keyboard simulation is open, and come back once it
    // has closed.
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_TRUE(controlOf<QRadioButton>(simulation, simulationEveryLine)->isChecked());

    QGuiApplication::clipboard()->setText("PRINT \"ZORBANEX\"\n");
    controlOf<QPushButton>(simulation, simulationWithClipboard)->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return injector.state == injectorIdle; }, 5000));
    // An idle injector is not yet proof that the text is on the screen, so the machine runs on for
    // a moment before the check.
    settle(200);
    EXPECT_TRUE(screenShows("PRINT \"ZORBANEX\"")) << "typed at the prompt";

    // Far more text than the machine can take in 100 ms, so that Quit is sure to come in the
    // middle of the typing.
    QGuiApplication::clipboard()->setText(QString(3000, 'A'));
    controlOf<QPushButton>(simulation, simulationWithClipboard)->click();
    settle(100);
    ASSERT_EQ(injector.state, injectorPending) << "still typing";
    controlOf<QPushButton>(simulation, simulationQuit)->click();
    // Checked before settle: the click itself must stop the typing and let go of the text, without
    // waiting for the window to disappear.
    EXPECT_EQ(injector.state, injectorIdle);
    EXPECT_EQ(injector.text, nullptr);
    settle();
    EXPECT_EQ(visibleDialog("zorbanexkeybsimulation"), nullptr);
    EXPECT_TRUE(settings->isEnabled());
}

TEST_F(QtAppTest, SettingsChosenInTheDialogSurviveARestart) {
    writeSettings(0);
    start();
    bool rebootAsked = false;
    // The settings dialog is modal and the trigger further down returns only when it has closed,
    // so everything done inside it belongs in this callback. It returns false until the dialog is
    // there.
    Helper user([&] {
        QDialog* dialog = visibleDialog("zorbanexoptions");
        if (!dialog) return false;
        EXPECT_EQ(dialog->windowTitle(), " ZORBANEX - Paramètres");
        controlOf<QLineEdit>(dialog, settingsSpeed)->setText("2500");
        controlOf<QRadioButton>(dialog, settingsEnglish)->click();
        controlOf<QRadioButton>(dialog, settingsBasic8)->click();
        // The question comes over the modal dialog and must take a real click.
        int tries = 0;
        Helper answer([&] {
            QMessageBox* box = visibleBox();
            if (!box) return false;
            rebootAsked = true;
            EXPECT_EQ(box->text(), "Reboot needed - Do you want to continue ?");
            // The callback is called again as long as the box is up. Five clicks may go astray; on
            // the sixth pass the test fails and the button is pressed directly, so that a box that
            // takes no clicks cannot hang the run.
            if (++tries > 5) {
                ADD_FAILURE() << "the question takes no click";
                box->button(QMessageBox::Cancel)->click();
                return true;
            }
            // Through the window system, where a blocked window drops the click.
            QAbstractButton* cancel = box->button(QMessageBox::Cancel);
            // The click goes to the window of the box and not to the button, so the button's
            // centre is converted to the box's coordinates.
            QPoint at = cancel->mapTo(box, cancel->rect().center());
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, at);
            return false;
        });
        controlOf<QPushButton>(dialog, settingsApply)->click();
        // The language and the speed take effect at once, with the dialog still open, although
        // Cancel has refused the change of BASIC.
        EXPECT_EQ(dialog->windowTitle(), " ZORBANEX - Settings");
        EXPECT_EQ(controlOf<QPushButton>(dialog, settingsApply)->text(), "Apply");
        EXPECT_EQ(machine.config.basicOption, 1) << "Cancel kept the BASIC";
        EXPECT_EQ(machine.config.speedKHz, 2500);
        // Goes back from the BASIC that was refused, so that OK does not bring the same change up
        // again.
        controlOf<QRadioButton>(dialog, settingsBasic14)->click();
        controlOf<QPushButton>(dialog, settingsOk)->click();
        return true;
    });
    menuAction(window, "&Paramètres")->trigger();
    EXPECT_TRUE(user.done());
    EXPECT_TRUE(rebootAsked);
    EXPECT_EQ(visibleDialog("zorbanexoptions"), nullptr);
    EXPECT_EQ(shellSettings.language, 1);
    EXPECT_EQ(machine.config.speedKHz, 2500);

    finish();
    // With the machine and the shell reset between finish and start, the values checked below have
    // to come from the settings file. No greeting means that the file was found.
    resetMachine();
    resetShell();
    start();
    EXPECT_FALSE(greeted);
    EXPECT_EQ(shellSettings.language, 1);
    EXPECT_EQ(machine.config.speedKHz, 2500);
    EXPECT_TRUE(window->windowTitle().endsWith(" - Proteus III emulator"));
}

// Apply sizes the window to the zoom and brings it to the top, under the
// settings still open: they must stay above it, with the keys.
TEST_F(QtAppTest, AfterApplyTheSettingsStayAboveTheWindow) {
    writeSettings(0);
    start();
    Helper user([&] {
        QDialog* dialog = visibleDialog("zorbanexoptions");
        if (!dialog) return false;
        controlOf<QRadioButton>(dialog, settingsEnglish)->click();
        controlOf<QPushButton>(dialog, settingsApply)->click();
        // Gives the window system time to carry out the resizing and raising that Apply started;
        // only then does the active window mean anything.
        settle();
        EXPECT_EQ(QApplication::activeWindow(), dialog);
        controlOf<QPushButton>(dialog, settingsOk)->click();
        return true;
    });
    menuAction(window, "&Paramètres")->trigger();
    EXPECT_TRUE(user.done());
}

TEST_F(QtAppTest, F12SavesTheScreenAsABitmapAndSaysWhere) {
    writeSettings(1);
    start();
    QString caption;
    QString text;
    // Set up before the key press, because the press is over only when the message box has been
    // answered.
    Helper reader([&] {
        QMessageBox* box = visibleBox();
        if (!box) return false;
        caption = box->windowTitle();
        text = box->text();
        EXPECT_TRUE(shell.paused) << "the machine stands still meanwhile";
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    key(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, 96, 0xFFC9);
    EXPECT_TRUE(reader.done());
    EXPECT_EQ(caption, "New screenshot saved");
    EXPECT_EQ(text.toStdString(), (folder / "zorbanex01.bmp").string());
    EXPECT_EQ(std::filesystem::file_size(folder / "zorbanex01.bmp"), std::uintmax_t(bmpFileSize));
    // The literal holds the constant itself in place: the check above would still pass if the
    // constant and the written file changed together.
    EXPECT_EQ(bmpFileSize, 967734);
    EXPECT_FALSE(shell.paused);
}

TEST_F(QtAppTest, AboutAndTheHelpWindowFromTheHelpMenu) {
    // Started without writeSettings, so the program greets and its menus are in French.
    start();
    EXPECT_TRUE(greeted) << "no settings file: a first start";
    // Changed after the menus were built: the items below are still found by their French
    // captions, while the help comes in English.
    shellSettings.language = 1;
    QString version;
    Helper reader([&] {
        QDialog* about = visibleDialog("zorbanexabout");
        if (!about) return false;
        version = controlOf<QGroupBox>(about, aboutVersionGroup)->title();
        QTest::keyClick(about, Qt::Key_Escape);
        return true;
    });
    menuAction(window, "A propos de ZORBANEX...")->trigger();
    EXPECT_TRUE(reader.done());
    EXPECT_EQ(version.toStdString(), "ZORBANEX - Version " + shell.versionString);

    menuAction(window, "Aide de ZORBANEX...")->trigger();
    settle();
    QDialog* help = visibleDialog("zorbanexhelp");
    ASSERT_NE(help, nullptr);
    QListWidget* list = controlOf<QListWidget>(help, helpList);
    EXPECT_EQ(list->count(), int(helpLines(emulatorHelpEnglish).size())) << "in the language of the moment";
    EXPECT_EQ(list->item(1)->text(), "    " + QString(120, '-'));
    help->resize(900, 650);
    settle();
    EXPECT_EQ(list->geometry(), help->rect()) << "the list fills the window at any size";

    // A help window that is already open keeps its text, and the command adds no second window.
    // The keyboard help appears only after the window is closed and opened again.
    menuAction(window, "Clavier de ZORBANEX...")->trigger();
    settle();
    EXPECT_EQ(countDialogs("zorbanexhelp"), 1);
    EXPECT_EQ(list->count(), int(helpLines(emulatorHelpEnglish).size())) << "the keyboard is for the next opening";
    help->close();
    settle();
    menuAction(window, "Clavier de ZORBANEX...")->trigger();
    settle();
    help = visibleDialog("zorbanexhelp");
    ASSERT_NE(help, nullptr);
    list = controlOf<QListWidget>(help, helpList);
    EXPECT_EQ(list->count(), int(helpLines(keyboardHelpText(1)).size()));
    QFontMetrics cells(list->font());
    // Every character as wide as the others, whatever the fixed font's family declares.
    for (QChar c : QString("i.W|M "))
        EXPECT_EQ(cells.horizontalAdvance(c), cells.horizontalAdvance('M')) << "the table keeps its columns at " << char(c.toLatin1());
    EXPECT_LE(cells.height(), 14) << "lines 14 pixels apart";
    EXPECT_GE(cells.height(), 12);
    // 80 characters should take 640 pixels. The tolerance of 80 allows from 7 to 9 pixels for
    // each, as fonts differ between systems.
    EXPECT_NEAR(cells.horizontalAdvance(QString(80, 'M')), 80 * 8, 80) << "characters 8 pixels wide";
}

// Pictures of every dialog for the manual; skipped unless asked for.
TEST_F(QtAppTest, DialogPicturesInBothLanguages) {
    QByteArray pictures = qgetenv("ZORBANEX_DIALOG_PICTURES");
    if (pictures.isEmpty()) GTEST_SKIP() << "set ZORBANEX_DIALOG_PICTURES to a folder";
    auto save = [&](QWidget* widget, const QString& name) {
        // Lets the dialog be drawn completely before the picture is taken.
        settle(300);
        QRect frame = widget->frameGeometry();
        // Taken from the screen so that the title bar and frame are in the picture. The offscreen
        // platform has no real screen to copy, so there the widget draws itself, without a frame.
        QPixmap shot = widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (QGuiApplication::platformName() == "offscreen") shot = widget->grab();
        EXPECT_TRUE(shot.save(QString::fromUtf8(pictures) + "/" + name, "PNG")) << name.toStdString();
    };
    // Two records, so that the catalogue in the picture has more than one line. Binary mode keeps
    // their bytes unchanged on every system.
    std::ofstream(folder / "jeu.k7", std::ios::binary) << tapeRecord("HELLO", "10 PRINT") + tapeRecord("DEMO", "20");
    for (int language : {1, 0}) {
        QString suffix = language ? "-en.png" : "-fr.png";
        writeSettings(language);
        start();
        tape.folder = folder.string() + "/";
        tape.fileName = "jeu.k7";
        tapeLoad(false);
        // The commands are sent by number and not through the menu captions, so the same lines
        // work in both languages.
        onMainCommand(commandTape);
        save(visibleDialog("zorbanexcassette"), "tape" + suffix);
        onMainCommand(commandSimulateKeyboard);
        save(visibleDialog("zorbanexkeybsimulation"), "keyboard-simulation" + suffix);
        visibleDialog("zorbanexkeybsimulation")->close();  // the settings wait for it
        settle();
        for (const char* name : {"zorbanexoptions", "zorbanexabout"}) {
            // These two dialogs are modal and hold up onMainCommand, so a helper takes the picture
            // from inside and leaves with Escape. The other dialogs return at once and are saved
            // directly.
            Helper shooter([&] {
                QDialog* dialog = visibleDialog(name);
                if (!dialog) return false;
                save(dialog, QString(name == std::string("zorbanexoptions") ? "settings" : "about") + suffix);
                QTest::keyClick(dialog, Qt::Key_Escape);
                return true;
            });
            onMainCommand(name == std::string("zorbanexoptions") ? commandSettings : commandAbout);
        }
        onMainCommand(commandEmulatorHelp);
        save(visibleDialog("zorbanexhelp"), "help" + suffix);
        // Must be closed first, since an open help window would keep the emulator's text when the
        // keyboard help is asked for.
        visibleDialog("zorbanexhelp")->close();
        settle();
        onMainCommand(commandKeyboardHelp);
        save(visibleDialog("zorbanexhelp"), "keyboard-help" + suffix);
        finish();
    }
}
