/*
 * Builds the texts of the title, menu, status bar and message boxes from numbered messages and the
 * shell's state, and hands them to the platform. applyMenuTexts is the entry point after a
 * language change and also redraws the title; the status bar has its own refresh. The questions
 * pause the machine while they wait and then restore the earlier pause state. Warnings are kept to
 * one at a time by shell.warningOpen.
 */
#include "shell/texts.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "assets/menu_template.h"
#include "assets/messages.h"
#include "core/bus.h"
#include "core/machine.h"
#include "devices/tape.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/turbo.h"

namespace {

constexpr int captionWarning = 10;
constexpr int captionFatal = 11;
constexpr int captionConfirmation = 12;
constexpr int warningAdvice = 16;
constexpr int titleEntry = 0;
constexpr int invalidOpcodeNotice = 35;
constexpr int clipboardErrorEntry = 145;
constexpr int pausedEntry = 185;
constexpr int protectionAdvice = 186;
constexpr int pausePart = 3;

// The advice a warning ends with: a write-protected tape is mended in the
// tape unit, not by a reset; a recording kept beside its changed file
// needs nothing more (-1: no advice).
int adviceFor(int notification) {
    // These numbers are the ones given to showWarning; a notification without a case here gets the
    // general advice.
    switch (notification) {
    case tapeWriteProtected: return protectionAdvice;
    case tapeWrittenElsewhere: return -1;
    default: return warningAdvice;
    }
}

}  // namespace

// Replaces the first "%s" only, by plain search, so a percent sign inside the value does no harm;
// a message without the mark comes back unchanged.
std::string messageWith(int number, const std::string& value) {
    std::string text(messageText(number));
    std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

std::string versionFromDate(const char* compilerDate) {
    // "Mmm dd yyyy": month, day with a leading blank below 10, year.
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    std::string date(compilerDate ? compilerDate : "");
    // Padding to 11 characters keeps the fixed positions below valid for a short or null date;
    // such a date may leave the month at 0.
    if (date.size() < 11) date.resize(11, ' ');
    int month = 0;
    for (int index = 0; index < 12; ++index)
        if (date.compare(0, 3, months + 3 * index, 3) == 0) month = index + 1;
    char day[3] = {date[4], date[5], 0};
    // A day below 10 has a blank in front, which sorts before '0': "Mar  5" gives month 03 and day
    // 05.
    if (day[0] < '0') day[0] = '0';
    char text[16];
    std::snprintf(text, sizeof text, "%.4s.%02i.%s", date.c_str() + 7, month, day);
    return text;
}

// The compiler fills in __DATE__ when it compiles this source, so the version moves only when this
// one is rebuilt.
void buildVersionString() { shell.versionString = versionFromDate(__DATE__); }

void refreshTitle() {
    std::string title = messageWith(titleEntry, shell.versionString);
    if (shell.paused) title += std::string(" - ") + messageText(pausedEntry);
    platform.setWindowTitle(platform.context, title);
}

// Puts "&" before the first match in either case: "Save" with "v" becomes "Sa&ve". A letter entry
// that is not exactly one character, or does not occur, leaves the text as it is. The casts to
// unsigned char are needed because tolower is undefined for negative values, which accented
// letters can have.
std::string withAltLetter(const std::string& text, const std::string& letter) {
    if (letter.size() != 1) return text;
    char wanted = char(std::tolower(static_cast<unsigned char>(letter[0])));
    for (std::size_t at = 0; at < text.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(text[at])) == wanted) return text.substr(0, at) + "&" + text.substr(at);
    return text;
}

