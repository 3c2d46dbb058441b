// States of the whole machine: every record through a file and back, and
// the files that are refused, which leave the running machine as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "devices/printer.h"
#include "devices/tape.h"
#include "files/temp_folder.h"
#include "machine/clock.h"
#include "machine/io_page.h"
#include "machine/keys.h"
#include "machine/snapshot.h"
#include "machine/start.h"
#include "system_fixture.h"

namespace {

// Saves the state of a running machine, disturbs the machine, loads the state and compares. The
// main yardstick is snapshotBytes: equal bytes before and after mean every saved record came back,
// or that a refused file changed none of them. Each test starts from a machine with patterned ROMs
// and a 3000-byte tape in a temporary folder; makeDistinctive then moves its records away from
// their start values. The notify callback appends its numbers to this list, which outlives a test
// and is therefore cleared in SetUp and before steps whose notices are checked alone.
std::vector<int> notices;

struct SnapshotTest : SystemTest {
    // Has to stay the first member: the two paths below are built from it, and members are
    // initialised in the order of declaration.
    TempFolder temp;
    std::string tapePath = temp.file("t.k7");
    std::string statePath = temp.file("s.zst");

    void SetUp() override {
        notices.clear();
        HostCallbacks callbacks;
        callbacks.notify = [](int number) { notices.push_back(number); };
        // Freed when SetUp returns, so startMachine must have taken the images by then;
        // options.roms points to nothing afterwards.
        auto roms = std::make_unique<RomImages>();
        for (size_t i = 0; i < roms->basic14k.size(); ++i) roms->basic14k[i] = uint8_t(i * 7);
        roms->monitor[5] = 0x55;
        writeBytes(tapePath, Bytes(3000, 0xA5));
        MachineOptions options;
        options.roms = roms.get();
        options.baseFolder = temp.folder();
        options.tapeFolder = temp.folder();
        options.tapeFileName = "t.k7";
        startMachine(options, callbacks);
    }

    // A machine unlike the one a cold start leaves, in every record.
    static void makeDistinctive() {
        // Option 0 gives 16K of RAM. The offsets in the refusal test add 0x4000 for it, so another
        // option here would move them.
        machine.config.ramOption = 0;
        machine.config.basicOption = 0;
        machine.config.speedKHz = 2345;
        machine.config.tapeWriteProtect = false;
        configureMemory();
        // The shift binds before the exclusive or, so $1234 holds $34 ^ $12 = $26. Mixing in the
        // page number makes pages differ, which shows up RAM restored at the wrong place.
        for (int a = 0; a < 0x4000; ++a) machine.bus.ram[a] = uint8_t(a ^ a >> 8);
        // Stored straight into the registers, past busWrite, so that no device acts on the values.
        for (int i = 0; i < ioPageSize; ++i) machine.bus.io[i] = uint8_t(0x30 + i);
        // Filled by position: PC is the fifth value, EA the last. Reordering the members of the
        // record would silently change what each number means.
        machine.cpu = {0x12, 0x34, 0x5678, 0x3FF0, 0xC123, 0xD5, 0x8009};
        // The total of 987654321012 cycles needs more than 32 bits, so a count cut short on its
        // way through the file would be noticed.
        machine.clock = {123456, blinkPeriodCycles, 3199, 15, 987654321012, 0xC456, 0x02};
        textDisplay.position = 1000;
        textDisplay.blinkPhase = 1;
        textDisplay.savedCell.dots[2][3] = 1;
        const uint32_t foreground = textDisplay.palette.entry[1], background = textDisplay.palette.entry[0];
        for (int i = 0; i < framePixels; ++i) frameBuffer.pixels[i] = i % 7 == 0 ? foreground : background;
        tapeSeek(2049);
        // Keys typed ahead, the queue wrapping round its end.
        keyQueue.head = keyQueueCapacity - 2;
        // Two keys fit before the end of the array, so R and U take the last two slots and N and
        // 13 the first two.
        for (uint8_t code : {uint8_t('R'), uint8_t('U'), uint8_t('N'), uint8_t(13)}) queueKeyCode(code, code == 'N');
        keyQueue.frontLatched = true;
        keyQueue.codeRead = 'R';
    }

