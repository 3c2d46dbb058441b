/*
 * Runs the real main window and checks it from outside: its captions, status bar, key queue,
 * message boxes, picture size and settings file. A test usually writes a settings file, starts the
 * program, sends it menu commands or key events with native codes, and then reads the shared
 * globals of the shell and the machine. Tests that look at the key queue or the frame buffer pause
 * the machine first, because the running firmware would change both. Work that Qt puts off is
 * given time with settle before its result is checked.
 */
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>

#include "assets/menu_template.h"
#include "devices/frame_buffer.h"
#include "devices/keyboard.h"
#include "devices/tape.h"
#include "machine/clock.h"
#include "machine/keys.h"
#include "qt_fixture.h"
#include "shell/settings.h"
#include "ui_helpers.h"
#include "shell/presenter.h"
#include "shell/texts.h"

namespace {

// Leaves out the separators, which have no caption to compare; the test counts them apart.
QStringList texts(const QList<QAction*>& actions) {
    QStringList result;
    for (QAction* action : actions)
        if (!action->isSeparator()) result << action->text();
    return result;
}

// Drops the hidden items, such as the places for recent tapes while there are none.
QList<QAction*> visible(const QList<QAction*>& actions) {
    QList<QAction*> shown;
    for (QAction* action : actions)
        if (action->isVisible()) shown << action;
    return shown;
}

}  // namespace

