// The Qt 6 realisation of the windowing platform (platform/platform.h).
//
// `installQtPlatform()` points `platform` at it; the main window is made
// by the shell's start-up through `createMainWindow`. A QApplication must
// exist first. The main window is gone again after its close; a new
// start-up makes a new one (the tests start the program many times).
#pragma once

#include <QPointer>
#include <QWidget>

class MainWindow;

void installQtPlatform();

// The main window while it exists, else null.
MainWindow* qtMainWindow();

// For the life of a modal window (a dialog, a box, the file chooser): when
// it ends, the window that was active before it gets the keys back, the
// machine's screen if that was the main window. A window manager would
// otherwise leave them nowhere when a box closes just before its dialog.
class KeysBackAfterModal {
public:
    KeysBackAfterModal();
    ~KeysBackAfterModal();
    KeysBackAfterModal(const KeysBackAfterModal&) = delete;
    KeysBackAfterModal& operator=(const KeysBackAfterModal&) = delete;

private:
    QPointer<QWidget> before;
};
