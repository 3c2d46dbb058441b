/*
 * Shows one of two help texts in a modeless dialog's list. The chosen kind travels through
 * `shell.helpKind`: `openHelp` stores it, and the init event reads it back, since the dialog
 * procedure receives only a handle and an event. At init the text is split by `helpLines` and
 * added line by line to the emptied list.
 */
#include "shell/help_window.h"

#include <algorithm>

#include "assets/help_template.h"
#include "assets/help_texts.h"
#include "assets/messages.h"
#include "core/machine.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

// The indent counts towards this limit, so 1019 bytes of a line's own text remain.
constexpr std::size_t lineCapacity = 1023;
constexpr const char* indent = "    ";
constexpr std::size_t ruleLength = 120;

struct HelpFont {
    FontKind kind;
    int height;
    int width;  // 0: the face's own proportions
};

// The table's columns need a face whose characters all have one width.
constexpr HelpFont emulatorFont{FontKind::proportional, 18, 0};
constexpr HelpFont keyboardFont{FontKind::fixed, 14, 8};

// At most `limit` bytes of UTF-8, never half a character.
std::string cutToFit(const std::string& line, std::size_t limit) {
    if (line.size() <= limit) return line;
    // `end` is the first byte to drop. If it is a continuation byte (10xxxxxx), its character
    // began earlier, so the cut moves back to the lead byte: with "é" in bytes 1022 and 1023,
    // `end` goes from 1023 to 1022 and the whole character is dropped.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return line.substr(0, end);
}

void opened(DialogHandle dialog) {
    shell.helpWindow = dialog;
    platform.setDialogTitle(platform.context, dialog, messageText(helpTemplate.captionEntry));
    bool keyboard = shell.helpKind == HelpKind::keyboard;
    std::string text = keyboard ? keyboardHelpText(shellSettings.language) : emulatorHelpText(shellSettings.language);
    const HelpFont& font = keyboard ? keyboardFont : emulatorFont;
    platform.setControlFont(platform.context, dialog, helpList, font.kind, font.height, font.width);
    platform.listClear(platform.context, dialog, helpList);
    for (const std::string& line : helpLines(text)) platform.listAdd(platform.context, dialog, helpList, line);
}

void closeHelp(DialogHandle dialog) {
    if (shell.helpWindow == dialog) shell.helpWindow = 0;
    platform.closeDialog(platform.context, dialog, 0);
}

}  // namespace

std::vector<std::string> helpLines(const std::string& text) {
    std::vector<std::string> lines;
    // A NUL byte ends the text even when the string goes on after it.
    std::size_t end = text.find('\0');
    if (end == std::string::npos) end = text.size();
    for (std::size_t start = 0; start < end;) {
        // With no line feed left, `find` gives npos and `min` makes the end of the text the stop.
        // "a\n\nb" gives three lines, the middle one only the indent; "a\n" gives one, because
        // `start` is then 2, equal to `end`.
        std::size_t stop = std::min(text.find('\n', start), end);
        std::string line = text.substr(start, stop - start);
        if (!line.empty() && line[0] == '\\')
            lines.push_back(indent + std::string(ruleLength, '-'));
        else
            lines.push_back(cutToFit(indent + line, lineCapacity));
        start = stop + 1;
    }
    return lines;
}

void openHelp(HelpKind kind) {
    shell.helpKind = kind;
    if (shell.helpWindow) return;
    if (const DialogTemplate* dialogTemplate = findDialogTemplate("zorbanexhelp"))
        shell.helpWindow = platform.openModelessDialog(platform.context, *dialogTemplate, helpProcedure);
}

void helpProcedure(DialogHandle dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEventKind::init: opened(dialog); break;
        case DialogEventKind::command:
            if (event.control == 1 || event.control == 2) closeHelp(dialog);
            break;
        case DialogEventKind::close: closeHelp(dialog); break;
        default: break;
    }
}
