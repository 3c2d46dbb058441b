// The Qt 6 realisation of the windowing platform (platform/platform.h).
//
// `installQtPlatform()` points `platform` at it; the main window is made
// by the shell's start-up through `createMainWindow`. A QApplication must
// exist first. The main window is gone again after its close; a new
// start-up makes a new one (the tests start the program many times).
#pragma once

class MainWindow;

void installQtPlatform();

// The main window while it exists, else null.
MainWindow* qtMainWindow();
