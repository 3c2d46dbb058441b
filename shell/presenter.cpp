/*
 * Turns the zoom in shellSettings into an outer window size and back, and works out where the
 * picture sits in the area it is given. The size formulas and pictureRect only calculate; the
 * other functions carry results and shell state to the platform. createPresenter has to succeed
 * before present or releasePresenter does anything, since both test shell.presenter. A change of
 * full screen or of the keep-aspect setting reaches the screen through applyScreenFit.
 */
#include "shell/presenter.h"

#include <algorithm>

#include "core/machine.h"
#include "devices/frame_buffer.h"
#include "platform/platform.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/window_state.h"

namespace {

constexpr int frameBufferMissing = 24;
constexpr int pictureWidth = frameWidth;        // 560
constexpr int pictureHeight = 2 * frameHeight;  // 432: each row shown twice as tall

}  // namespace

// The +50 and +25 round to the nearest pixel; dividing by 50 instead of 100 is what doubles the
// rows. A zoom of 150 gives (84000 + 50) / 100 = 840 across and (32400 + 25) / 50 = 648 down,
// before the frame, menu and status bar are added.
WindowSize windowSizeForZoom(const WindowMetrics& metrics, int zoomWidth, int zoomHeight) {
    return {(zoomWidth * frameWidth + 50) / 100 + 2 * metrics.frameWidth,
            metrics.topExtra + metrics.bottomExtra + (zoomHeight * frameHeight + 25) / 50};
}

// Half of each divisor is added to round: 840 pixels inside the frame give (84000 + 280) / 560 =
// 150 again. The literals are pictureWidth, pictureHeight and their halves, and must change with
// them.
Zoom zoomForWindowSize(const WindowMetrics& metrics, int width, int height) {
    return {((width - 2 * metrics.frameWidth) * 100 + 280) / 560,
            ((height - metrics.topExtra - metrics.bottomExtra) * 100 + 216) / 432};
}

bool createPresenter() {
    if (!platform.createScreen(platform.context, frameBuffer.pixels.data(), frameWidth, frameHeight)) {
        showFatalError(frameBufferMissing);
        return false;
    }
    shell.presenter = true;
    return true;
}

void present() {
    if (shell.presenter) platform.repaintScreen(platform.context);
}

void releasePresenter() {
    if (!shell.presenter) return;
    // Cleared before the release, so a present during it, or a second call, does nothing.
    shell.presenter = false;
    platform.releaseScreen(platform.context);
}

void resizeToZoom() {
    WindowSize size = windowSizeForZoom(shell.metrics, shellSettings.zoomWidth, shellSettings.zoomHeight);
    platform.setWindowSize(platform.context, size.width, size.height);
}

void readZoomFromWindow() {
    WindowRect rect = platform.windowRect(platform.context);
    Zoom zoom = zoomForWindowSize(shell.metrics, rect.width, rect.height);
    shellSettings.zoomWidth = zoom.width;
    shellSettings.zoomHeight = zoom.height;
}

WindowRect pictureRect(int width, int height, ScreenFit fit) {
    if (fit == ScreenFit::stretch || width <= 0 || height <= 0) return {0, 0, std::max(width, 0), std::max(height, 0)};
    // In 1920 x 1080 the whole scale is min(3, 2) = 2, so 1120 x 864 at (400, 108); keepAspect
    // fills the height instead, with 1400 x 1080 at (260, 0).
    int scale = std::min(width / pictureWidth, height / pictureHeight);
    int shownWidth = scale * pictureWidth;
    int shownHeight = scale * pictureHeight;
    // Scale 0 means the area is smaller than one unscaled picture; a whole scale would show
    // nothing, so the picture is shrunk to fit.
    if (fit == ScreenFit::keepAspect || scale == 0) {
        // The largest picture of the machine's proportions, to the nearest pixel.
        bool widthBound = width * pictureHeight <= height * pictureWidth;
        shownWidth = widthBound ? width : (height * pictureWidth + pictureHeight / 2) / pictureHeight;
        shownHeight = widthBound ? (width * pictureHeight + pictureWidth / 2) / pictureWidth : height;
    }
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

void applyScreenFit() {
    ScreenFit fit = shell.fullScreen ? ScreenFit::integerScale
                    : windowSettings.keepAspect ? ScreenFit::keepAspect
                                                : ScreenFit::stretch;
    platform.setScreenFit(platform.context, fit);
}

void setFullScreen(bool on) {
    if (on == shell.fullScreen) return;
    // Set before applyScreenFit, which reads it to choose the fit.
    shell.fullScreen = on;
    applyScreenFit();
    if (on) {
        platform.restoreWindow(platform.context);
        platform.showStatusBar(platform.context, false);
        platform.showMenu(platform.context, false);
        platform.setWindowMode(platform.context, WindowMode::fullScreen);
    } else {
        platform.showMenu(platform.context, true);
        platform.showStatusBar(platform.context, true);
        platform.setWindowMode(platform.context, WindowMode::normal);
    }
}
