// The windowing platform: everything the program asks of the desktop.
//
// One record of function pointers and a context, filled by one of two
// realisations: the Qt 6 one (qt/) for the program, and the recording fake
// (shell/fake_platform.h) that tests drive. Nothing below qt/ knows which.
// Every pointer starts as an inert default (it does nothing and reports
// failure or emptiness), so an operation a realisation leaves out never
// crashes the caller.
//
// Events travel the other way as plain calls into the shell: the main
// window's timer, keys, commands, notifications and close go to the
// functions of shell/main_window.h; a dialog's events go to the procedure
// it was opened with, by control number.
//
// What callers rely on:
//   - one thread; a posted notification is handled after its poster returns;
//   - timer ticks keep arriving while a message box or a modal dialog is
//     open (those run nested event loops);
//   - a read of a control gives its current text or state;
//   - `repaintScreen` only asks for a repaint: pending input is served first.
//
// Texts are UTF-8. Sizes and positions are pixels, except in templates
// (dialog units, see assets/dialog_templates.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MenuTemplate;
struct DialogTemplate;

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Measured once the main window, its menu and its status bar exist.
struct PlatformMetrics {
    int screenWidth = 0;
    int screenHeight = 0;
    int frameWidth = 0;   // left and right border of the window, each
    int frameTop = 0;     // border and caption above the menu
    int frameBottom = 0;  // border below the status bar
    int menuHeight = 0;
    int statusBarHeight = 0;
};

enum class WindowMode { normal, fullScreen };

// How the picture fills its area (shell/presenter.h `pictureRect`):
// stretched to it; as large as the machine's proportions (560:432) allow,
// with black borders; or, the same, at the largest whole multiple of
// 560 x 432 that fits, when one does.
enum class ScreenFit { stretch, keepAspect, integerScale };

// Fonts by what they are; the platform picks its own face of that kind.
enum class FontKind { proportional, fixed };

enum class BoxButtons { ok, okCancel, yesNo };
enum class BoxIcon { none, warning, error };
// Yes answers as OK, No as Cancel.
enum BoxResult : int { boxOk = 1, boxCancel = 2 };

struct BoxRequest {
    std::string text;
    std::string caption;
    BoxButtons buttons = BoxButtons::ok;
    BoxIcon icon = BoxIcon::none;
    bool topmost = false;
};

struct FileFilterPair {
    std::string description;
    std::string pattern;  // "*.k7"
};

struct FileDialogRequest {
    std::vector<FileFilterPair> filters;
    std::string initialFolder;     // empty: the platform's choice
    std::string initialName;       // name (or full path) shown at first
    std::string defaultExtension;  // added to a name typed without one
    bool save = false;             // a dialog for saving: its own title and button
    std::string title;             // empty: the platform's
};

// Dialogs: a handle per open dialog, 0 for none.
using DialogHandle = int;

enum class DialogEventKind {
    init,             // the controls exist, before the dialog shows
    command,          // a button, check box or radio button was clicked
    doubleClick,      // a line of a list box was double-clicked
    selectionChange,  // the selection of a list box changed
    textChange,       // the text of an edit changed
    timer,            // `control` is the timer's id
    close,            // the close box or Escape; the procedure decides
};

struct DialogEvent {
    DialogEventKind kind = DialogEventKind::init;
    int control = 0;
};

using DialogProcedure = void (*)(DialogHandle dialog, const DialogEvent& event);

struct Platform {
    void* context = nullptr;

    // Main window and loop.
    bool (*createMainWindow)(void* context) = [](void*) { return false; };
    void (*setWindowTitle)(void* context, const std::string& title) = [](void*, const std::string&) {};
    bool (*attachMenu)(void* context, const MenuTemplate& menu) = [](void*, const MenuTemplate&) { return false; };
    void (*showMenu)(void* context, bool shown) = [](void*, bool) {};
    void (*setMenuItemText)(void* context, int command, const std::string& text) = [](void*, int, const std::string&) {
    };
    void (*setMenuPopupText)(void* context, int position, const std::string& text) = [](void*, int,
                                                                                        const std::string&) {};
    void (*checkMenuItem)(void* context, int command, bool checked) = [](void*, int, bool) {};
    void (*enableMenuItem)(void* context, int command, bool enabled) = [](void*, int, bool) {};
    void (*showMenuItem)(void* context, int command, bool shown) = [](void*, int, bool) {};
    // Right edges of the parts in pixels; -1 runs to the right border.
    bool (*createStatusBar)(void* context, const std::vector<int>& edges) = [](void*, const std::vector<int>&) {
        return false;
    };
    void (*setStatusText)(void* context, int part, const std::string& text) = [](void*, int, const std::string&) {};
    void (*showStatusBar)(void* context, bool shown) = [](void*, bool) {};
    PlatformMetrics (*metrics)(void* context) = [](void*) { return PlatformMetrics{}; };
    WindowRect (*windowRect)(void* context) = [](void*) { return WindowRect{}; };
    // Outer size; the position stays and the window comes to the top.
    void (*setWindowSize)(void* context, int width, int height) = [](void*, int, int) {};
    // Position and size, as `windowRect` gives them.
    void (*setWindowRect)(void* context, const WindowRect& rect) = [](void*, const WindowRect&) {};
    // The usable part (without panels) of the screen that shows most of
    // `rect`, or of the main screen when none does.
    WindowRect (*screenArea)(void* context, const WindowRect& rect) = [](void*, const WindowRect&) {
        return WindowRect{};
    };
    // Full screen covers the whole screen; normal returns to the size before.
    void (*setWindowMode)(void* context, WindowMode mode) = [](void*, WindowMode) {};
    // Out of a minimised or maximised state.
    void (*restoreWindow)(void* context) = [](void*) {};
    void (*postNotification)(void* context, int number) = [](void*, int) {};
    // Asks the main window to close (close, then destroy, as from its close box).
    void (*closeMainWindow)(void* context) = [](void*) {};
    void (*quit)(void* context, int exitCode) = [](void*, int) {};
    void (*startTimer)(void* context, int id, int milliseconds) = [](void*, int, int) {};
    void (*stopTimer)(void* context, int id) = [](void*, int) {};

