// Screenshots as PNG pictures.
//
// `writePng(path, frame)` writes the 560 x 216 frame buffer (one word
// 0x00RRGGBB per pixel, top row first) as an 8-bit RGB PNG of 560 x 432
// pixels, every row doubled as in the BMP (files/bmp.h), compressed with
// zlib. An existing file is replaced as a whole; false when nothing could
// be written (the old file then stays).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool writePng(const std::string& path, const uint32_t* frame);

// The picture the name asks for: a PNG for a name ending in ".png" (in any
// case), a BMP for any other.
bool writePictureForName(const std::string& path, const uint32_t* frame);

// The whole file, for tests and for `writePng`; empty when compression fails.
std::vector<uint8_t> pngBytes(const uint32_t* frame);
