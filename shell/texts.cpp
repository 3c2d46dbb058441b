#include "shell/texts.h"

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

namespace {

constexpr int captionWarning = 10;
constexpr int captionFatal = 11;
constexpr int captionConfirmation = 12;
constexpr int warningAdvice = 16;
constexpr int titleEntry = 0;
constexpr int invalidOpcodeNotice = 35;
constexpr int clipboardErrorEntry = 145;

std::string withVersion(const char* format, const std::string& version) {
    std::string text(format);
    std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, version);
    return text;
}

}  // namespace

std::string versionFromDate(const char* compilerDate) {
    // "Mmm dd yyyy": month, day with a leading blank below 10, year.
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    std::string date(compilerDate ? compilerDate : "");
    if (date.size() < 11) date.resize(11, ' ');
    int month = 0;
    for (int index = 0; index < 12; ++index)
        if (date.compare(0, 3, months + 3 * index, 3) == 0) month = index + 1;
    char day[3] = {date[4], date[5], 0};
    if (day[0] < '0') day[0] = '0';
    char text[16];
    std::snprintf(text, sizeof text, "%.4s.%02i.%s", date.c_str() + 7, month, day);
    return text;
}

void buildVersionString() { shell.versionString = versionFromDate(__DATE__); }

void applyMenuTexts() {
    platform.setWindowTitle(platform.context, withVersion(messageText(titleEntry), shell.versionString));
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
                platform.setMenuItemText(platform.context, entry.command, messageText(entry.textEntry));
                break;
            default: break;
        }
    }
}

void refreshStatusBar() {
    if (shell.fullScreen) return;
    platform.setStatusText(platform.context, 0, "Proteus III B");
    platform.setStatusText(platform.context, 1, tapeStatusCounter(tape));
    platform.setStatusText(platform.context, 2, tapeStatusName(tape, machine.config.tapeWriteProtect));
}

void showWarning(int number) {
    if (shell.warningOpen) return;
    shell.warningOpen = true;
    std::string text(messageText(number));
    if (number == invalidOpcodeNotice) {
        int address = (machine.cpu.PC - 1) & 0xFFFF;
        char detail[32];
        std::snprintf(detail, sizeof detail, "\nCode=%02x\nPC=%04x", busRead(address), address);
        text += detail;
    }
    text += "\n\n";
    text += messageText(warningAdvice);
    BoxRequest box{text, messageText(captionWarning), BoxButtons::ok, BoxIcon::warning, true};
    platform.messageBox(platform.context, box);
    refreshStatusBar();
    shell.warningOpen = false;
}

void showFatalError(int number) {
    int error = errno;
    std::string text(messageText(number));
    text += "\nError #" + std::to_string(error);
    BoxRequest box{text, messageText(captionFatal), BoxButtons::ok, BoxIcon::error, true};
    platform.messageBox(platform.context, box);
    platform.closeMainWindow(platform.context);
}

int askConfirmation(int number) {
    bool wasPaused = isPaused();
    setPause(true);
    BoxRequest box{messageText(number), messageText(captionConfirmation), BoxButtons::okCancel, BoxIcon::warning, true};
    int answer = platform.messageBox(platform.context, box);
    setPause(wasPaused);
    return answer == boxOk ? boxOk : boxCancel;
}

void showClipboardError() {
    BoxRequest box{messageText(clipboardErrorEntry), messageText(captionWarning), BoxButtons::ok, BoxIcon::none, false};
    platform.messageBox(platform.context, box);
}
