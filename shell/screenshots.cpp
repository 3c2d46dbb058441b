/*
 * Writes the frame buffer to a picture file and reports the outcome in a message box. Both
 * commands go through captionAfterWriting, which does the writing and returns the caption that
 * tells how it went.
 */
#include "shell/screenshots.h"

#include <optional>
#include <string>

#include "assets/messages.h"
#include "devices/frame_buffer.h"
#include "files/bmp.h"
#include "files/paths.h"
#include "files/png.h"
#include "shell/file_chooser.h"
#include "shell/main_window.h"
#include "shell/texts.h"

namespace {

constexpr int savedCaption = 132;
constexpr int allNumbersTaken = 133;
constexpr int errorCaption = 134;

void showBox(const std::string& text, int caption) {
    BoxRequest box{text, messageText(caption), BoxButtons::ok, BoxIcon::none, false};
    platform.messageBox(platform.context, box);
}

// The box names the file; its caption says whether it was written.
int captionAfterWriting(const std::string& path) {
    return writePictureForName(path, frameBuffer.pixels.data()) ? savedCaption : errorCaption;
}

}  // namespace

void quickScreenshot() {
    // The earlier pause state is kept, so a machine the user had already paused stays paused
    // afterwards.
    bool wasPaused = isPaused();
    setPause(true);
    std::optional<std::string> name = findFreeScreenshotName(shell.baseFolder, ".bmp");
    std::string text = name ? *name : messageText(allNumbersTaken);
    // The file is written here, while the caption is being chosen, so full screen skips the box
    // but not the picture.
    int caption = name ? captionAfterWriting(*name) : errorCaption;
    if (!shell.fullScreen) showBox(text, caption);
    setPause(wasPaused);
}

void saveScreenshotAs() {
    if (chooseFile(fileKindBitmap) != 0) return;
    std::string path = pathBuffer;
    showBox(path, captionAfterWriting(path));
}
