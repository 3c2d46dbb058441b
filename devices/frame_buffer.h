// The frame buffer: the picture of the Proteus III screen.
//
// 560 x 216 pixels, one 32-bit word 0x00RRGGBB per pixel, top row first,
// each row exactly 560 words and the next row right after it, so pixel
// (x, y) is `frameBuffer.pixels[y * frameWidth + x]`. The text display
// draws into it; presentation and screenshots read it in place (a QImage
// in Format_RGB32 can wrap `pixels.data()` without copying). It starts all
// zeros, as freshly allocated storage would; the display's reset step
// fills it with the background.
#pragma once

#include <array>
#include <cstdint>

constexpr int frameWidth = 560;
constexpr int frameHeight = 216;
constexpr int framePixels = frameWidth * frameHeight;

struct FrameBuffer {
    std::array<uint32_t, framePixels> pixels{};
};

extern FrameBuffer frameBuffer;

// The display's colours. Only entries 0 and 1 are ever set (by the reset
// step) or used; a cell dot holds the index of its entry.
constexpr uint32_t paletteBackground = 0x202020;
constexpr uint32_t paletteForeground = 0xFFFFFF;
constexpr int paletteSize = 16;

struct Palette {
    std::array<uint32_t, paletteSize> entry{};
};