    // The steps of a load without a file. The state is applied only once parsing and checking have
    // both succeeded, which is what leaves the machine untouched by a refusal.
    static SnapshotStatus loadBytes(const Bytes& bytes) {
        MachineSnapshot snapshot;
        SnapshotStatus status = parseSnapshot(bytes, snapshot);
        if (status == snapshotDone) status = checkSnapshot(snapshot);
        if (status == snapshotDone) applySnapshot(snapshot);
        return status;
    }
};

// The check sum made right again after a change.
Bytes resummed(Bytes bytes) {
    // The sum covers everything but its own last four bytes and is stored lowest byte first:
    // 0xCBF43926 becomes 26 39 F4 CB.
    uint32_t sum = crc32Of(std::span(bytes).first(bytes.size() - 4));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = uint8_t(sum >> 8 * i);
    return bytes;
}

TEST(SnapshotCrc, StandardCheckValue) {
    const std::string text = "123456789";
    // The published check value of the common CRC-32, so the sums can be compared with those of
    // other tools.
    EXPECT_EQ(crc32Of({reinterpret_cast<const uint8_t*>(text.data()), text.size()}), 0xCBF43926u);
}

TEST_F(SnapshotTest, EveryRecordBackFromItsFile) {
    makeDistinctive();
    const Bytes saved = snapshotBytes();
    const FrameBuffer screen = frameBuffer;
    ASSERT_EQ(saveSnapshotFile(statePath), snapshotDone);
    EXPECT_EQ(readBytes(statePath), saved);

    // Something else entirely: another configuration, a cold start, no tape.
    machine.config = MachineConfig{};
    coldStart();
    tapeUnload();
    machine.cpu.PC = 0;
    // Guards the test itself: if the machine had not changed, a load that did nothing would pass.
    ASSERT_NE(snapshotBytes(), saved);

    ASSERT_EQ(loadSnapshotFile(statePath), snapshotDone);
    EXPECT_EQ(snapshotBytes(), saved);
    // These two belong to the memory map rather than the configuration, so they show that loading
    // also maps the memory again.
    EXPECT_EQ(machine.bus.ramLimit, 0x4000);
    EXPECT_EQ(machine.bus.mappedBasicOption, 0);
    EXPECT_EQ(machine.config.speedKHz, 2345);
    EXPECT_FALSE(machine.config.tapeWriteProtect);
    EXPECT_EQ(machine.cpu.PC, 0xC123);
    EXPECT_EQ(machine.cpu.EA, 0x8009);
    EXPECT_EQ(machine.clock.totalCycles, 987654321012);
    EXPECT_EQ(machine.clock.undefinedOpcodeAddress, 0xC456);
    EXPECT_EQ(machine.bus.ram[0x1234], uint8_t(0x1234 ^ 0x12));
    EXPECT_EQ(machine.bus.io[0x1F], 0x4F);
    EXPECT_EQ(textDisplay.position, 1000);
    EXPECT_EQ(textDisplay.savedCell.dots[2][3], 1);
    EXPECT_TRUE(frameBuffer.pixels == screen.pixels);
    EXPECT_TRUE(tape.loaded);
    EXPECT_EQ(tape.folder + tape.fileName, tapePath);
    EXPECT_EQ(tape.position, 2049);
    EXPECT_EQ(printer.folder, temp.folder());
    ASSERT_EQ(queuedKeyCount(), 4);
    EXPECT_EQ(queuedKeyCode(0), 'R');
    EXPECT_EQ(queuedKeyCode(3), 13);
    // Looks at the slot, not the place in the queue. N was in slot 0 when saved and is in slot 2
    // now, because loading lays the keys out from slot 0.
    EXPECT_TRUE(keyQueue.keys[2].autoRepeat) << "N, third from the front";
    EXPECT_TRUE(keyQueue.frontLatched);
    EXPECT_EQ(keyQueue.codeRead, 'R');
    EXPECT_TRUE(notices.empty());
}

// A recording in the machine is written to its tape before the state is
// taken, so that the state and the tape agree.
TEST_F(SnapshotTest, SavingWritesTheRecordingToItsTape) {
    machine.config.tapeWriteProtect = false;
    // The end of the 3000-byte tape, so the byte written makes it longer: 3001 in the file, and
    // the same length and position after loading.
    tapeSeek(3000);
    tapeWriteByte(0x42);
    ASSERT_EQ(saveSnapshotFile(statePath), snapshotDone);
    EXPECT_FALSE(tape.modified);
    EXPECT_EQ(readBytes(tapePath).size(), 3001u);
    ASSERT_EQ(loadSnapshotFile(statePath), snapshotDone);
    EXPECT_EQ(tape.length, 3001);
    EXPECT_EQ(tape.position, 3001);
    EXPECT_TRUE(notices.empty());
}

TEST_F(SnapshotTest, RefusedFilesLeaveTheMachineAsItWas) {
    makeDistinctive();
    const Bytes good = snapshotBytes();
    // The running machine now differs from the good state in PC and one byte of RAM, so even a
    // partly applied file would show.
    machine.cpu.PC = 0xC000;
    machine.bus.ram[0x100] ^= 0xFF;
    const Bytes running = snapshotBytes();
    // Both helpers take the bytes by value and return the changed copy, so calls can be nested and
    // the good state serves every case.
    auto at = [](Bytes bytes, size_t offset, uint8_t value) {
        bytes[offset] = value;
        return bytes;
    };
    auto cut = [](Bytes bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    // Offsets: version at 8, speed at 16 + 14, the RAM from 16 + 57, the
    // keys from 16 + 15220 + the RAM size (docs/snapshots.md).
    struct Case {
        const char* name;
        Bytes file;
        SnapshotStatus status;
    };
    // If the layout moves, this stops the test before the cases below damage bytes other than the
    // ones they name.
    ASSERT_EQ(good[16 + 15220 + 0x4000], 4) << "the keys where the format puts them";
    // The unsummed cases pin the order of the checks: version before check sum, and length before
    // check sum. The last three are summed again, or they would stop at the sum and never reach
    // the range checks. Speed 2345 fits in the two bytes cleared, giving 0; the cursor's 1000 is
    // $03E8 and becomes $04E8, 1256; the key count 4 becomes $0404, 1028.
    const Case cases[] = {
        {"empty", {}, snapshotNotAState},
        {"another magic", at(good, 0, 'X'), snapshotNotAState},
        {"another version", at(good, 8, 2), snapshotOtherVersion},
        {"another version, all else damaged", at(at(good, 8, 9), 100, 1), snapshotOtherVersion},
        {"a byte of RAM changed", at(good, 16 + 57 + 99, 0x77), snapshotBadCheckSum},
        {"check sum changed", at(good, good.size() - 1, good.back() ^ 1), snapshotBadCheckSum},
        {"cut in the header", cut(good, 12), snapshotTruncated},
        {"cut in the RAM", cut(good, 5000), snapshotTruncated},
        {"no check sum", cut(good, good.size() - 4), snapshotTruncated},
        {"bytes after the check sum", [&] { Bytes b = good; b.push_back(0); return b; }(), snapshotInvalid},
        {"speed out of range", resummed(at(at(good, 16 + 14, 0), 16 + 15, 0)), snapshotInvalid},
        {"cursor out of the screen", resummed(at(good, 16 + 57 + 0x4000 + 32 + 1, 0x04)), snapshotInvalid},
        {"more keys than the queue holds", resummed(at(good, 16 + 15220 + 0x4000 + 1, 0x04)), snapshotInvalid},
    };
    for (const Case& c : cases) {
        writeBytes(statePath, c.file);
        EXPECT_EQ(loadSnapshotFile(statePath), c.status) << c.name;
        EXPECT_EQ(snapshotBytes(), running) << c.name;
    }
    EXPECT_EQ(loadSnapshotFile(temp.file("missing.zst")), snapshotUnreadable);
    EXPECT_EQ(loadSnapshotFile(temp.folder()), snapshotUnreadable);
    ASSERT_EQ(mkfifo(temp.file("fifo.zst").c_str(), 0600), 0);
    EXPECT_EQ(loadSnapshotFile(temp.file("fifo.zst")), snapshotUnreadable) << "refused without waiting for a writer";
    writeBytes(statePath, Bytes(snapshotMaxSize + 1, 'Z'));
    EXPECT_EQ(loadSnapshotFile(statePath), snapshotNotAState);

    // Another build's ROMs: one byte of the monitor differs.
    machine.roms.monitor[0] ^= 1;
    const Bytes otherRoms = snapshotBytes();
    EXPECT_EQ(loadBytes(good), snapshotOtherRoms);
    EXPECT_EQ(snapshotBytes(), otherRoms);
    machine.roms.monitor[0] ^= 1;
    // The same bytes load once the ROM is put back, so the refusal above came from the ROM
    // difference alone.
    EXPECT_EQ(loadBytes(good), snapshotDone);
    EXPECT_EQ(snapshotBytes(), good);
    EXPECT_TRUE(notices.empty());
}

// Loading would throw away a recording that cannot reach its file: the
// state is refused and the recording stays.
TEST_F(SnapshotTest, RecordingThatCannotBeWrittenBackRefusesTheState) {
    const Bytes other = snapshotBytes();
    std::filesystem::create_directories(temp.path / "gone");
    writeBytes(temp.file("gone/g.k7"), {});
    tape.folder = temp.folder() + "gone/";
    tape.fileName = "g.k7";
    ASSERT_TRUE(tapeLoad(false));
    machine.config.tapeWriteProtect = false;
    tapeWriteByte(1);
    // With its folder gone, the recording has no file to be written back to.
    std::filesystem::remove_all(temp.path / "gone");
    EXPECT_EQ(loadBytes(other), snapshotTapeNotSaved);
    EXPECT_TRUE(tape.modified);
    EXPECT_EQ(tape.fileName, "g.k7");
    EXPECT_EQ(tape.length, 1);

    // Saved now, the state says its tape had a recording not in its file;
    // loading it tells so.
    notices.clear();
    // Saving succeeds although the tape cannot be written; the failure is only told through the
    // notice.
    ASSERT_EQ(saveSnapshotFile(statePath), snapshotDone);
    EXPECT_EQ(notices, std::vector<int>{tapeWriteError});
    std::filesystem::create_directories(temp.path / "gone");
    writeBytes(temp.file("gone/g.k7"), {});
    // Otherwise loading would first write the recording back, now that the folder exists again,
    // and the file would no longer be empty.
    tape.modified = false;  // given up
    notices.clear();
    ASSERT_EQ(loadSnapshotFile(statePath), snapshotDone);
    EXPECT_EQ(notices, std::vector<int>{snapshotTapeWasUnsaved});
    EXPECT_TRUE(tape.loaded);
    // The state was saved at position 1, past the end of the empty file, so the position is
    // brought back to 0.
    EXPECT_EQ(tape.position, 0);  // the file holds nothing: its end
}

// A state whose tape and printer folder are no longer there loads with
// the recorder empty, which it says, and the printer where it was.
TEST_F(SnapshotTest, MissingTapeAndPrinterFolder) {
    std::filesystem::create_directory(temp.path / "printer");
    setPrinterFolder(temp.folder() + "printer/");
    ASSERT_EQ(saveSnapshotFile(statePath), snapshotDone);
    std::filesystem::remove(tapePath);
    std::filesystem::remove(temp.path / "printer");
    setPrinterFolder(temp.folder());
    // A mark that the load must overwrite, proving that the rest of the state is applied even
    // though the tape is missing.
    machine.cpu.PC = 0x1234;
    ASSERT_EQ(loadSnapshotFile(statePath), snapshotDone);
    EXPECT_NE(machine.cpu.PC, 0x1234);
    EXPECT_FALSE(tape.loaded);
    EXPECT_TRUE(tape.fileName.empty());
    // Exactly one notice: the missing printer folder is passed over in silence.
    EXPECT_EQ(notices, std::vector<int>{tapeOpenError});
    EXPECT_EQ(printer.folder, temp.folder());
}

}  // namespace
