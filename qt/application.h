// The program: the Qt application, the platform, the start-up and the
// event loop.
#pragma once

// The whole program; its exit code.
int runApplication(int argc, char** argv);

// What `runApplication` does between making the QApplication and entering
// the event loop: icon, built-in ROMs, platform, host layout, start-up.
// False when the program must end at once. The tests call it to start the
// real program in their own QApplication.
bool launchApplication();
