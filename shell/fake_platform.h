// The recording platform for tests: every operation of platform/platform.h
// stores what it was asked, so tests drive the shell and the dialogs'
// logic without a display and look at the result.
//
// Nested event loops are the test's to fill: `whileBoxOpen` runs while a
// message box is "open" (deliver notifications, tick the timer...), and
// `whileModalOpen` while a modal dialog is (send it events). Posted
// notifications and a requested close wait in the record until
// `runFakeLoop()` delivers them, as the real event loop would.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

struct FakeControl {
    int kind = 0;  // ControlKind
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> lines;
    std::set<int> selected;
    std::vector<int> tabStops;
    std::string font;
};

struct FakeDialog {
    const DialogTemplate* dialogTemplate = nullptr;
    DialogProcedure procedure = nullptr;
    bool modal = false;
    bool open = true;
    int result = -1;
    std::string title;
    std::map<int, FakeControl> controls;
    std::map<int, int> timers;  // id -> period
};

struct FakePlatform {
    // Failures to simulate.
    bool failMainWindow = false;
    bool failMenu = false;
    bool failStatusBar = false;
    bool failScreen = false;
    PlatformMetrics measured{1920, 1080, 4, 30, 4, 20, 22};

    bool mainWindow = false;
    std::string title;
    bool menuShown = false;
    bool statusBarShown = false;
    std::map<int, std::string> menuTexts;   // by command
    std::map<int, std::string> popupTexts;  // by position on the bar
    std::map<int, bool> menuChecked;
    std::map<int, bool> menuEnabled;
    std::map<int, bool> menuShownItems;  // by command; shown unless set false
    std::vector<int> statusEdges;
    std::map<int, std::string> statusTexts;
    WindowRect rect{100, 100, 0, 0};
    WindowMode mode = WindowMode::normal;
    WindowRect normalRect;  // the size full screen returns to
    WindowRect screenArea{0, 0, 1920, 1040};
    ScreenFit fit = ScreenFit::stretch;
    int language = -1;  // of the platform's own dialogs; -1 until set
    const uint32_t* screenPixels = nullptr;
    int repaints = 0;
    std::deque<int> posted;
    bool closeRequested = false;
    int quitCode = -1;
    std::map<int, int> timers;  // id -> period

    std::vector<BoxRequest> boxes;
    std::deque<int> boxAnswers;  // boxOk when empty
    std::function<void(const BoxRequest&)> whileBoxOpen;

    std::string clipboard;
    bool clipboardFails = false;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<std::string> fileAnswers;  // "" or none left: cancelled

    std::map<DialogHandle, FakeDialog> dialogs;
    DialogHandle nextDialog = 1;
    std::function<void(DialogHandle)> whileModalOpen;

    std::vector<std::string> calls;  // the operations in order, for sequences
};

extern FakePlatform fake;

// A fresh record, and `platform` pointing at it.
void installFakePlatform();

// What the event loop would do next: posted notifications to the main
// window, then a requested close (close, then destroy).
void runFakeLoop();

// Sends an event to an open dialog's procedure.
void fakeDialogEvent(DialogHandle dialog, DialogEventKind kind, int control);