void applyMenuTexts() {
    platform.setLanguage(platform.context, shellSettings.language);
    refreshTitle();
    // Popups are addressed by their place on the bar, commands by their id. A command on the bar
    // must still advance the count, or the popups after it would get each other's texts.
    int barPosition = 0;
    for (int index = 0; index < mainMenu.entryCount; ++index) {
        const MenuEntry& entry = mainMenu.entries[index];
        switch (entry.kind) {
            case MenuEntryKind::popup:
                platform.setMenuPopupText(platform.context, barPosition++, messageText(entry.textEntry));
                break;
            case MenuEntryKind::barCommand:
                ++barPosition;
                platform.setMenuItemText(platform.context, entry.command, messageText(entry.textEntry));
                break;
            case MenuEntryKind::item:
                // Items with a negative text entry have no text to set.
                if (entry.textEntry >= 0)
                    platform.setMenuItemText(platform.context, entry.command,
                                             withAltLetter(messageText(entry.textEntry), messageText(entry.letterEntry)));
                break;
            default: break;
        }
    }
    platform.checkMenuItem(platform.context, commandTurbo, isTurbo());  // a check box from the start
}

void refreshStatusBar() {
    // The bar is hidden in full screen, so the work is skipped.
    if (shell.fullScreen) return;
    platform.setStatusText(platform.context, 0, "Proteus III B");
    platform.setStatusText(platform.context, 1, tapeStatusCounter(tape));
    platform.setStatusText(platform.context, 2, tapeStatusName(tape, machine.config.tapeWriteProtect));
    // The pause and turbo share this part; while paused, the pause text wins.
    platform.setStatusText(platform.context, pausePart, shell.paused ? messageText(pausedEntry) : turboStatusText());
}

void showWarning(int number) {
    // A warning raised while another's box is still open is dropped, not queued, so an event that
    // repeats cannot pile up boxes.
    if (shell.warningOpen) return;
    shell.warningOpen = true;
    std::string text(messageText(number));
    if (number == invalidOpcodeNotice) {
        // As the run loop met it: the machine may have run on since.
        const RunClock& clock = machine.clock;
        char detail[32];
        // The mask keeps the address to 16 bits, so four hex digits are enough: 0x10005 would
        // print as 0005.
        std::snprintf(detail, sizeof detail, "\nCode=%02x\nPC=%04x", clock.undefinedOpcode,
                      clock.undefinedOpcodeAddress & 0xFFFF);
        text += detail;
    }
    // Tests against -1 rather than for truth, as entry 0 is a valid message number.
    if (int advice = adviceFor(number); advice >= 0) {
        text += "\n\n";
        text += messageText(advice);
    }
    BoxRequest box{text, messageText(captionWarning), BoxButtons::ok, BoxIcon::warning, true};
    platform.messageBox(platform.context, box);
    // Refreshed while warningOpen is still set, so a warning raised by the refresh would be
    // dropped too.
    refreshStatusBar();
    shell.warningOpen = false;
}

void showFatalError(int number) {
    // Read before anything else, since building the text or opening the box may change errno.
    int error = errno;
    std::string text(messageText(number));
    text += "\nError #" + std::to_string(error);
    BoxRequest box{text, messageText(captionFatal), BoxButtons::ok, BoxIcon::error, true};
    platform.messageBox(platform.context, box);
    // Comes after the box, so the user has read the reason before the window goes.
    platform.closeMainWindow(platform.context);
}

int askConfirmation(int number) {
    bool wasPaused = isPaused();
    setPause(true);
    BoxRequest box{messageText(number), messageText(captionConfirmation), BoxButtons::okCancel, BoxIcon::warning, true};
    int answer = platform.messageBox(platform.context, box);
    setPause(wasPaused);
    // Whatever the platform returns other than boxOk counts as Cancel, so callers need to test
    // only these two values.
    return answer == boxOk ? boxOk : boxCancel;
}

bool askYesNo(const std::string& question) {
    bool wasPaused = isPaused();
    setPause(true);
    BoxRequest box{question, messageText(captionConfirmation), BoxButtons::yesNo, BoxIcon::warning, true};
    int answer = platform.messageBox(platform.context, box);
    setPause(wasPaused);
    // Only boxOk counts as yes; every other answer is a no.
    return answer == boxOk;
}

void showClipboardError() {
    BoxRequest box{messageText(clipboardErrorEntry), messageText(captionWarning), BoxButtons::ok, BoxIcon::none, false};
    platform.messageBox(platform.context, box);
}
