/*
 * Stands in for a real windowing platform by keeping its state in one global record.
 * installFakePlatform empties the record and fills the platform table with lambdas that capture
 * nothing, ignore their context and work on `fake`. Tests set failures, answers and hooks there,
 * run shell code, then read back the state or the ordered `calls`. Notifications and a close
 * request only collect until runFakeLoop delivers them, while dialog events go straight to the
 * dialog's procedure through fakeDialogEvent.
 */
#include "shell/fake_platform.h"

#include "assets/dialog_templates.h"
#include "assets/messages.h"
#include "shell/main_window.h"
#include "shell/texts.h"

FakePlatform fake;

namespace {

// Gives null for an unknown dialog or control number, which the operations below take as "do
// nothing" or as an empty answer. A closed dialog is still found, since closing leaves its record
// in the map, so its texts can be read afterwards. The pointer stays good while other dialogs
// open, because map entries do not move.
FakeControl* control(DialogHandle dialog, int number) {
    auto found = fake.dialogs.find(dialog);
    if (found == fake.dialogs.end()) return nullptr;
    auto item = found->second.controls.find(number);
    return item == found->second.controls.end() ? nullptr : &item->second;
}

// Shared by modal and modeless dialogs. It builds the record from the template and runs the
// procedure's init before it returns, so the caller gets the handle of a dialog that is already
// filled, and perhaps already closed.
DialogHandle openDialog(const DialogTemplate& dialogTemplate, DialogProcedure procedure, bool modal) {
    DialogHandle handle = fake.nextDialog++;
    FakeDialog& dialog = fake.dialogs[handle];
    dialog.dialogTemplate = &dialogTemplate;
    dialog.procedure = procedure;
    dialog.modal = modal;
    // A message entry of 0 or more wins over the literal caption, and a null caption becomes an
    // empty title. The control texts below follow the same rule.
    dialog.title = dialogTemplate.captionEntry >= 0 ? messageText(dialogTemplate.captionEntry)
                                                    : (dialogTemplate.caption ? dialogTemplate.caption : "");
    for (int index = 0; index < dialogTemplate.controlCount; ++index) {
        const ControlTemplate& item = dialogTemplate.controls[index];
        // Controls are keyed by number, so template items that share a number share one record,
        // and the last one's kind, text and enabled state stand.
        FakeControl& made = dialog.controls[item.control];
        made.kind = int(item.kind);
        made.text = item.textEntry >= 0 ? messageText(item.textEntry) : (item.text ? item.text : "");
        made.enabled = (item.style & controlDisabled) == 0;
    }
    // Recorded before init runs, so that whatever init itself records comes after the opening in
    // the sequence.
    fake.calls.push_back("open dialog " + std::string(dialogTemplate.name));
    // Init must come after the loop above: texts set for controls not yet in the map would be
    // dropped.
    if (procedure) procedure(handle, {DialogEventKind::init, 0});
    return handle;
}

// Window, menu, status bar, timer and screen operations. Only some of them add to `calls`; the
// others, such as the titles and menu texts, just overwrite the latest value, so their order
// cannot be checked there.
void fillWindowOperations(Platform& p) {
    p.createMainWindow = [](void*) {
        fake.calls.push_back("create main window");
        fake.mainWindow = !fake.failMainWindow;
        return fake.mainWindow;
    };
    p.setWindowTitle = [](void*, const std::string& title) { fake.title = title; };
    p.attachMenu = [](void*, const MenuTemplate&) {
        fake.calls.push_back("attach menu");
        fake.menuShown = !fake.failMenu;
        return fake.menuShown;
    };
    p.showMenu = [](void*, bool shown) {
        fake.calls.push_back(shown ? "show menu" : "hide menu");
        fake.menuShown = shown;
    };
    p.setMenuItemText = [](void*, int command, const std::string& text) { fake.menuTexts[command] = text; };
    p.setMenuPopupText = [](void*, int position, const std::string& text) { fake.popupTexts[position] = text; };
    p.checkMenuItem = [](void*, int command, bool checked) { fake.menuChecked[command] = checked; };
    p.enableMenuItem = [](void*, int command, bool enabled) { fake.menuEnabled[command] = enabled; };
    p.showMenuItem = [](void*, int command, bool shown) { fake.menuShownItems[command] = shown; };
    p.createStatusBar = [](void*, const std::vector<int>& edges) {
        fake.calls.push_back("create status bar");
        // The attempt is already in `calls`, but a simulated failure leaves the edges and the
        // shown flag as they were.
        if (fake.failStatusBar) return false;
        fake.statusEdges = edges;
        fake.statusBarShown = true;
        return true;
    };
    p.setStatusText = [](void*, int part, const std::string& text) { fake.statusTexts[part] = text; };
    p.showStatusBar = [](void*, bool shown) {
        fake.calls.push_back(shown ? "show status bar" : "hide status bar");
        fake.statusBarShown = shown;
    };
    p.metrics = [](void*) { return fake.measured; };
    p.windowRect = [](void*) { return fake.rect; };
    // The position stays; only setWindowRect moves the window.
    p.setWindowSize = [](void*, int width, int height) {
        fake.calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
        fake.rect.width = width;
        fake.rect.height = height;
    };
    p.setWindowRect = [](void*, const WindowRect& rect) {
        fake.calls.push_back("rect " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                             std::to_string(rect.width) + "x" + std::to_string(rect.height));
        fake.rect = rect;
    };
    p.screenArea = [](void*, const WindowRect&) { return fake.screenArea; };
    // Going to full screen saves the window's rectangle and going back restores it. With the
    // default measures, 100,100 800x600 becomes 0,0 1920x1080 and then 100,100 800x600 again. A
    // size set during full screen is lost on the way back.
    p.setWindowMode = [](void*, WindowMode mode) {
        fake.calls.push_back(mode == WindowMode::fullScreen ? "full screen" : "normal window");
        // A repeated request is recorded but changes nothing. Without this return, a second full
        // screen request would save the full screen rectangle as the normal one.
        if (mode == fake.mode) return;
        if (mode == WindowMode::fullScreen) {
            fake.normalRect = fake.rect;
            fake.rect = {0, 0, fake.measured.screenWidth, fake.measured.screenHeight};
        } else {
            fake.rect = fake.normalRect;
        }
        fake.mode = mode;
    };
    p.restoreWindow = [](void*) { fake.calls.push_back("restore"); };
    p.postNotification = [](void*, int number) { fake.posted.push_back(number); };
    p.closeMainWindow = [](void*) { fake.closeRequested = true; };
    // Only records the code; control returns to the caller, and runFakeLoop does not look at it.
    p.quit = [](void*, int code) {
        fake.calls.push_back("quit");
        fake.quitCode = code;
    };
    p.startTimer = [](void*, int id, int period) {
        fake.calls.push_back("timer " + std::to_string(id) + " " + std::to_string(period));
        // Starting a running timer again replaces its period. Nothing here fires it; the test has
        // to tick it.
        fake.timers[id] = period;
    };
    p.stopTimer = [](void*, int id) { fake.timers.erase(id); };
    p.createScreen = [](void*, const uint32_t* pixels, int, int) {
        fake.calls.push_back("create screen");
        if (fake.failScreen) return false;
        // The pointer is kept, not a copy, so a test sees what the owner draws later, and the
        // pixels must outlive its reads. releaseScreen sets it back to null.
        fake.screenPixels = pixels;
        return true;
    };
    p.repaintScreen = [](void*) { ++fake.repaints; };
    p.setScreenFit = [](void*, ScreenFit fit) { fake.fit = fit; };
    p.releaseScreen = [](void*) {
        fake.calls.push_back("release screen");
        fake.screenPixels = nullptr;
    };
}

void fillBoxAndFileOperations(Platform& p) {
    // The box is stored before the hook runs, so the hook can find it in `boxes`. The answer is
    // taken after the hook, which may therefore still queue one.
    p.messageBox = [](void*, const BoxRequest& box) {
        fake.calls.push_back("box " + box.caption);
        fake.boxes.push_back(box);
        if (fake.whileBoxOpen) fake.whileBoxOpen(box);
        // No queued answer counts as OK, so a test needs to queue only the answers that differ or
        // whose order matters.
        if (fake.boxAnswers.empty()) return int(boxOk);
        int answer = fake.boxAnswers.front();
        fake.boxAnswers.pop_front();
        return answer;
    };
    p.readClipboard = [](void*, std::string& text) {
        if (fake.clipboardFails) return false;
        text = fake.clipboard;
        return true;
    };
    p.writeClipboard = [](void*, const std::string& text) {
        if (fake.clipboardFails) return false;
        fake.clipboard = text;
        return true;
    };
    p.setLanguage = [](void*, int language) { fake.language = language; };
    // An empty queue cancels and leaves `path` untouched. A queued empty string also cancels, but
    // uses up one answer, so a test can cancel first and choose a file the next time.
    p.chooseFile = [](void*, const FileDialogRequest& request, std::string& path) {
        fake.fileDialogs.push_back(request);
        if (fake.fileAnswers.empty()) return false;
        path = fake.fileAnswers.front();
        fake.fileAnswers.pop_front();
        return !path.empty();
    };
}

void fillDialogOperations(Platform& p) {
    // Runs a whole modal dialog within the call: init, then the test's hook, then the result. The
    // result is the one closeDialog stored, or -1 if nothing closed the dialog.
    p.runModalDialog = [](void*, const DialogTemplate& dialogTemplate, DialogProcedure procedure) {
        DialogHandle handle = openDialog(dialogTemplate, procedure, true);
        // Init may already have closed the dialog, and then the hook has nothing to drive.
        if (fake.whileModalOpen && fake.dialogs[handle].open) fake.whileModalOpen(handle);
        // The dialog ends with the call even if the hook did not close it, so later events to this
        // handle are dropped.
        fake.dialogs[handle].open = false;
        return fake.dialogs[handle].result;
    };
    p.openModelessDialog = [](void*, const DialogTemplate& dialogTemplate, DialogProcedure procedure) {
        return openDialog(dialogTemplate, procedure, false);
    };
    // Marks the dialog closed and keeps its record for the test to inspect. The procedure is not
    // told, and a second close overwrites the first result.
    p.closeDialog = [](void*, DialogHandle dialog, int result) {
        auto found = fake.dialogs.find(dialog);
        if (found == fake.dialogs.end()) return;
        found->second.open = false;
        found->second.result = result;
        found->second.timers.clear();
    };
    p.setDialogTitle = [](void*, DialogHandle dialog, const std::string& text) {
        auto found = fake.dialogs.find(dialog);
        if (found != fake.dialogs.end()) found->second.title = text;
    };
    p.setControlText = [](void*, DialogHandle dialog, int number, const std::string& text) {
        if (FakeControl* item = control(dialog, number)) item->text = text;
    };
    p.controlText = [](void*, DialogHandle dialog, int number) {
        FakeControl* item = control(dialog, number);
        return item ? item->text : std::string();
    };
    p.checkButton = [](void*, DialogHandle dialog, int number, bool checked) {
        if (FakeControl* item = control(dialog, number)) item->checked = checked;
    };
    p.isButtonChecked = [](void*, DialogHandle dialog, int number) {
        FakeControl* item = control(dialog, number);
        return item && item->checked;
    };
    p.enableControl = [](void*, DialogHandle dialog, int number, bool enabled) {
        if (FakeControl* item = control(dialog, number)) item->enabled = enabled;
    };
    p.listClear = [](void*, DialogHandle dialog, int number) {
        // The comma keeps both clears under the one condition; old selected indices would
        // otherwise apply to the new lines.
        if (FakeControl* item = control(dialog, number)) item->lines.clear(), item->selected.clear();
    };
    p.listAdd = [](void*, DialogHandle dialog, int number, const std::string& line) {
        if (FakeControl* item = control(dialog, number)) item->lines.push_back(line);
    };
    p.listSelect = [](void*, DialogHandle dialog, int number, int index) {
        // Replaces the earlier selection, so one index at most is selected. It is kept as given,
        // without a check against the number of lines.
        if (FakeControl* item = control(dialog, number)) item->selected = {index};
    };
    p.listCount = [](void*, DialogHandle dialog, int number) {
        FakeControl* item = control(dialog, number);
        return item ? int(item->lines.size()) : 0;
    };
    p.listIsSelected = [](void*, DialogHandle dialog, int number, int index) {
        FakeControl* item = control(dialog, number);
        return item && item->selected.count(index) > 0;
    };
    p.listLine = [](void*, DialogHandle dialog, int number, int index) {
        FakeControl* item = control(dialog, number);
        // A missing control and an index outside 0 to size - 1 both give an empty string.
        if (!item || index < 0 || index >= int(item->lines.size())) return std::string();
        return item->lines[index];
    };
    p.listSetTabStops = [](void*, DialogHandle dialog, int number, const std::vector<int>& stops) {
        if (FakeControl* item = control(dialog, number)) item->tabStops = stops;
    };
    p.setControlFont = [](void*, DialogHandle dialog, int number, FontKind kind, int height, int width) {
        // Height comes before width: a fixed font of height 16 and width 8 reads "fixed 16x8".
        if (FakeControl* item = control(dialog, number))
            item->font = (kind == FontKind::fixed ? "fixed " : "proportional ") + std::to_string(height) + "x" + std::to_string(width);
    };
    p.startDialogTimer = [](void*, DialogHandle dialog, int id, int period) {
        auto found = fake.dialogs.find(dialog);
        if (found != fake.dialogs.end()) found->second.timers[id] = period;
    };
    p.stopDialogTimer = [](void*, DialogHandle dialog, int id) {
        auto found = fake.dialogs.find(dialog);
        if (found != fake.dialogs.end()) found->second.timers.erase(id);
    };
}

}  // namespace

