// The window as a user of today's emulators expects it, in the real
// program: a listing given at the start typed and run, Shift+Insert and
// Copy screen text, a dropped tape, full screen at its proportions, a PNG
// screenshot, turbo, the keys back to the machine after a menu, the
// window's place and size kept, Paused shown.
#include <QClipboard>
#include <QDropEvent>
#include <QAbstractItemView>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "assets/menu_template.h"
#include "devices/frame_buffer.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "machine/injector.h"
#include "qt_fixture.h"
#include "shell/file_chooser.h"
#include "shell/open_files.h"
#include "shell/presenter.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/turbo.h"
#include "ui_helpers.h"

namespace {

// Drives the running program as a user would, through synthetic key, drop and menu events, and
// reads the outcome from the window's widgets and from the global machine, tape and shell state. A
// test prepares the scratch folder, calls start(), acts, lets the event loop turn and then checks.
// The machine advances only while that loop turns, so checks of its screen come after a wait that
// ends when the CPU is back at the firmware's key wait. Modal dialogs hold up the test that opens
// them, so a Helper must be set up beforehand to answer them from its timer.
bool atThePrompt() { return QTest::qWaitFor([] { return machine.cpu.PC == firmwareKeyWait; }, 5000); }

// Both conditions are needed: the CPU also sits at the key wait between typed characters, and the
// injector can be idle while the last line still runs. The text must already have been handed to
// the injector, since an idle machine at its prompt meets the condition at once. Gives up after 10
// seconds.
bool typedAndDone() {
    return QTest::qWaitFor([] { return injector.state == injectorIdle && machine.cpu.PC == firmwareKeyWait; }, 10000);
}

}  // namespace

TEST_F(QtAppTest, AListingGivenAtTheStartIsTypedAndRun) {
    writeSettings(1);
    std::ofstream(folder / "hello.bas") << "10 PRINT \"HELLO\";6*7\nRUN\n";
    start();
    // The name is relative, so this counts on the scratch folder being the current one.
    openFiles({"hello.bas"});  // as `zorbanex hello.bas` does after the start
    ASSERT_TRUE(typedAndDone());
    settle(200);
    // The listing on the screen holds HELLO";6*7, so "HELLO 42" can come only from the program
    // having run: 6*7 is 42, printed with a blank before it.
    EXPECT_TRUE(screenShows("HELLO 42")) << "typed, then run";
}

TEST_F(QtAppTest, ShiftInsertPastesAndControlInsertCopiesTheScreen) {
    writeSettings(1);
    start();
    ASSERT_TRUE(atThePrompt());
    // The final newline enters the line; without it the text would stay at the prompt and never
    // print.
    QGuiApplication::clipboard()->setText("PRINT \"PASTED\";1+1\n");
    // Shift goes down and up in events of its own around Insert, which carries the modifier too,
    // as from a real keyboard.
    key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0xFFE1);
    key(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier, 118, 0xFF63);
    key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 50, 0xFFE1);
    ASSERT_TRUE(typedAndDone());
    settle(200);
    EXPECT_TRUE(screenShows("PASTED 2"));

    // Emptied so that the text pasted above cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 37, 0xFFE3);
    key(QEvent::KeyPress, Qt::Key_Insert, Qt::ControlModifier, 118, 0xFF63);
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, 37, 0xFFE3);
    QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("PRINT \"PASTED\";1+1\nPASTED 2\n")) << copied.toStdString();
    // Each row ends with a newline, the last and the empty ones included, so the count is 16
    // however little is on the screen.
    EXPECT_EQ(copied.count('\n'), 16) << "the 16 lines";
    EXPECT_FALSE(copied.contains(" \n")) << "trailing blanks cut";

    QGuiApplication::clipboard()->clear();
    // menuAction drops only the "&", so the tab and the shortcut belong to the text to look for.
    menuAction(window, "Copy screen text\tCtrl+Insert")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied) << "the Edit menu does the same";
}

TEST_F(QtAppTest, ADroppedTapeIsInTheRecorderAndInTheRecentTapes) {
    writeSettings(1);
    std::ofstream(folder / "game.k7", std::ios::binary) << std::string(50, '\0');
    start();
    // The drag events keep only a pointer to the data and do not own it: it must outlive both of
    // them, and the test deletes it at the end.
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "game.k7").string()))});
    QPoint middle = window->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    settle();
    EXPECT_TRUE(tape.loaded);
    EXPECT_EQ(tape.fileName, "game.k7");
    EXPECT_EQ(tape.length, 50);
    EXPECT_EQ(window->statusParts->partText(2), "(R) game.k7");
    QAction* recent = menuAction(window, "&1 game.k7");
    ASSERT_NE(recent, nullptr);
    // Looked at separately because menuAction finds hidden items as well.
    EXPECT_TRUE(recent->isVisible());
    delete data;
}