TEST_F(QtAppTest, TitleAndMenusAreInTheLanguageOfTheSettings) {
    struct Case {
        int language;
        QString titleStart;
        QStringList bar;
        QStringList file;
        QStringList edit;
        QStringList help;
    };
    const Case cases[] = {
        {0,
         " ZORBANEX 20",
         {"&Fichier", "É&dition", "&Paramètres", "&Mise au point (F9)", "&Aide"},
         {"&Cassette...", "C&opier l' écran...          F12", "&Simuler le clavier...", "Sau&vegarder l'état...",
          "C&harger un état...", "Sauvega&rde rapide\tF5", "Char&gement rapide\tF8", "&Pause processeur       Pause",
          "&Initialisation prog.      Arrêt Défil", "Démarrage à &froid", "&Turbo\tF11", "&Quitter"},
         {"&Copier le texte de l'écran\tCtrl+Inser", "C&oller\tMaj+Inser"},
         {"&A propos de ZORBANEX...", "A&ide de ZORBANEX...", "&Clavier de ZORBANEX..."}},
        {1,
         " ZORBANEX 20",
         {"&File", "&Edit", "&Settings", "&Debugger (F9)", "&Help"},
         {"&Tape...", "Save s&creenshot...     F12", "Simulate &keyboard...", "&Save state...", "&Load state...",
          "&Quick save\tF5", "Quick l&oad\tF8", "&Processor pause        Pause",
          "&Reset program           Scroll Lock", "&Hard reset", "T&urbo\tF11", "E&xit"},
         {"&Copy screen text\tCtrl+Insert", "&Paste\tShift+Insert"},
         {"&About ZORBANEX...", "ZORBANEX &help...", "ZORBANEX &keyboard..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        writeSettings(c.language);
        start();
        EXPECT_TRUE(window->windowTitle().startsWith(c.titleStart));
        EXPECT_TRUE(
            window->windowTitle().endsWith(c.language ? " - Proteus III emulator" : " - Emulateur des Proteus III"));
        QList<QAction*> bar = window->menuBar()->actions();
        EXPECT_EQ(texts(bar), c.bar);
        ASSERT_EQ(bar.size(), 5);
        EXPECT_EQ(texts(visible(bar[0]->menu()->actions())), c.file) << "no recent tapes yet";
        // The 12 captions compared above and four separators make 16, so a separator lost or
        // doubled shows here.
        EXPECT_EQ(visible(bar[0]->menu()->actions()).size(), 16) << "with four separators";
        EXPECT_EQ(texts(bar[1]->menu()->actions()), c.edit);
        EXPECT_EQ(texts(bar[4]->menu()->actions()), c.help);
        // Ends the program within the loop, so that the next start reads the other language from
        // its file.
        finish();
    }
}

TEST_F(QtAppTest, PauseChecksItsItemAndTheDebuggerFreezesBoth) {
    writeSettings(1);
    start();
    QAction* pause = menuAction(window, "Processor pause        Pause");
    ASSERT_NE(pause, nullptr);
    pause->trigger();
    EXPECT_TRUE(shell.paused);
    EXPECT_TRUE(pause->isChecked());
    pause->trigger();
    EXPECT_FALSE(shell.paused);
    EXPECT_FALSE(pause->isChecked());

    shell.debuggerWindow = 1;  // as the debugger window sets it
    // A checkable item changes its own check mark when triggered, before the program can refuse.
    // The refusal therefore has to put the mark back as well as leave the machine running.
    pause->trigger();
    EXPECT_FALSE(shell.paused);
    EXPECT_FALSE(pause->isChecked()) << "the item's own toggle is undone";
    key(QEvent::KeyPress, Qt::Key_Pause, Qt::NoModifier, 127, 0xFF13);
    EXPECT_FALSE(shell.paused);
    // The shell is a global, and no debugger window stands behind this value, so it is taken back.
    shell.debuggerWindow = 0;
}

TEST_F(QtAppTest, TheStatusBarShowsItsPartsAtTheirEdges) {
    start();
    ASSERT_NE(window->statusParts, nullptr);
    EXPECT_TRUE(window->statusBar()->isVisible());
    EXPECT_EQ(window->statusParts->partText(0), "Proteus III B");
    EXPECT_EQ(window->statusParts->partText(1), "");
    // The tape is only described in its fields, and nothing is loaded from a file. The status bar
    // shows the new values once refreshStatusBar has run.
    tape.fileName = "jeu.k7";
    tape.length = 100000;
    refreshStatusBar();
    EXPECT_EQ(window->statusParts->partText(1), "0000/0195");
    EXPECT_EQ(window->statusParts->partText(2), "(R) jeu.k7");
    EXPECT_EQ(window->statusParts->partText(3), "");
    // Takes back the name, as no tape was loaded under it.
    tape.fileName.clear();
}

TEST_F(QtAppTest, KeysReachTheKeyQueueWithRightAndLeftControlToldApart) {
    start();
    setPause(true);  // the firmware would take the keys
    // The layout is set by hand, so that the codes do not depend on the keyboard of the computer
    // running the test.
    hostKeyboard = HostKeyboard{HostLayout::frenchAzerty, true};
    struct Press {
        quint32 controlScanCode;  // 0: no Control
        quint32 controlKeysym;
        bool shift;
        int code;
    };
    // The same key gives 65 alone, 193 = 65 + 128 with the right Control and 1 = 65 - 64 with the
    // left one. A code of 0 means that nothing may be queued.
    const Press presses[] = {
        {0, 0, false, 65},          // A
        {105, 0xFFE4, false, 193},  // right Control + A: lower-case a
        {37, 0xFFE3, false, 1},     // left Control + A: control code 1
        {37, 0xFFE3, true, 1},      // Shift + left Control: the left-Control column
        {0, 0, true, 0},            // Shift + A has no code
    };
    for (const Press& press : presses) {
        clearKeyQueue();
        Qt::KeyboardModifiers modifiers = press.shift ? Qt::ShiftModifier : Qt::NoModifier;
        if (press.shift) key(QEvent::KeyPress, Qt::Key_Shift, modifiers, 50, 0xFFE1);
        if (press.controlScanCode) {
            modifiers |= Qt::ControlModifier;
            key(QEvent::KeyPress, Qt::Key_Control, modifiers, press.controlScanCode, press.controlKeysym);
        }
        key(QEvent::KeyPress, Qt::Key_A, modifiers, 24, 'a', "a");  // the AZERTY A position
        EXPECT_EQ(queuedKeyCount(), press.code ? 1 : 0) << "the modifiers queue nothing";
        // For the row without a code the queue is empty, and queuedKeyCode gives 0 for a place
        // that holds no key.
        EXPECT_EQ(queuedKeyCode(0), press.code) << press.controlScanCode << " " << press.shift;
        if (press.controlScanCode) {
            // The release no longer carries Control but may still carry Shift. Both are let go
            // before the next row, which must start with no modifier down.
            modifiers &= ~Qt::ControlModifier;
            key(QEvent::KeyRelease, Qt::Key_Control, modifiers, press.controlScanCode, press.controlKeysym);
        }
        if (press.shift) key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 50, 0xFFE1);
    }
}

TEST_F(QtAppTest, WithBothControlsDownTheOnePressedLastCounts) {
    start();
    setPause(true);
    hostKeyboard = HostKeyboard{HostLayout::frenchAzerty, true};
    struct Order {
        quint32 first, firstKeysym, second, secondKeysym;
        int code;
    };
    // The two orders mirror each other: left then right gives 193, right then left gives 1.
    const Order orders[] = {{37, 0xFFE3, 105, 0xFFE4, 193}, {105, 0xFFE4, 37, 0xFFE3, 1}};
    for (const Order& order : orders) {
        clearKeyQueue();
        key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, order.first, order.firstKeysym);
        key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, order.second, order.secondKeysym);
        key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, 24, 'a', QString(QChar(1)));
        // One Control is still down, so the event keeps ControlModifier. Only the native codes
        // tell which of the two was released.
        key(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, order.first, order.firstKeysym);
        key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, 24, 'a', QString(QChar(1)));
        key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, order.second, order.secondKeysym);
        ASSERT_EQ(queuedKeyCount(), 2);
        EXPECT_EQ(queuedKeyCode(0), order.code) << order.first;
        EXPECT_EQ(queuedKeyCode(1), order.second == 105 ? 193 : 1) << "the one still down";
    }
}

