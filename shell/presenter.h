// Presentation: the frame buffer on the screen, the window's size from
// the zoom, and full screen.
//
// The frame buffer (devices/frame_buffer.h) is shown in place: the
// platform wraps its pixels and draws them stretched, without smoothing,
// into the client area between menu and status bar, or over the whole
// screen. `present` only asks for a repaint, so input waiting in the queue
// is served before the picture.
//
// Zoom is in percent: 100 % of the width is 560 screen pixels, 100 % of
// the height 432 (each frame-buffer row shown twice as tall). The integer
// formulas round to the nearest pixel and back to the nearest percent.
#pragma once

#include "shell/main_window.h"

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Zoom {
    int width = 0;
    int height = 0;
};

// The main window's outer size for a zoom.
WindowSize windowSizeForZoom(const WindowMetrics& metrics, int zoomWidth, int zoomHeight);

// The zoom that a window of this outer size shows.
Zoom zoomForWindowSize(const WindowMetrics& metrics, int width, int height);

// Start-up: the screen picture over the frame buffer. On failure the
// fatal box is shown (and the window closes); false then.
bool createPresenter();

void present();

void releasePresenter();

// The window to the size of `machine.config`'s zoom.
void resizeToZoom();

// `machine.config`'s zoom from the window's current size.
void readZoomFromWindow();

// Full screen hides the menu and the status bar; leaving it brings both
// back and returns the window to its size before. Full screen keeps the
// machine's proportions at a whole scale; the window stretches the picture
// unless the keep-aspect setting is on.
void setFullScreen(bool on);

// Where the picture goes in an area of `width` x `height` pixels.
WindowRect pictureRect(int width, int height, ScreenFit fit);

// The fit of the current mode and setting, to the platform.
void applyScreenFit();