// Several files dropped at once: each to its place, in order, a folder
// and a file that cannot be read each named in a box, the others taken.
TEST_F(QtAppTest, SeveralFilesDroppedGoEachToItsPlace) {
    writeSettings(1);
    std::ofstream(folder / "game.k7", std::ios::binary) << std::string(50, '\0');
    std::ofstream(folder / "hello.bas") << "PRINT \"DROPPED\";3*4\n";
    std::filesystem::create_directory(folder / "things");
    start();
    ASSERT_TRUE(atThePrompt());
    auto* data = new QMimeData;
    QList<QUrl> urls;
    // The order matters to the checks below: the folder must give the first box and gone.bas,
    // which was never created, the second. The two good files stand after a bad one each, so a
    // failure that stopped the rest would show.
    for (const char* name : {"things", "game.k7", "gone.bas", "hello.bas"})
        urls << QUrl::fromLocalFile(QString::fromStdString((folder / name).string()));
    data->setUrls(urls);
    QStringList boxes;
    Helper answer([&] {
        if (QMessageBox* box = visibleBox()) {
            boxes << box->text();
            // accept() hides the box at once, so the next round 20 ms later does not record it
            // twice.
            box->accept();
        }
        return boxes.size() == 2;
    });
    QPoint middle = window->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // Waiting here holds whether the boxes open during the drop or only after the event has
    // returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.done(); }, 5000)) << boxes.join("|").toStdString();
    EXPECT_TRUE(boxes[0].endsWith("things")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[1].startsWith("Cannot read the file:")) << boxes[1].toStdString();
    EXPECT_EQ(tape.fileName, "game.k7");
    ASSERT_TRUE(typedAndDone());
    settle(200);
    EXPECT_TRUE(screenShows("DROPPED 12"));
    delete data;
}

TEST_F(QtAppTest, FullScreenKeepsTheProportionsAtAWholeScale) {
    start();
    // Paused so that the machine does not draw over the white picture put in next.
    setPause(true);
    std::fill(frameBuffer.pixels.begin(), frameBuffer.pixels.end(), 0xFFFFFF);
    key(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier, 112, 0xFF55);
    settle(100);
    ASSERT_TRUE(window->isFullScreen());
    QSize screen = window->screen()->geometry().size();
    // The largest whole scale that fits both ways, at least 1. On a 1920x1080 screen, 1920/560
    // gives 3 and 1080/432 gives 2, so the scale is 2 and the picture 1120x864 at (400, 108).
    int scale = std::max(1, std::min(screen.width() / 560, screen.height() / 432));
    QRect expected((screen.width() - 560 * scale) / 2, (screen.height() - 432 * scale) / 2, 560 * scale, 432 * scale);
    EXPECT_EQ(window->screenWidget->pictureArea(), expected);
    QImage shown = window->screenWidget->grab().toImage();
    // The grabbed pixels carry an opaque alpha, hence the leading FF. This needs a screen larger
    // than the scaled picture, or the corner would be white.
    EXPECT_EQ(shown.pixel(0, 0), 0xFF000000) << "a black border";
    EXPECT_EQ(shown.pixel(expected.left(), expected.top()), 0xFFFFFFFF);
    // QRect's right() and bottom() are the last pixels inside, so right() + 1 below is the first
    // one of the border.
    EXPECT_EQ(shown.pixel(expected.right(), expected.bottom()), 0xFFFFFFFF);
    EXPECT_EQ(shown.pixel(expected.right() + 1, expected.bottom()), 0xFF000000);
    key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, 117, 0xFF56);
    settle(100);
    EXPECT_EQ(window->screenWidget->pictureArea(), window->screenWidget->rect()) << "the window stretches again";
}

