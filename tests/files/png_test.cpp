// The PNG screenshot: a valid file whose pixels are the frame buffer's,
// every row doubled, with the CRC of every chunk right.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/bmp.h"
#include "files/png.h"

namespace {

uint32_t big32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

}  // namespace

TEST(Png, HoldsTheFrameWithRowsDoubledInCheckedChunks) {
    std::vector<uint32_t> frame(screenWidth * screenHeight);
    for (int i = 0; i < int(frame.size()); ++i) frame[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    std::vector<uint8_t> file = pngBytes(frame.data());
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::memcmp(file.data(), "\x89PNG\r\n\x1A\n", 8), 0);

    std::vector<uint8_t> packed;
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        uint32_t length = big32(file, at);
        ASSERT_LE(at + 12 + length, file.size());
        std::string type(file.begin() + at + 4, file.begin() + at + 8);
        types.push_back(type);
        EXPECT_EQ(crc32(0, file.data() + at + 4, length + 4), big32(file, at + 8 + length)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(big32(file, at + 8), 560u);
            EXPECT_EQ(big32(file, at + 12), 432u);
            EXPECT_EQ(file[at + 16], 8) << "bits";
            EXPECT_EQ(file[at + 17], 2) << "RGB";
        }
        if (type == "IDAT") packed.insert(packed.end(), file.begin() + at + 8, file.begin() + at + 8 + length);
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    const std::size_t rowBytes = 1 + 560 * 3;
    std::vector<uint8_t> rows(rowBytes * 432);
    uLongf size = uLongf(rows.size());
    ASSERT_EQ(uncompress(rows.data(), &size, packed.data(), uLong(packed.size())), Z_OK);
    ASSERT_EQ(size, rows.size());
    for (int y : {0, 1, 2, 215, 430, 431})
        for (int x : {0, 1, 300, 559}) {
            const uint8_t* pixel = &rows[y * rowBytes + 1 + x * 3];
            uint32_t expected = frame[(y / 2) * 560 + x];
            EXPECT_EQ(rows[y * rowBytes], 0) << "no filter";
            EXPECT_EQ(uint32_t(pixel[0]) << 16 | uint32_t(pixel[1]) << 8 | pixel[2], expected) << x << "," << y;
        }
}
