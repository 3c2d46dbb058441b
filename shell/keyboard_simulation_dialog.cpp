/*
 * Feeds the injector from a text file or the clipboard and sets how many characters each feeder
 * call types. Both sources take the same path: the text is loaded, then `injector.state` becomes
 * pending, and the main window's timer does the feeding. `typeClipboard` is also called from the
 * main window, so it must work with no dialog open. The settings command is greyed at init, so
 * each way out of the dialog has to enable it again.
 */
#include "shell/keyboard_simulation_dialog.h"

#include <cstdint>

#include "assets/keyboard_simulation_template.h"
#include "assets/menu_template.h"
#include "assets/messages.h"
#include "files/paths.h"
#include "machine/injector.h"
#include "shell/file_chooser.h"
#include "shell/main_window.h"
#include "shell/texts.h"

namespace {

constexpr int charsPerKey = 1;
constexpr int charsPerLine = 40;

// Code page 1252's characters at 0x80-0x9F; 0 where it has none.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Below 0x80 and from 0xA0 to 0xFF the code page and Unicode agree, so the code is the byte. The
// rest is looked up: U+0160 stands at index 10 and gives 0x8A. The table's zeros cannot match, as
// character 0 has already returned; what is not found becomes "?".
uint8_t windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return uint8_t(c);
    for (int index = 0; index < 32; ++index)
        if (windows1252High[index] == c) return uint8_t(0x80 + index);
    return '?';
}

// The clipboard comes as UTF-8; the machine is typed one byte per character,
// as code page 1252 has them. Bytes that are no UTF-8 are taken as they are.
std::string singleByteText(const std::string& utf8) {
    // Plain `char` may be signed; without the cast, bytes from 0x80 up could compare as negative
    // numbers.
    auto byte = [&utf8](std::size_t index) { return static_cast<unsigned char>(utf8[index]); };
    std::string text;
    for (std::size_t at = 0; at < utf8.size();) {
        unsigned char lead = byte(at);
        // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above would pass U+10FFFF,
        // so none of them counts as a lead byte.
        int length = lead < 0x80                    ? 1
                     : lead >= 0xC2 && lead <= 0xDF ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;  // no UTF-8 lead byte
        // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For "é" (C3 A9), C3 gives 3, and 3 << 6 | 0x29 is 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length > 0;
        for (int follow = 1; valid && follow < length; ++follow) {
            // The bound is tested before the byte is read, so a character cut off at the end of
            // the text is invalid rather than read past the end.
            valid = at + follow < utf8.size() && (byte(at + follow) & 0xC0) == 0x80;
            if (valid) c = c << 6 | (byte(at + follow) & 0x3F);
        }
        if (!valid) {
            // Only the lead byte is used up, and the bytes after it are decoded afresh. In E9
            // followed by "a", E9 announces three bytes but "a" is no continuation: E9 is kept as
            // it is and "a" is then read normally.
            text += char(lead);
            ++at;
            continue;
        }
        text += char(windows1252Byte(c));
        at += std::size_t(length);
    }
    return text;
}

bool readSystemClipboard(std::string& text) {
    if (!platform.readClipboard(platform.context, text)) return false;
    text = singleByteText(text);
    return true;
}

// Both buttons are set on each call, so exactly one is checked, and `charsPerCall` always changes
// together with them.
void selectRefresh(DialogHandle dialog, int chosen) {
    platform.checkButton(platform.context, dialog, simulationEveryKey, chosen == simulationEveryKey);
    platform.checkButton(platform.context, dialog, simulationEveryLine, chosen == simulationEveryLine);
    injector.charsPerCall = chosen == simulationEveryKey ? charsPerKey : charsPerLine;
}

void initDialog(DialogHandle dialog) {
    shell.keyboardSimulationDialog = dialog;
    platform.setDialogTitle(platform.context, dialog, messageText(keyboardSimulationTemplate.captionEntry));
    platform.setControlText(platform.context, dialog, simulationPath, injector.filePath);
    selectRefresh(dialog, simulationEveryLine);
    platform.enableMenuItem(platform.context, commandSettings, false);
}

// The chooser leaves the confirmed path in `injector.filePath`; on any other result the field
// keeps what the user typed.
void browse(DialogHandle dialog) {
    if (chooseFile(fileKindText) == 0)
        platform.setControlText(platform.context, dialog, simulationPath, injector.filePath);
}


// The path comes from the field, not from `injector.filePath`, so one edited by hand counts.
void simulateFile(DialogHandle dialog) {
    std::string path = platform.controlText(platform.context, dialog, simulationPath);
    injector.filePath = path;  // the chooser starts from it next time
    // A path cut to fit would name another file: a longer one types nothing.
    if (path.size() < std::size_t(pathCapacity))
        loadFileText(path);
    else
        injectorStop();
    injector.state = injectorPending;
}

void closeSimulation(DialogHandle dialog) {
    // The handle is cleared only if it is this dialog's; while it is not 0,
    // `openKeyboardSimulationDialog` does nothing.
    if (shell.keyboardSimulationDialog == dialog) shell.keyboardSimulationDialog = 0;
    injectorStop();
    platform.enableMenuItem(platform.context, commandSettings, true);
    platform.closeDialog(platform.context, dialog, 0);
}

void command(DialogHandle dialog, int control) {
    switch (control) {
        case simulationBrowse: browse(dialog); break;
        case simulationEveryKey:
        case simulationEveryLine: selectRefresh(dialog, control); break;
        case simulationWithClipboard: typeClipboard(); break;
        case simulationWithFile: simulateFile(dialog); break;
        case simulationQuit: closeSimulation(dialog); break;
        default: break;
    }
}

}  // namespace

void typeClipboard() {
    if (loadClipboardText(readSystemClipboard) == textUnreadable) showClipboardError();
    injector.state = injectorPending;
}

void openKeyboardSimulationDialog() {
    if (shell.keyboardSimulationDialog) return;
    const DialogTemplate* dialogTemplate = findDialogTemplate("zorbanexkeybsimulation");
    if (!dialogTemplate) return;
    DialogHandle opened = platform.openModelessDialog(platform.context, *dialogTemplate, keyboardSimulationProcedure);
    shell.keyboardSimulationDialog = opened;
    // Init may already have greyed the settings command when the opening fails. There would then
    // be no dialog whose closing could enable it again.
    if (!opened) platform.enableMenuItem(platform.context, commandSettings, true);
}

void keyboardSimulationProcedure(DialogHandle dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEventKind::init: initDialog(dialog); break;
        case DialogEventKind::command: command(dialog, event.control); break;
        case DialogEventKind::close: closeSimulation(dialog); break;
        default: break;
    }
}
