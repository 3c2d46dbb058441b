/*
 * Saves and loads machine states for the menu, the quick slot and files given by path. The entry
 * points settle the path and whether success is announced, then share saveState or loadState,
 * which run the snapshot and report the result. Saving is done under a pause; the pause state
 * found on entry is put back afterwards.
 */
#include "shell/state_commands.h"

#include "assets/messages.h"
#include "debugger/debugger_window.h"
#include "files/paths.h"
#include "machine/snapshot.h"
#include "shell/file_chooser.h"
#include "shell/main_window.h"
#include "shell/texts.h"

namespace {

constexpr int savedCaption = 204;
constexpr int warningCaption = 10;
constexpr int machineUnchanged = 215;

// As the screenshots do: the file named under what became of it.
void showSaved(const std::string& path, SnapshotStatus status) {
    // A failed SnapshotStatus doubles as the number of the message that explains it, so new status
    // values need a matching text.
    int caption = status == snapshotDone ? savedCaption : status;
    BoxIcon icon = status == snapshotDone ? BoxIcon::none : BoxIcon::warning;
    platform.messageBox(platform.context, {path, messageText(caption), BoxButtons::ok, icon, false});
}

void showRefused(const std::string& path, SnapshotStatus status) {
    std::string text = std::string(messageText(status)) + "\n" + path + "\n\n" + messageText(machineUnchanged);
    platform.messageBox(platform.context, {text, messageText(warningCaption), BoxButtons::ok, BoxIcon::warning, true});
}

// Saves with the machine paused; a failure is always told.
void saveState(const std::string& path, bool quiet) {
    // Pauses nest: called from saveStateAs, this finds the machine already paused and leaves it
    // so, and the outer call restores the user's state.
    bool wasPaused = isPaused();
    setPause(true);
    SnapshotStatus status = saveSnapshotFile(path);
    if (!quiet || status != snapshotDone) showSaved(path, status);
    setPause(wasPaused);
}

void loadState(const std::string& path) {
    SnapshotStatus status = loadSnapshotFile(path);
    if (status != snapshotDone) showRefused(path, status);
    // Runs after a refusal too, so the debugger shows the machine as it stands either way.
    debuggerShowMachine();
}

}  // namespace

std::string quickStatePath() { return shell.baseFolder + quickStateFileName; }

void saveStateAs() {
    bool wasPaused = isPaused();
    setPause(true);
    if (chooseFile(fileKindSaveState) == 0) saveState(pathBuffer, false);
    setPause(wasPaused);
}

void loadStateFrom() {
    bool wasPaused = isPaused();
    setPause(true);
    bool chosen = chooseFile(fileKindLoadState) == 0;
    // The pause is put back before the load, so it covers only the time spent choosing, and a
    // cancelled choice leaves no trace.
    setPause(wasPaused);
    if (chosen) loadState(pathBuffer);
}

// The second argument silences success only; saveState still reports a failure in full screen.
void quickSaveState() { saveState(quickStatePath(), shell.fullScreen); }

void quickLoadState() { loadState(quickStatePath()); }

void loadStatePath(const std::string& path) { loadState(path); }
