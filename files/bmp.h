// Screenshots as BMP pictures.
//
// `writeBmp(path, frame)` writes the 560 x 216 frame buffer (one word
// 0x00RRGGBB per pixel, top row first) as a 32-bit BMP of 560 x 432
// pixels, every row doubled so that the picture has the proportions of the
// machine's screen: the 54 bytes of headers, then the rows from the bottom
// up, 967734 bytes in all. An existing file is replaced as a whole; the
// result is false when nothing could be written (the old file then stays).
//
// `findFreeScreenshotName(baseFolder, ".bmp")` gives the first of
// baseFolder + "zorbanex01.bmp" .. "zorbanex99.bmp" that does not exist yet,
// or nothing when all 99 are taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr int screenWidth = 560;
constexpr int screenHeight = 216;
constexpr int bmpHeight = 2 * screenHeight;
constexpr int bmpHeaderSize = 54;
constexpr int bmpFileSize = bmpHeaderSize + screenWidth * bmpHeight * 4;  // 967734

bool writeBmp(const std::string& path, const uint32_t* frame);

std::optional<std::string> findFreeScreenshotName(const std::string& baseFolder, const std::string& extension);