// The reset also clears failure flags, queued answers and hooks, so a test sets these after the
// call. Dialog handles start at 1 again, and handles from before no longer count.
void installFakePlatform() {
    fake = FakePlatform{};
    platform = Platform{};
    fillWindowOperations(platform);
    fillBoxAndFileOperations(platform);
    fillDialogOperations(platform);
}

// Empties the notification queue before it looks at the close request. Notifications posted by a
// handler are delivered in the same run, but those posted during the close or destroy wait for the
// next one.
void runFakeLoop() {
    while (!fake.posted.empty()) {
        int number = fake.posted.front();
        // Taken off before delivery, so a nested run of this loop from the handler does not
        // deliver it twice.
        fake.posted.pop_front();
        onMainNotification(number);
    }
    // Without a main window the request stays pending.
    if (fake.closeRequested && fake.mainWindow) {
        fake.closeRequested = false;
        onMainClose();
        // The window counts as gone by the time onMainDestroy runs, though it still exists during
        // onMainClose.
        fake.mainWindow = false;
        onMainDestroy();
    }
}

// Events for a closed or unknown dialog are dropped. A close event does not itself end the dialog;
// the procedure has to call closeDialog.
void fakeDialogEvent(DialogHandle dialog, DialogEventKind kind, int number) {
    auto found = fake.dialogs.find(dialog);
    if (found == fake.dialogs.end() || !found->second.open || !found->second.procedure) return;
    found->second.procedure(dialog, {kind, number});
}
