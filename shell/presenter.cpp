#include "shell/presenter.h"

#include "core/machine.h"
#include "devices/frame_buffer.h"
#include "platform/platform.h"
#include "shell/texts.h"

namespace {

constexpr int frameBufferMissing = 24;

}  // namespace

WindowSize windowSizeForZoom(const WindowMetrics& metrics, int zoomWidth, int zoomHeight) {
    return {(zoomWidth * frameWidth + 50) / 100 + 2 * metrics.frameWidth,
            metrics.topExtra + metrics.bottomExtra + (zoomHeight * frameHeight + 25) / 50};
}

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
    shell.presenter = false;
    platform.releaseScreen(platform.context);
}

void resizeToZoom() {
    WindowSize size = windowSizeForZoom(shell.metrics, machine.config.zoomWidth, machine.config.zoomHeight);
    platform.setWindowSize(platform.context, size.width, size.height);
}

void readZoomFromWindow() {
    WindowRect rect = platform.windowRect(platform.context);
    Zoom zoom = zoomForWindowSize(shell.metrics, rect.width, rect.height);
    machine.config.zoomWidth = zoom.width;
    machine.config.zoomHeight = zoom.height;
}

void setFullScreen(bool on) {
    if (on == shell.fullScreen) return;
    shell.fullScreen = on;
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
