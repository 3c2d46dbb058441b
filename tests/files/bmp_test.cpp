// Screenshots: the exact BMP bytes, doubled rows bottom-up, numbered names.
#include "files/bmp.h"
#include "reliability/child_process.h"
#include "temp_folder.h"

namespace {

// Lowest byte first: 36 C4 0E 00 in hex gives 0x000EC436, which is 967734. Each byte is widened to
// unsigned before shifting, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t le32(const Bytes& b, int offset) {
    return uint32_t(b[offset]) | uint32_t(b[offset + 1]) << 8 | uint32_t(b[offset + 2]) << 16 |
           uint32_t(b[offset + 3]) << 24;
}

// Red is the row, green and blue the column: every pixel tells where it came from.
std::vector<uint32_t> markedFrame() {
    // Row 2, column 5 holds 0x00020005. Columns above 255 spill into green, so no two pixels are
    // equal and a swapped or shifted one shows.
    std::vector<uint32_t> frame(screenWidth * screenHeight);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) frame[y * screenWidth + x] = uint32_t(y) << 16 | uint32_t(x);
    return frame;
}

TEST(Bmp, HeaderIsExact) {
    TempFolder temp;
    std::vector<uint32_t> frame = markedFrame();
    ASSERT_TRUE(writeBmp(temp.file("shot.bmp"), frame.data()));
    Bytes file = readBytes(temp.file("shot.bmp"));
    // 54 header bytes plus 560 * 432 pixels of 4 bytes. An ASSERT, because the checks below index
    // the bytes without testing the size.
    ASSERT_EQ(file.size(), 967734u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    struct Field {
        int offset;
        int size;
        uint32_t value;
    };
    // Pixels start at 54, after a 14-byte file header and a 40-byte info header. A positive height
    // means the bottom row is stored first, and 32 bits a pixel leave no row padding.
    const Field fields[] = {
        {2, 4, 967734}, {6, 2, 0},  {8, 2, 0},  {10, 4, 54}, {14, 4, 40}, {18, 4, 560}, {22, 4, 432},
        {26, 2, 1},     {28, 2, 32}, {30, 4, 0}, {34, 4, 0},  {38, 4, 0},  {42, 4, 0},   {46, 4, 0},
        {50, 4, 0},
    };
    for (const Field& f : fields) {
        uint32_t value = f.size == 4 ? le32(file, f.offset) : uint32_t(file[f.offset] | file[f.offset + 1] << 8);
        EXPECT_EQ(value, f.value) << "offset " << f.offset;
    }
}

TEST(Bmp, RowsAreDoubledFromTheBottomInBlueGreenRedOrder) {
    TempFolder temp;
    std::vector<uint32_t> frame = markedFrame();
    // Three different colour bytes, so any change in their order is visible.
    frame[0] = 0x00123456;  // top left: the last picture rows
    ASSERT_TRUE(writeBmp(temp.file("shot.bmp"), frame.data()));
    Bytes file = readBytes(temp.file("shot.bmp"));
    ASSERT_EQ(file.size(), 967734u);

    // Mismatches are counted so that a wrong layout reports one failure, not up to 241920.
    int wrong = 0;
    for (int row = 0; row < bmpHeight; ++row)
        for (int x = 0; x < screenWidth; ++x) {
            // File rows 0 and 1 both come from the lowest screen row, and rows 430 and 431 from
            // screen row 0, as 431 / 2 = 215.
            uint32_t want = frame[(screenHeight - 1 - row / 2) * screenWidth + x];
            if (le32(file, 54 + (row * screenWidth + x) * 4) != want) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    // The last stored row starts at 54 + 431 * 2240 = 965494. Its bytes are compared raw, without
    // le32.
    const int topLeft = 54 + (bmpHeight - 1) * screenWidth * 4;
    EXPECT_EQ(Bytes(file.begin() + topLeft, file.begin() + topLeft + 4), (Bytes{0x56, 0x34, 0x12, 0x00}));
}

TEST(Bmp, ReplacesAnOldFileAndFailsCleanly) {
    TempFolder temp;
    std::vector<uint32_t> frame = markedFrame();
    // Longer than the picture, so an old tail left in place would show in the size.
    writeBytes(temp.file("shot.bmp"), Bytes(2000000, 0xAA));
    EXPECT_TRUE(writeBmp(temp.file("shot.bmp"), frame.data()));
    EXPECT_EQ(std::filesystem::file_size(temp.file("shot.bmp")), 967734u);

    EXPECT_FALSE(writeBmp(temp.file("missing/shot.bmp"), frame.data()));
    // Null pixels must be refused before other.bmp appears; the listing below would show it.
    EXPECT_FALSE(writeBmp(temp.file("other.bmp"), nullptr));
    EXPECT_EQ(folderEntries(temp.path), std::vector<std::string>{"shot.bmp"});
}

TEST(Bmp, FirstFreeNumberedName) {
    TempFolder temp;
    std::string base = temp.folder();
    EXPECT_EQ(findFreeScreenshotName(base, ".bmp"), base + "zorbanex01.bmp");

    // With 01 and 03 taken the answer is the gap at 02, not one past the highest number.
    writeBytes(base + "zorbanex01.bmp", {});
    writeBytes(base + "zorbanex03.bmp", {});
    EXPECT_EQ(findFreeScreenshotName(base, ".bmp"), base + "zorbanex02.bmp");
    // Names are taken per extension, so the .bmp files do not block 01 for .png.
    EXPECT_EQ(findFreeScreenshotName(base, ".png"), base + "zorbanex01.png");

    // Whatever already holds a name is never chosen, even what cannot be read.
    std::filesystem::create_directory(base + "zorbanex02.bmp");
    EXPECT_EQ(findFreeScreenshotName(base, ".bmp"), base + "zorbanex04.bmp");
    writeBytes(base + "zorbanex04.bmp", {1});
    checkAsOrdinaryUser(temp.path, [&] {
        // With no permissions the file cannot be opened by an ordinary user, so a search that
        // tests names by opening them would wrongly offer 04.
        std::filesystem::permissions(base + "zorbanex04.bmp", std::filesystem::perms::none);
        EXPECT_EQ(findFreeScreenshotName(base, ".bmp"), base + "zorbanex05.bmp");
    });

    for (int n = 1; n <= 99; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "zorbanex%02i.bmp", n);
        // Names already present are skipped, as zorbanex02.bmp is a folder and cannot be written
        // as a file.
        if (!std::filesystem::exists(base + name)) writeBytes(base + name, {});
    }
    EXPECT_EQ(findFreeScreenshotName(base, ".bmp"), std::nullopt);
}

}  // namespace