TEST_F(QtAppTest, AUsKeyboardTypesTheCharactersOnItsKeys) {
    start();
    setPause(true);
    // Starts from a wrong guess of AZERTY, with false in the second field. The first key must
    // correct it: a "q" at scan code 24, where AZERTY has A, changes the layout to other, and that
    // same key is already queued as Q.
    hostKeyboard = HostKeyboard{HostLayout::frenchAzerty, false};
    key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 24, 'q', "q");  // Q where AZERTY has A
    EXPECT_EQ(hostKeyboard.layout, HostLayout::other);
    key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0xFFE1);
    key(QEvent::KeyPress, Qt::Key_Colon, Qt::ShiftModifier, 47, ':', ":");
    key(QEvent::KeyPress, Qt::Key_2, Qt::ShiftModifier, 11, '@', "@");
    key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 50, 0xFFE1);
    key(QEvent::KeyPress, Qt::Key_Equal, Qt::NoModifier, 21, '=', "=");
    // Paused: the keys wait in the queue, in their order.
    ASSERT_EQ(queuedKeyCount(), 4);
    EXPECT_EQ(queuedKeyCode(0), 'Q');
    EXPECT_EQ(queuedKeyCode(1), 58);
    EXPECT_EQ(queuedKeyCode(2), 64);
    EXPECT_EQ(queuedKeyCode(3), 61);
}

