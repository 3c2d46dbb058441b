/*
 * Builds a complete picture in memory and hands it to writeFileAtomically in one piece, and
 * separately looks for an unused numbered name. The two functions do not call each other; a caller
 * can pass the name found to writeBmp.
 */
#include "files/bmp.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/atomic_file.h"

namespace {

void put16(uint8_t* at, uint32_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

// Low byte first, as BMP requires on any host: pixel 0x00112233 is stored as 33 22 11 00, which is
// blue, green, red and an unused byte.
void put32(uint8_t* at, uint32_t value) {
    put16(at, value);
    put16(at + 2, value >> 16);
}

}  // namespace

bool writeBmp(const std::string& path, const uint32_t* frame) {
    if (!frame) return false;
    std::vector<uint8_t> file(bmpFileSize, 0);
    uint8_t* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, bmpFileSize);
    put32(h + 10, bmpHeaderSize);
    put32(h + 14, 40);
    put32(h + 18, screenWidth);
    put32(h + 22, bmpHeight);  // positive: bottom row first
    put16(h + 26, 1);
    put16(h + 28, 32);
    // Compression, image size, resolutions and colour counts stay 0.
    uint8_t* out = h + bmpHeaderSize;
    // Frame row 215 is written first, twice. A row takes 560 * 4 = 2240 bytes, already a multiple
    // of 4, so no padding is needed.
    for (int row = screenHeight - 1; row >= 0; --row) {
        for (int copy = 0; copy < 2; ++copy) {
            const uint32_t* pixel = frame + row * screenWidth;
            for (int x = 0; x < screenWidth; ++x, out += 4) put32(out, pixel[x]);
        }
    }
    return writeFileAtomically(path, file);
}

std::optional<std::string> findFreeScreenshotName(const std::string& baseFolder, const std::string& extension) {
    for (int number = 1; number <= 99; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "zorbanex%02i", number);
        std::string path = baseFolder + name + extension;
        // Anything already there is taken, even a file that cannot be read:
        // a screenshot must never replace it.
        std::error_code error;
        // Links are not followed, so a dangling link counts as taken. An error other than "not
        // found" gives another type, and the number is skipped.
        std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
        if (status.type() == std::filesystem::file_type::not_found) return path;
    }
    return std::nullopt;
}
