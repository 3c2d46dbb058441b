/*
 * Builds the screen's text and hands it to the clipboard, with an error box if that fails.
 */
#include "shell/clipboard_commands.h"

#include "devices/screen_text.h"
#include "platform/platform.h"
#include "shell/texts.h"

std::string screenTextForClipboard() {
    std::string text;
    for (std::string line : screenTextUtf8()) {
        // On an all-blank line the search gives npos, and npos + 1 is 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

void copyScreenText() {
    if (!platform.writeClipboard(platform.context, screenTextForClipboard())) showClipboardError();
}
