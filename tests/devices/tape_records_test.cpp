// The records of a tape image, walked as the firmware's search walks them:
// what it takes for a record, what it passes over, and damaged records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/tape_records.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Tape images are glued together from byte vectors with this operator, then walked by tapeRecords.
// One test fixes the bytes that tapeRecordBytes produces; the next builds on them and compares
// each record found as a short text of name, offset, length and verdict. Offsets count from the
// start of the image to the "TZ" marker, not to the zeros before it.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(TapeRecords, RecordBytesAreTheFirmwaresLayout) {
    Bytes record = tapeRecordBytes("AB", tapeBlock, 0x3000, Bytes{0x10, 0xF0, 0x05});
    // Forty zeros, the marker, the name and its CR, then type, address and length, the last two
    // high byte first, and the data.
    Bytes expected = Bytes(40, 0) + text("TZAB\r") + Bytes{1, 0x30, 0x00, 0x00, 0x03, 0x10, 0xF0, 0x05};
    // The sum takes in type, address, length and data, but not the name: 313 here, kept as 57 in
    // one byte.
    expected.push_back(uint8_t(1 + 0x30 + 3 + 0x10 + 0xF0 + 0x05));
    EXPECT_EQ(record, expected);
}

TEST(TapeRecords, WalkedAsTheFirmwareSearches) {
    const Bytes program = tapeRecordBytes("PROG", tapeProgram, 0, text("TZX\r......"));  // "TZ" in the data
    const Bytes block = tapeRecordBytes("", tapeBlock, 0xFFFE, Bytes{1, 2});
    struct Case {
        const char* what;
        Bytes image;
        std::vector<std::string> expected;  // name@offset+length, sum
    };
    auto badSum = [](Bytes image) {
        // The last byte is the sum, so this flips a bit in the last data byte and leaves the sum
        // as it was.
        image[image.size() - 2] ^= 1;
        return image;
    };
    // PROG takes 63 bytes in all, so the block's marker after it is at 63 + 40 = 103.
    const Case cases[] = {
        {"two records, the data passed over", program + block, {"PROG@40+10 right", "@103+2 right"}},
        {"a name without its CR is data; the search goes on after six bytes",
         text("TZLONGNAME\r") + Bytes{0, 0, 0, 0, 0, 0, 0} + block, {"@58+2 right"}},
        {"\"TTZ\" is a marker after one T", text("TTZA\r") + Bytes{0, 0, 0, 0, 0, 0}, {"A@1+0 right"}},
        {"a wrong sum", badSum(block), {"@40+2 wrong"}},
        {"the tape ends inside the data", Bytes(program.begin(), program.end() - 3), {"PROG@40+10 cut"}},
        {"the tape ends inside the header", text("TZQ\r") + Bytes{0, 0}, {"Q@0+0 cut"}},
        {"no marker", Bytes(100, 0) + text("T"), {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        // The sum is looked at only for a complete record.
        for (const TapeRecord& r : tapeRecords(c.image))
            found.push_back(r.name + "@" + std::to_string(r.offset) + "+" + std::to_string(r.length) + " " +
                            (!r.complete ? "cut" : r.sumRight ? "right" : "wrong"));
        EXPECT_EQ(found, c.expected) << c.what;
    }
    TapeRecord header = tapeRecords(block).front();
    EXPECT_EQ(header.type, tapeBlock);
    EXPECT_EQ(header.address, 0xFFFE);
    // 40 zeros, 2 for the marker, no name, 1 for the CR and 5 for type, address and length.
    EXPECT_EQ(header.dataOffset, 48);
}

TEST(TapeRecords, NamesAsText) {
    EXPECT_EQ(tapeRecordNameText("GAME"), "GAME");
    // Codes 193 to 222 show as the character 96 below: 0xC7 is 199 and gives 103, a "g".
    EXPECT_EQ(tapeRecordNameText(std::string{char(0xC7), char(0xC1), 'M', char(0xDE)}), "gaM~");
    // A byte without a character of its own is written as \x and two hex digits.
    EXPECT_EQ(tapeRecordNameText(std::string{'A', char(0xA0), '\t'}), "A\\xA0\\x09");
}

}  // namespace
