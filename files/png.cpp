/*
 * Turns the frame buffer into a PNG held in memory, then hands it to the atomic writer. The pixels
 * become filtered rows, the rows one zlib stream, and the stream the single IDAT chunk between
 * IHDR and IEND. The size in the header and the number of rows both come from the same constants
 * and must agree.
 */
#include "files/png.h"

#include <zlib.h>

#include <cstring>

#include "files/atomic_file.h"
#include "files/bmp.h"
#include "files/paths.h"

namespace {

void putBig32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// A chunk: length, type, data, then the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    putBig32(out, uint32_t(data.size()));
    // The CRC starts here, at the type, because it must not cover the length written before it.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + typeAt, uInt(out.size() - typeAt));
    putBig32(out, uint32_t(crc));
}

// Each picture row: filter byte 0, then red, green, blue per pixel.
std::vector<uint8_t> rawRows(const uint32_t* frame) {
    std::vector<uint8_t> rows;
    rows.reserve(std::size_t(bmpHeight) * (1 + screenWidth * 3));
    for (int y = 0; y < bmpHeight; ++y) {
        rows.push_back(0);
        // Halving y doubles the rows: 0 and 1 both read source row 0, and 431 reads row 215.
        const uint32_t* row = frame + (y / 2) * screenWidth;
        for (int x = 0; x < screenWidth; ++x) {
            rows.push_back(uint8_t(row[x] >> 16));
            rows.push_back(uint8_t(row[x] >> 8));
            rows.push_back(uint8_t(row[x]));
        }
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> pngBytes(const uint32_t* frame) {
    std::vector<uint8_t> rows = rawRows(frame);
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
    // The buffer was sized for the worst case; compress2 has since set packedSize to the bytes
    // really used.
    packed.resize(packedSize);

    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> file(signature, signature + 8);
    std::vector<uint8_t> header;
    putBig32(header, screenWidth);
    putBig32(header, bmpHeight);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});
    return file;
}

bool writePictureForName(const std::string& path, const uint32_t* frame) {
    // Just the last extension decides, so "shot.png.bak" becomes a BMP.
    return lowerCaseExtension(path) == ".png" ? writePng(path, frame) : writeBmp(path, frame);
}

bool writePng(const std::string& path, const uint32_t* frame) {
    std::vector<uint8_t> bytes = pngBytes(frame);
    // Failed compression gives no bytes; stopping here keeps an existing picture from being
    // replaced by an empty file.
    return !bytes.empty() && writeFileAtomically(path, bytes);
}