TEST_F(QtAppTest, AScreenshotSavedAsPngIsAPng) {
    writeSettings(1);
    start();
    std::string path = (folder / "myshot.png").string();
    QString title;
    // The box is looked for first, and answering the file dialog returns false: the helper must
    // live on to click the box that follows the saving, or the command would never return.
    Helper chooser([&] {
        if (QMessageBox* box = visibleBox()) {
            box->button(QMessageBox::Ok)->click();  // "New screenshot saved"
            return true;
        }
        if (QFileDialog* files = answerFileDialog(path)) title = files->windowTitle();
        return false;
    });
    onMainCommand(commandSaveScreenshot);
    EXPECT_TRUE(chooser.done());
    EXPECT_EQ(title, "Save screenshot");
    QImage saved(QString::fromStdString(path), "PNG");
    ASSERT_FALSE(saved.isNull()) << "a real PNG";
    EXPECT_EQ(saved.size(), QSize(560, 432));
    EXPECT_EQ(saved.pixel(0, 0) & 0xFFFFFF, frameBuffer.pixels[0]);
}

TEST_F(QtAppTest, TurboRunsFasterThanTheSettingAndStopsWhenAsked) {
    writeSettings(1);
    start();
    // A slow setting leaves turbo plenty of room: at 100 kHz, 780 ms is about 78,000 cycles, so
    // turbo has to pass some 390,000.
    machine.config.speedKHz = 100;
    auto cyclesIn = [](int milliseconds) {
        int64_t before = machine.clock.totalCycles;
        QTest::qWait(milliseconds);
        return machine.clock.totalCycles - before;
    };
    int64_t normal = cyclesIn(780);
    key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, 95, 0xFFC8);
    EXPECT_TRUE(isTurbo());
    EXPECT_TRUE(menuAction(window, "Turbo\tF11")->isChecked());
    int64_t fast = cyclesIn(780);
    EXPECT_GT(fast, 5 * normal) << normal << " cycles at the setting, " << fast << " in turbo";
    EXPECT_TRUE(window->statusParts->partText(3).startsWith("Turbo: ")) << window->statusParts->partText(3).toStdString();
    key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, 95, 0xFFC8);
    EXPECT_FALSE(isTurbo());
    // Twice the normal count leaves room for uneven timers, yet stays far below the turbo bound of
    // five times.
    EXPECT_LT(cyclesIn(780), 2 * normal);
    EXPECT_EQ(window->statusParts->partText(3), "");
}

// Alt+F opens the File menu; Escape closes it, and the keys (Pause here)
// reach the machine again rather than the menu bar.
TEST_F(QtAppTest, AfterAMenuClosesTheKeysGoToTheMachineAgain) {
    writeSettings(1);
    start();
    // Qt reports no focus widget while none of its windows is active, so the focus checks below
    // need this.
    window->activateWindow();
    settle();
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    settle(100);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "the File menu is open";
    QTest::keyClick(popup, Qt::Key_Escape);
    settle(100);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, window->screenWidget);
    ASSERT_NE(focus, nullptr);
    // Sent to whatever holds the focus, not straight to the screen widget, so that the pause
    // proves where the keys go.
    QTest::keyClick(focus, Qt::Key_Pause);
    EXPECT_TRUE(shell.paused) << "Pause reached the window";
}

// Alt pressed and released alone leaves the keys to the machine (no menu
// bar mode without a menu to show it); F10 opens the File menu.
TEST_F(QtAppTest, AltAloneKeepsTheKeysAndF10OpensTheFileMenu) {
    writeSettings(1);
    start();
    window->activateWindow();
    settle();
    QTest::keyPress(window->screenWidget, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window->screenWidget, Qt::Key_Alt, Qt::NoModifier);
    settle(100);
    EXPECT_EQ(QApplication::focusWidget(), window->screenWidget) << "the menu bar took the keys";
    EXPECT_FALSE(window->menuBar()->activeAction());

    QTest::keyClick(window->screenWidget, Qt::Key_F10);
    settle(100);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "F10 opened no menu";
    // Any popup would pass the null check; this one must be the menu bar's first menu.
    EXPECT_EQ(popup, window->menuBar()->actions().first()->menu());
    QTest::keyClick(popup, Qt::Key_Escape);
    settle(100);
    EXPECT_EQ(QApplication::focusWidget(), window->screenWidget);
}

TEST_F(QtAppTest, PausedShowsInTheTitleAndTheStatusBar) {
    writeSettings(1);
    start();
    setPause(true);
    EXPECT_TRUE(window->windowTitle().endsWith(" - Proteus III emulator - Paused"));
    EXPECT_EQ(window->statusParts->partText(3), "Paused");
    setPause(false);
    // Matching the end of the title also proves that " - Paused" is gone.
    EXPECT_TRUE(window->windowTitle().endsWith(" - Proteus III emulator"));
    EXPECT_EQ(window->statusParts->partText(3), "");
}