    // The screen picture: `pixels` (0x00RRGGBB, rows of `width`) stays the
    // caller's; the platform shows it in the client area between menu and
    // status bar, or over the whole screen, fitted as `setScreenFit` says
    // (stretched until then).
    bool (*createScreen)(void* context, const uint32_t* pixels, int width, int height) = [](void*, const uint32_t*, int,
                                                                                            int) { return false; };
    void (*repaintScreen)(void* context) = [](void*) {};
    void (*setScreenFit)(void* context, ScreenFit fit) = [](void*, ScreenFit) {};
    void (*releaseScreen)(void* context) = [](void*) {};

    // Boxes and files. The box blocks its caller and returns the button.
    int (*messageBox)(void* context, const BoxRequest& box) = [](void*, const BoxRequest&) { return int(boxCancel); };
    // False when the clipboard cannot be read; `text` empty when it holds none.
    bool (*readClipboard)(void* context, std::string& text) = [](void*, std::string&) { return false; };
    bool (*writeClipboard)(void* context, const std::string& text) = [](void*, const std::string&) { return false; };
    // The language of the platform's own dialogs (file chooser, box buttons):
    // 0 French, 1 English.
    void (*setLanguage)(void* context, int language) = [](void*, int) {};
    // True with the chosen full path; false on cancel or failure. The
    // platform asks nothing about the name: the caller does.
    bool (*chooseFile)(void* context, const FileDialogRequest& request,
                       std::string& path) = [](void*, const FileDialogRequest&, std::string&) { return false; };

    // Dialogs from templates. A modal dialog returns the result given to
    // `closeDialog`; a modeless one returns its handle at once.
    int (*runModalDialog)(void* context, const DialogTemplate& dialog,
                          DialogProcedure procedure) = [](void*, const DialogTemplate&, DialogProcedure) { return -1; };
    DialogHandle (*openModelessDialog)(void* context, const DialogTemplate& dialog, DialogProcedure procedure) =
        [](void*, const DialogTemplate&, DialogProcedure) { return DialogHandle(0); };
    void (*closeDialog)(void* context, DialogHandle dialog, int result) = [](void*, DialogHandle, int) {};
    void (*setDialogTitle)(void* context, DialogHandle dialog, const std::string& text) = [](void*, DialogHandle,
                                                                                             const std::string&) {};
    void (*setControlText)(void* context, DialogHandle dialog, int control,
                           const std::string& text) = [](void*, DialogHandle, int, const std::string&) {};
    std::string (*controlText)(void* context, DialogHandle dialog, int control) = [](void*, DialogHandle, int) {
        return std::string();
    };
    void (*checkButton)(void* context, DialogHandle dialog, int control, bool checked) = [](void*, DialogHandle, int,
                                                                                            bool) {};
    bool (*isButtonChecked)(void* context, DialogHandle dialog, int control) = [](void*, DialogHandle, int) {
        return false;
    };
    void (*enableControl)(void* context, DialogHandle dialog, int control, bool enabled) = [](void*, DialogHandle, int,
                                                                                              bool) {};
    void (*listClear)(void* context, DialogHandle dialog, int control) = [](void*, DialogHandle, int) {};
    void (*listAdd)(void* context, DialogHandle dialog, int control,
                    const std::string& line) = [](void*, DialogHandle, int, const std::string&) {};
    void (*listSelect)(void* context, DialogHandle dialog, int control, int index) = [](void*, DialogHandle, int, int) {
    };
    int (*listCount)(void* context, DialogHandle dialog, int control) = [](void*, DialogHandle, int) { return 0; };
    bool (*listIsSelected)(void* context, DialogHandle dialog, int control, int index) = [](void*, DialogHandle, int,
                                                                                            int) { return false; };
    std::string (*listLine)(void* context, DialogHandle dialog, int control,
                            int index) = [](void*, DialogHandle, int, int) { return std::string(); };
    // Tab stops in dialog units.
    void (*listSetTabStops)(void* context, DialogHandle dialog, int control,
                            const std::vector<int>& stops) = [](void*, DialogHandle, int, const std::vector<int>&) {};
    // Height and width in pixels; a width of 0 keeps the face's proportions.
    void (*setControlFont)(void* context, DialogHandle dialog, int control, FontKind kind, int height,
                           int width) = [](void*, DialogHandle, int, FontKind, int, int) {};
    void (*startDialogTimer)(void* context, DialogHandle dialog, int id, int milliseconds) = [](void*, DialogHandle,
                                                                                                int, int) {};
    void (*stopDialogTimer)(void* context, DialogHandle dialog, int id) = [](void*, DialogHandle, int) {};
};

extern Platform platform;