TEST_F(QtAppTest, NotificationsArriveWhileTheMachineRunsAndOneBoxAtATime) {
    writeSettings(1);
    start();
    // The clock's periodic events (presentation, status bar, IRQ) so far.
    auto refreshes = [] { return machine.clock.totalCycles / periodCycles; };
    // A watcher that never blocks: it sees each box, and closes the first
    // one after 400 ms, any other at once.
    int boxesSeen = 0;
    int64_t refreshesInBox = -1;
    int64_t refreshesAtOpen = 0;
    QMessageBox* first = nullptr;
    QElapsedTimer open;
    QTimer watcher;
    watcher.setInterval(50);
    // Works from a timer and returns each time, so the event loop and the machine go on while the
    // box is open.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox* box = openBox();
        if (!box) return;
        if (!first) {
            first = box;
            ++boxesSeen;
            EXPECT_TRUE(box->text().startsWith("End of tape. Please rewind."));
            EXPECT_EQ(box->windowTitle(), " ZORBANEX - Warning");
            // A second box would make boxesSeen 2, so the final count of 1 proves that this one
            // was dropped.
            postNotification(42);  // dropped: a box is open
            refreshesAtOpen = refreshes();
            open.start();
        } else if (box != first) {
            ++boxesSeen;
            box->button(QMessageBox::Ok)->click();
        } else if (open.elapsed() >= 400) {
            // Read before the Pause key below stops the machine. At 78 ms a period, 400 ms hold
            // about five, so more than three leaves room for a slow computer.
            refreshesInBox = refreshes() - refreshesAtOpen;
            // The box has no owner: the window still takes its keys.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            key(QEvent::KeyPress, Qt::Key_Pause, Qt::NoModifier, 127, 0xFF13);
            EXPECT_TRUE(shell.paused);
            box->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start();
    postNotification(40);
    // Much longer than the 400 ms the box stays open, so a notification that was kept back would
    // still have time to appear.
    QTest::qWait(1200);
    watcher.stop();
    EXPECT_EQ(boxesSeen, 1);
    EXPECT_GT(refreshesInBox, 3) << "the 78 ms timer ran the machine while the box was open";
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(QtAppTest, TheZoomSizesThePictureBetweenMenuAndStatusBar) {
    start();
    for (int zoom : {50, 100, 150, 200, 33}) {
        SCOPED_TRACE(zoom);
        shellSettings.zoomWidth = shellSettings.zoomHeight = zoom;
        resizeToZoom();
        settle();
        // Width 560 and height 432 at 100 percent, rounded to the nearest pixel. A zoom of 33
        // gives 18530 / 100 = 185 by 7153 / 50 = 143.
        EXPECT_EQ(window->screenWidget->width(), (zoom * 560 + 50) / 100);
        EXPECT_EQ(window->screenWidget->height(), (zoom * 216 + 25) / 50);
        // Cleared so that the values read back can only come from the window. At 33 the rounded
        // 185 by 143 pixels must still give 33 and not a neighbour.
        shellSettings.zoomWidth = shellSettings.zoomHeight = 0;
        readZoomFromWindow();
        EXPECT_EQ(shellSettings.zoomWidth, zoom);
        EXPECT_EQ(shellSettings.zoomHeight, zoom);
    }
}

TEST_F(QtAppTest, TheFrameBufferIsShownInPlaceWithSharpPixels) {
    start();
    // Stops the machine, which would otherwise draw over the pattern.
    setPause(true);
    // A pattern of single pixels: any smoothing or copy shows.
    for (int y = 0; y < frameHeight; ++y)
        for (int x = 0; x < frameWidth; ++x) frameBuffer.pixels[y * frameWidth + x] = (x + y) % 3 ? 0x202020 : 0xFFFFFF;
    // Twice the width at a height of 100, so a pixel of the frame buffer becomes a block of 2 by 2
    // in a picture of 1120 by 432.
    shellSettings.zoomWidth = 200;
    shellSettings.zoomHeight = 100;
    resizeToZoom();
    settle();
    QImage shown = window->screenWidget->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1120, 432));
    for (int y : {0, 1, 107, 215})
        for (int x : {0, 1, 2, 300, 559}) {
            // The frame buffer holds no alpha, while the grabbed picture is opaque, so it is added
            // for the comparison. The two checks take opposite corners of the block, where
            // smoothing would show.
            QRgb expected = frameBuffer.pixels[y * frameWidth + x] | 0xFF000000;
            EXPECT_EQ(shown.pixel(2 * x, 2 * y), expected) << x << "," << y;
            EXPECT_EQ(shown.pixel(2 * x + 1, 2 * y + 1), expected) << x << "," << y;
        }
}

TEST_F(QtAppTest, FullScreenHidesMenuAndStatusBarAndComesBack) {
    start();
    // Kept to check that leaving full screen brings back the very same size.
    QSize before = window->size();
    key(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier, 112, 0xFF55);
    settle(100);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_EQ(window->screenWidget->size(), window->screen()->geometry().size());
    key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, 117, 0xFF56);
    settle(100);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_TRUE(window->statusBar()->isVisible());
    EXPECT_EQ(window->size(), before);
}

TEST_F(QtAppTest, ClosingSavesTheSettingsAndEndsTheWindow) {
    writeSettings(0);
    start();
    // Differs from the French file written above, so the English value and the speed can reach the
    // file only through the saving at the close.
    shellSettings.language = 1;
    machine.config.speedKHz = 2000;
    QAction* exit = menuAction(window, "Quitter");
    ASSERT_NE(exit, nullptr);
    // Waits for the event loop below to run, because the close is only posted and needs that loop
    // to be carried out.
    QTimer::singleShot(0, [exit] {
        exit->trigger();
        EXPECT_NE(qtMainWindow(), nullptr) << "the close is posted";
    });
    // The test program has Qt's quitting on the last closed window switched off, so the window's
    // own end has to stop this loop.
    QCoreApplication::exec();  // until the window's end quits it
    settle();
    EXPECT_EQ(qtMainWindow(), nullptr);
    std::ifstream file(folder / "zorbanex.ini", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GE(bytes.size(), 17u);
    EXPECT_EQ(bytes[1], 1);
    // The speed is stored high byte first: 2000 is 7 and 208, as 7 * 256 + 208 = 2000. The casts
    // keep a byte above 127 from turning negative.
    EXPECT_EQ(uint8_t(bytes[4]) << 8 | uint8_t(bytes[5]), 2000);
}