TEST_F(QtAppTest, TheWindowComesBackWhereAndAsLargeAsItWas) {
    writeSettings(1);
    start();
    QRect area = window->screen()->availableGeometry();
    QRect placed(area.x() + 37, area.y() + 21, 603, 511);
    window->setGeometry(placed);
    settle();
    // Compared with the geometry the window really took, which need not be the one asked for.
    QRect before = window->geometry();
    // Ends the program as a close would, so that the place is saved. `window` is stale from here
    // until start() sets it again.
    finish();
    EXPECT_TRUE(std::filesystem::exists(folder / "zorbanex-window.ini"));
    start();
    EXPECT_EQ(window->geometry(), before);

    // A window larger than the screen comes back with its top left on it.
    window->setGeometry(area.x() + area.width() - 50, area.y() + area.height() - 50, 700, 500);
    settle();
    finish();
    start();
    // The expected corner is pushed back until the window fits, but never past the area's own
    // corner. With an area 1920 wide from 0, x is 1920 - 700 = 1220; with one 600 wide, -100
    // becomes 0.
    EXPECT_EQ(window->geometry().topLeft(), QPoint(std::max(area.x(), area.right() + 1 - 700),
                                                   std::max(area.y(), area.bottom() + 1 - 500)));
}

TEST_F(QtAppTest, StatusBarPartsAreWideEnoughForTheirTextsInTheFontInUse) {
    writeSettings(1);
    start();
    tape.fileName = "a-long-tape-name.k7";
    tape.length = 100000;
    refreshStatusBar();
    std::vector<int> edges = window->statusParts->drawnEdges();
    ASSERT_EQ(edges.size(), 4u);
    QFontMetrics metrics(window->statusParts->font());
    int left = 0;
    // The edges are right-hand ones, so a part's width is its edge less the one before. Of the
    // four parts the last is not measured.
    for (int part = 0; part < 3; ++part) {
        QString text = window->statusParts->partText(part);
        EXPECT_GE(edges[part] - left, metrics.horizontalAdvance(text) + 6) << text.toStdString();
        left = edges[part];
    }
    tape.fileName.clear();
}

// Qt's own texts (the file chooser, the buttons of the boxes) follow the
// language, at the start and when it changes.
TEST_F(QtAppTest, QtsOwnDialogsSpeakTheLanguageOfTheSettings) {
    writeSettings(0);
    start();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "&Nom de fichier :");
    shellSettings.language = 1;
    applyMenuTexts();
    // Without a translation translate() returns the source text, so English is expected to give
    // back the very string asked for.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");
    EXPECT_TRUE(window->windowTitle().endsWith("Proteus III emulator"));
}

// The chooser's columns too: its sizes and dates in the language of the
// settings, not in the system's.
TEST_F(QtAppTest, TheChoosersSizesAndDatesSpeakTheLanguageOfTheSettings) {
    writeSettings(0);
    start();
    std::ofstream(folder / "jeu.k7", std::ios::binary) << std::string(75, '\0');
    tape.folder = folder.string() + "/";
    QStringList shown;
    Helper look([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* files = qobject_cast<QFileDialog*>(widget); files && files->isVisible()) {
                // The detailed list inside Qt's own file dialog, found by its object name.
                auto* view = files->findChild<QAbstractItemView*>("treeView");
                if (!view) return false;
                QAbstractItemModel* model = view->model();
                for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                    QModelIndex name = model->index(row, 0, view->rootIndex());
                    if (name.data().toString() != "jeu.k7") continue;
                    // In Qt's file model column 1 is the size and column 3 the date of change.
                    // They are read before reject() closes the dialog and lets chooseFile return.
                    shown = {model->index(row, 1, view->rootIndex()).data().toString(),
                             model->index(row, 3, view->rootIndex()).data().toString()};
                    files->reject();
                    return true;
                }
            }
        return false;  // the folder is read in the background
    });
    chooseFile(fileKindTape);
    ASSERT_TRUE(look.done());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "75 octets");
    // Taken from the file rather than from today's date, so a run across midnight still matches.
    // Only the start is compared, as the time of day may follow.
    QDateTime written = QFileInfo(QString::fromStdString((folder / "jeu.k7").string())).lastModified();
    EXPECT_TRUE(shown[1].startsWith(written.toString("dd/MM/yyyy"))) << shown[1].toStdString();
}
