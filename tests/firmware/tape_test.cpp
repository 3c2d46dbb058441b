// Tape records written and read by the firmware's routines, called in the
// booted machine with a real tape image behind the port.
#include <gtest/gtest.h>

#include <numeric>

#include "core/machine.h"
#include "devices/tape.h"
#include "firmware_machine.h"
#include "machine/keys.h"

namespace {

// save() places its data here and the tests read back to 0x5000, so bytes left over from saving
// can't pass for bytes read from the tape.
constexpr uint16_t source = 0x3000;

struct FirmwareTape : FirmwareMachine {
    std::string path;

    void SetUp() override {
        path = temp.file("tape.k7");
        boot(1, 1, path);
    }

    static uint16_t at(const char* name) { return symbol("basic14k", name); }

    // High byte first, the 6800's order for a word: 0x3456 is stored as 0x34, 0x56.
    static void setWord(const char* name, uint16_t value) { poke(at(name), {uint8_t(value >> 8), uint8_t(value)}); }

    // The 13 ends the name for the firmware, so an empty string still leaves one byte behind;
    // find("") relies on that to take the next record.
    static void setName(const std::string& name) {
        std::vector<uint8_t> bytes(name.begin(), name.end());
        bytes.push_back(13);
        poke(at("TAPENAME"), bytes);
    }

    // Writes at the tape's current position, so two calls put two records in a row, and a test has
    // to seek back to 0 before it searches. A failed ASSERT leaves only this helper; the test
    // itself runs on.
    static void save(const std::string& name, uint8_t type, uint16_t address, const std::vector<uint8_t>& data) {
        poke(source, data);
        setName(name);
        poke(at("TAPETYPE"), {type});
        setWord("TAPEADDR", address);
        setWord("TAPELEN", uint16_t(data.size()));
        setWord("TAPEPTR", source);
        ASSERT_TRUE(callRoutine(at("tape_save")).returned);
    }

    // Carry reports failure, with the reason in A. On success the type, address and length of the
    // record are in TAPETYPE, TAPEADDR and TAPELEN.
    static CallResult find(const std::string& name) {
        setName(name);
        return callRoutine(at("tape_find"));
    }

    // Needs a successful find() just before it: only the destination is set here, not the length
    // or the tape position.
    static CallResult readTo(uint16_t destination) {
        setWord("TAPEPTR", destination);
        return callRoutine(at("tape_read"));
    }

    static std::vector<uint8_t> ram(int address, size_t count) {
        return std::vector<uint8_t>(machine.bus.ram.begin() + address, machine.bus.ram.begin() + address + count);
    }
};

// Values wrap at 256: counting(300, 7) reaches 255 at index 248 and goes on with 0.
std::vector<uint8_t> counting(int count, int first = 0) {
    std::vector<uint8_t> data(count);
    std::iota(data.begin(), data.end(), uint8_t(first));
    return data;
}

TEST_F(FirmwareTape, RecordLayoutOnTheImage) {
    const std::vector<uint8_t> data = {1, 2, 3, 250};
    save("PROG", 1, 0x3456, data);
    ASSERT_TRUE(tapeWriteBack());
    std::vector<uint8_t> expected(40, 0);
    for (char c : std::string("TZPROG\r")) expected.push_back(uint8_t(c));
    std::vector<uint8_t> header = {1, 0x34, 0x56, 0x00, 0x04};
    expected.insert(expected.end(), header.begin(), header.end());
    expected.insert(expected.end(), data.begin(), data.end());
    // The sum covers header and data but not marker or name, and keeps only its low byte: 143 +
    // 256 = 399 is stored as 143.
    expected.push_back(uint8_t(std::accumulate(header.begin(), header.end(), 0) +
                               std::accumulate(data.begin(), data.end(), 0)));
    EXPECT_EQ(readBytes(path), expected);
}

TEST_F(FirmwareTape, FoundByNamePastAnotherRecordAndReadBack) {
    save("ONE", 0, 0, counting(40));
    // Data holding a marker and zeros: a record passed is skipped by its length.
    std::vector<uint8_t> second = counting(300, 7);
    second[10] = 'T';
    second[11] = 'Z';
    std::fill(second.begin() + 20, second.begin() + 80, 0);
    save("TWO", 1, 0x4567, second);
    tapeSeek(0);

    CallResult found = find("TWO");
    ASSERT_TRUE(found.returned);
    EXPECT_FALSE(found.carry());
    EXPECT_EQ(screen()[3], "SKIP ONE");
    EXPECT_EQ(screen()[4], "FOUND TWO");
    EXPECT_EQ(peek(at("TAPETYPE")), 1);
    EXPECT_EQ(peekWord(at("TAPEADDR")), 0x4567);
    EXPECT_EQ(peekWord(at("TAPELEN")), 300);
    CallResult read = readTo(0x5000);
    EXPECT_FALSE(read.carry());
    EXPECT_EQ(ram(0x5000, 300), second);

    // A name of no characters takes the next record.
    tapeSeek(0);
    EXPECT_FALSE(find("").carry());
    EXPECT_EQ(screen()[5], "FOUND ONE");
    EXPECT_FALSE(readTo(0x5000).carry());
    EXPECT_EQ(ram(0x5000, 40), counting(40));
}

TEST_F(FirmwareTape, ChecksumErrorIsDetected) {
    save("BAD", 1, 0x3000, counting(100));
    // The index passes 40 leader zeros, 2 marker bytes, "BAD" with its 13 and 5 header bytes to
    // reach data byte 50. That byte goes from 0x32 to 0x22, so the record is still found and only
    // the read fails.
    tape.data[40 + 2 + 4 + 5 + 50] ^= 0x10;  // a data byte
    tapeSeek(0);
    ASSERT_FALSE(find("BAD").carry());
    CallResult read = readTo(0x5000);
    EXPECT_TRUE(read.carry());
    EXPECT_EQ(read.A, 2);  // TAPE_BADSUM
}

TEST_F(FirmwareTape, MissingNameGivesUpAtTheEndOfTheTape) {
    save("ONE", 0, 0, counting(10));
    save("TWO", 0, 0, counting(10));
    tapeSeek(0);
    CallResult result = find("NONE");
    ASSERT_TRUE(result.returned);
    EXPECT_TRUE(result.carry());
    EXPECT_EQ(result.A, 1);  // TAPE_NOTFOUND
    EXPECT_EQ(screen()[3], "SKIP ONE");
    EXPECT_EQ(screen()[4], "SKIP TWO");
}

// Zeros before a record's leader of 40: up to 1000 in a row are a gap, one
// more is the end of the tape.
TEST_F(FirmwareTape, MoreThanAThousandZerosInARowEndTheSearch) {
    // With the leader, 960 + 40 = 1000 zeros are still a gap and 961 + 40 = 1001 are not. The
    // second record ends one byte later than the first, so it overwrites it completely.
    for (int gap : {960, 961}) {
        SCOPED_TRACE(gap);
        tapeSeek(0);
        for (int i = 0; i < gap; ++i) tapeWriteByte(0);
        save("LATE", 0, 0, counting(5));
        tapeSeek(0);
        CallResult result = find("LATE");
        EXPECT_EQ(result.carry(), gap == 961);
    }
}

TEST_F(FirmwareTape, EscapeStopsTheSearch) {
    latchKey(27);
    CallResult result = find("ANY");
    EXPECT_TRUE(result.carry());
    EXPECT_EQ(result.A, 3);  // TAPE_BREAK
    // The search takes the Escape it stops for, so the key is not seen a second time afterwards.
    EXPECT_EQ(machine.bus.io[7] & 0x80, 0);
}

}  // namespace
