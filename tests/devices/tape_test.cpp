// The cassette recorder on real files: loading, reading to the end of the
// tape, writing and growing, writing back (whole or not at all), the
// counter, the catalogue and the status bar texts, and bad tape files.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/messages.h"
#include "core/bus.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "devices/tape.h"
#include "files/temp_folder.h"
#include "machine/start.h"
#include "reliability/child_process.h"

namespace {

namespace fs = std::filesystem;

// The tests put real files into the one global recorder, work it through the tape functions, the
// dialog commands or port 0x8009, and then compare three things: the image in memory, the file on
// disk and the notifications. The host is played by the globals below, which the callbacks fill
// and SetUp clears. No test waits for time to pass: tapeWriteBackWhenQuiet is handed the current
// time in milliseconds, so quiet periods are just larger numbers. A recording reaches its file
// through that call, an unload, an interactive load or a cold start.
std::vector<int> notifications;
int statusRefreshes = 0;
int counterRefreshes = 0;
std::string chosenPath;  // what the fake chooser answers; empty: cancel
std::string chooserFolder;

// Answers as the file dialog would: -1 with the path untouched for a cancel, 0 with the path
// filled in for a choice. It also keeps the folder it was asked to open in.
int fakeChooser(const std::string& initialFolder, std::string& path) {
    chooserFolder = initialFolder;
    if (chosenPath.empty()) return -1;
    path = chosenPath;
    return 0;
}

Bytes sequence(int size) {
    Bytes bytes(size);
    // Neighbouring bytes differ and the pattern repeats only after 256 bytes (3, 10, 17 and so
    // on), so a lost, doubled or swapped byte shows in a comparison.
    for (int i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + 3);
    return bytes;
}

// Copies length bytes and not capacity, so the spare room behind the recording stays out of
// comparisons. An empty recorder gives an empty vector.
Bytes imageBytes() { return Bytes(tape.data.get(), tape.data.get() + tape.length); }

class Tape : public ::testing::Test {
protected:
    TempFolder temp;

    // The host's notifications and status bar refreshes, recorded.
    static HostCallbacks recordingHost() {
        HostCallbacks callbacks;
        callbacks.notify = [](int number) { notifications.push_back(number); };
        callbacks.statusChanged = [] { ++statusRefreshes; };
        return callbacks;
    }

    void SetUp() override {
        resetWholeMachine(recordingHost());
        // Cleared after the reset, so that nothing the reset may report is counted in a test.
        notifications.clear();
        statusRefreshes = counterRefreshes = 0;
        chosenPath.clear();
        chooserFolder.clear();
        tapeHost.baseFolder = temp.folder();
        tapeHost.chooseFile = fakeChooser;
        tapeHost.refreshCounter = [] { ++counterRefreshes; };
    }

    void TearDown() override {
        // The fixture's temp is destroyed only after TearDown, so the tape's folder still exists
        // while the recorder is reset.
        resetTape();
        resetMachine();
    }

    // A tape file in the temporary folder, loaded as the cold start does.
    bool mount(const std::string& name, const Bytes& bytes, bool writable = true) {
        writeBytes(temp.file(name), bytes);
        tape.folder = temp.folder();
        tape.fileName = name;
        // false is the silent load: it takes the folder and name set above and asks no chooser.
        bool loaded = tapeLoad(false);
        // Set after the load, so that the caller's choice is what holds when the test begins.
        machine.config.tapeWriteProtect = !writable;
        return loaded;
    }
};

TEST_F(Tape, LoadingPutsTheWholeFileInTheRecorder) {
    ASSERT_TRUE(mount("jeu.k7", sequence(1000)));
    EXPECT_TRUE(tape.loaded);
    EXPECT_FALSE(tape.modified);
    EXPECT_EQ(tape.length, 1000);
    // The buffer has 4096 bytes of room behind the file, so a short recording at the end needs no
    // new buffer.
    EXPECT_EQ(tape.capacity, 1000 + 4096);
    EXPECT_EQ(tape.position, 0);
    EXPECT_EQ(imageBytes(), sequence(1000));
    EXPECT_TRUE(notifications.empty());
}

// The ways a load can go, silent (cold start) or from the dialog.
TEST_F(Tape, LoadCases) {
    struct LoadCase {
        const char* name;
        bool interactive;
        void (*prepare)(const TempFolder& temp);
        const char* fileName;  // in the recorder (silent) or chosen (interactive); "" for none
        bool loaded;
        std::vector<int> notified;
        const char* nameAfter;
    };
    // In these cases a failed load leaves the recorder without a file name. A notification comes
    // only when a file the user chose cannot be opened; silent failures and a cancel say nothing.
    const LoadCase cases[] = {
        {"silent, file present", false, [](const TempFolder& t) { writeBytes(t.file("a.k7"), {1, 2}); }, "a.k7",
         true, {}, "a.k7"},
        {"silent, no tape named", false, [](const TempFolder&) {}, "", false, {}, ""},
        {"silent, file gone", false, [](const TempFolder&) {}, "gone.k7", false, {}, ""},
        {"silent, a folder", false, [](const TempFolder& t) { fs::create_directory(t.file("dir.k7")); }, "dir.k7",
         false, {}, ""},
        {"chosen, file present", true, [](const TempFolder& t) { writeBytes(t.file("a.k7"), {1, 2}); }, "a.k7",
         true, {}, "a.k7"},
        {"chosen, new name", true, [](const TempFolder&) {}, "new.k7", true, {}, "new.k7"},
        {"chosen, a folder", true, [](const TempFolder& t) { fs::create_directory(t.file("dir.k7")); }, "dir.k7",
         false, {tapeOpenError}, ""},
        {"chosen, folder missing", true, [](const TempFolder&) {}, "nowhere/a.k7", false, {tapeOpenError}, ""},
        {"cancelled", true, [](const TempFolder&) {}, "", false, {}, ""},
    };
    for (const LoadCase& c : cases) {
        // A fresh folder and machine for each case, so that no file or tape of the case before can
        // change the outcome. The reset is followed by setting the chooser and base folder again.
        TempFolder folder;
        resetWholeMachine(recordingHost());
        tapeHost.baseFolder = folder.folder();
        tapeHost.chooseFile = fakeChooser;
        notifications.clear();
        c.prepare(folder);
        if (c.interactive) {
            // An empty path makes the fake chooser answer as a cancel.
            chosenPath = *c.fileName ? folder.file(c.fileName) : "";
        } else {
            tape.folder = folder.folder();
            tape.fileName = c.fileName;
        }
        EXPECT_EQ(tapeLoad(c.interactive), c.loaded) << c.name;
        EXPECT_EQ(tape.loaded, c.loaded) << c.name;
        EXPECT_EQ(notifications, c.notified) << c.name;
        EXPECT_EQ(tape.fileName, c.nameAfter) << c.name;
        // A failed choice must not move the recorder to another folder: after "nowhere/a.k7" it is
        // still the base folder. Cases without a file name have nothing to check here.
        if (!c.loaded && *c.fileName) {
            EXPECT_EQ(tape.folder, folder.folder()) << c.name;
        }
    }
}

TEST_F(Tape, ChoosingANewNameCreatesAnEmptyTape) {
    chosenPath = temp.file("new.k7");
    ASSERT_TRUE(tapeLoad(true));
    // The file is made at the load itself, not at the first write-back.
    EXPECT_TRUE(fs::is_regular_file(temp.file("new.k7")));
    EXPECT_EQ(fs::file_size(temp.file("new.k7")), 0u);
    EXPECT_EQ(tape.length, 0);
    EXPECT_EQ(tape.folder, temp.folder());
    EXPECT_FALSE(machine.config.tapeWriteProtect) << "a blank tape is there to be recorded on";
    tapeWriteByte(0x55);
    EXPECT_EQ(tape.length, 1) << "the first SAVE is taken";

    chosenPath = temp.file("new.k7");  // the same tape again: it exists now
    ASSERT_TRUE(tapeLoad(true));
    // A tape that already existed comes in write-protected, unlike the blank one above.
    EXPECT_TRUE(machine.config.tapeWriteProtect);
}

TEST_F(Tape, InteractiveLoadTakesTheOldTapeOutFirst) {
    ASSERT_TRUE(mount("old.k7", {1, 2, 3}));
    // The position is 0 after the load, so this replaces the 1.
    tapeWriteByte(9);
    chosenPath.clear();  // the user cancels
    // The old tape is written back and taken out before the chooser answers, so even a cancel
    // leaves the recorder empty. The protection that mount lifted is back on as well.
    EXPECT_FALSE(tapeLoad(true));
    EXPECT_EQ(readBytes(temp.file("old.k7")), (Bytes{9, 2, 3}));
    EXPECT_FALSE(tape.loaded);
    EXPECT_TRUE(tape.fileName.empty());
    EXPECT_TRUE(machine.config.tapeWriteProtect);
    EXPECT_EQ(chooserFolder, temp.folder()) << "the chooser opens in the old tape's folder";
}

TEST_F(Tape, UnreadableTapeIsReportedAndNotTouched) {
    writeBytes(temp.file("locked.k7"), {1, 2, 3});
    // Permission bits do not keep root from reading a file, so the check needs an ordinary user.
    checkAsOrdinaryUser(temp.path, [&] {
        fs::permissions(temp.file("locked.k7"), fs::perms::owner_write);
        chosenPath = temp.file("locked.k7");
        EXPECT_FALSE(tapeLoad(true));
        EXPECT_EQ(notifications, std::vector<int>{tapeOpenError});
        // Reading is allowed again before the comparison, which has to open the file itself.
        fs::permissions(temp.file("locked.k7"), fs::perms::owner_all);
        EXPECT_EQ(readBytes(temp.file("locked.k7")), (Bytes{1, 2, 3}));
    });
}

TEST_F(Tape, HugeTapeIsRefusedWithoutReadingIt) {
    std::string path = temp.file("huge.k7");
    writeBytes(path, {});
    // The file is empty, so its size adds 0, but it makes the sum unsigned and wide. The result is
    // one byte over the limit.
    fs::resize_file(path, fs::file_size(path) + maxTapeSize + 1);  // sparse: costs no disk
    chosenPath = path;
    EXPECT_FALSE(tapeLoad(true));
    EXPECT_FALSE(tape.loaded);
    // No buffer is left behind by the refused load.
    EXPECT_EQ(tape.data, nullptr);
    EXPECT_EQ(notifications, std::vector<int>{tapeOpenError});
    EXPECT_EQ(fs::file_size(path), uintmax_t(maxTapeSize) + 1);
}

TEST_F(Tape, ReadingToTheEndNotifiesOnce) {
    ASSERT_TRUE(mount("jeu.k7", sequence(3)));
    for (uint8_t expected : sequence(3)) EXPECT_EQ(tapeReadByte(), expected);
    EXPECT_EQ(tape.position, 3);
    EXPECT_TRUE(notifications.empty());

    // The first read past the end gives 0 and moves the position to 4, one beyond the length.
    EXPECT_EQ(tapeReadByte(), 0);
    EXPECT_EQ(tape.position, 4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tapeReadByte(), 0);
    // Six reads past the end, one notice.
    EXPECT_EQ(notifications, std::vector<int>{tapeEndOfTape});

    // Rewinding makes the tape readable again from its first byte.
    tapeDialogCommand(tapeRewindButton, false);
    EXPECT_EQ(tapeReadByte(), sequence(3)[0]);
}

TEST_F(Tape, EmptyRecorderGivesZerosAndIgnoresWrites) {
    // Protection is off, so that the missing tape is the reason the write is ignored.
    machine.config.tapeWriteProtect = false;
    EXPECT_EQ(tapeReadByte(), 0);
    tapeWriteByte(5);
    tapeSeek(10);
    EXPECT_EQ(tape.position, 0);
    EXPECT_EQ(tape.length, 0);
    EXPECT_TRUE(notifications.empty());
    // Having nothing to write back counts as success.
    EXPECT_TRUE(tapeWriteBack());
}

TEST_F(Tape, WritesOverwriteInsideAndAppendAtTheEnd) {
    ASSERT_TRUE(mount("jeu.k7", {1, 2, 3, 4}));
    // Two writes from position 1 replace bytes 1 and 2, and the length stays 4.
    tapeSeek(1);
    tapeWriteByte(0xAA);
    tapeWriteByte(0xBB);
    EXPECT_EQ(tape.length, 4);
    EXPECT_TRUE(tape.modified);
    // Position 4 equals the length, so the next byte is appended and the length becomes 5.
    tapeSeek(4);
    tapeWriteByte(0xCC);
    EXPECT_EQ(imageBytes(), (Bytes{1, 0xAA, 0xBB, 4, 0xCC}));
    EXPECT_EQ(tape.position, 5);
}

TEST_F(Tape, WriteAfterTheEndNoticeLeavesAZeroBeforeIt) {
    ASSERT_TRUE(mount("jeu.k7", {1, 2}));
    tapeSeek(2);
    tapeReadByte();  // the end of tape: position 3
    tapeWriteByte(0x77);
    // The write lands at position 3 of a tape of length 2; the byte skipped at position 2 reads as
    // 0.
    EXPECT_EQ(imageBytes(), (Bytes{1, 2, 0, 0x77}));
}

TEST_F(Tape, WriteProtectedTapeRefusesEveryByte) {
    ASSERT_TRUE(mount("jeu.k7", {1, 2}, false));
    tapeWriteByte(9);
    tapeWriteByte(9);
    // Unlike the end of the tape, each refused byte is reported.
    EXPECT_EQ(notifications, (std::vector<int>{tapeWriteProtected, tapeWriteProtected}));
    EXPECT_EQ(imageBytes(), (Bytes{1, 2}));
    EXPECT_FALSE(tape.modified);
    // A refused byte does not move the tape either.
    EXPECT_EQ(tape.position, 0);
}

TEST_F(Tape, GrowthDoublesTheBufferAndKeepsEverything) {
    ASSERT_TRUE(mount("jeu.k7", {}));
    // Cleared after mount, so that only refreshes caused by the writes are counted.
    counterRefreshes = 0;
    Bytes recording = sequence(10000);
    std::vector<int> capacities;
    for (uint8_t b : recording) {
        tapeWriteByte(b);
        // Notes the capacity only when it differs from the last one, which leaves one entry for
        // each buffer.
        if (capacities.empty() || capacities.back() != tape.capacity) capacities.push_back(tape.capacity);
    }
    // An empty tape starts with 4096 bytes; byte 4097 doubles that and byte 8193 doubles it again.
    EXPECT_EQ(capacities, (std::vector<int>{4096, 8192, 16384}));
    EXPECT_EQ(imageBytes(), recording);
    // 10000 bytes hold 19 whole steps of 512, and each step refreshes the counter once.
    EXPECT_EQ(counterRefreshes, 10000 / 512);
    ASSERT_TRUE(tapeUnload());
    EXPECT_EQ(readBytes(temp.file("jeu.k7")), recording);
}

TEST_F(Tape, UnloadWritesBackAndEmptiesTheRecorder) {
    ASSERT_TRUE(mount("jeu.k7", {1, 2, 3}));
    tapeSeek(3);
    tapeWriteByte(4);
    ASSERT_TRUE(tapeDialogCommand(tapeUnloadButton, false));
    EXPECT_EQ(readBytes(temp.file("jeu.k7")), (Bytes{1, 2, 3, 4}));
    EXPECT_FALSE(tape.loaded);
    EXPECT_FALSE(tape.modified);
    EXPECT_TRUE(tape.fileName.empty());
    EXPECT_EQ(tape.data, nullptr);
    EXPECT_EQ(tape.capacity + tape.length + tape.position, 0);
    EXPECT_TRUE(machine.config.tapeWriteProtect);
    // The write-back leaves no temporary file next to the tape.
    EXPECT_EQ(folderEntries(temp.path), std::vector<std::string>{"jeu.k7"});
}

TEST_F(Tape, UnmodifiedTapeIsNotRewritten) {
    ASSERT_TRUE(mount("jeu.k7", {1, 2, 3}));
    fs::file_time_type before = fs::last_write_time(temp.file("jeu.k7"));
    // Reading moves the position but does not make the tape modified, so the unload must leave the
    // file's time alone.
    tapeReadByte();
    EXPECT_TRUE(tapeUnload());
    EXPECT_EQ(fs::last_write_time(temp.file("jeu.k7")), before);
}

TEST_F(Tape, ColdStartWritesBackReloadsAndRewinds) {
    ASSERT_TRUE(mount("jeu.k7", {1, 2, 3}));
    tapeSeek(3);
    busWrite(0x8009, 4);  // the firmware writes through the port
    coldStart();
    // The cold start reads the file again, so it has to write the unsaved 4 back first or the byte
    // would be lost.
    EXPECT_EQ(readBytes(temp.file("jeu.k7")), (Bytes{1, 2, 3, 4}));
    EXPECT_TRUE(tape.loaded);
    EXPECT_FALSE(tape.modified);
    EXPECT_EQ(tape.position, 0);
    // The same port reads the tape: the first byte comes, since the cold start rewound it.
    EXPECT_EQ(busRead(0x8009), 1);
}

// A recording goes to its file once the machine has stopped writing for a
// while; a failure is reported once, tried again after more writes.
TEST_F(Tape, ARecordingIsWrittenBackOnceTheMachineStopsWriting) {
    ASSERT_TRUE(mount("jeu.k7", {1, 2, 3}));
    tapeSeek(3);
    tapeWriteByte(4);
    // This call notices the first write and starts the quiet period at 10000.
    tapeWriteBackWhenQuiet(10000);
    tapeWriteByte(5);
    // The second write is noticed here, so the period starts again at 10500. One millisecond
    // before it is over, the file must still hold its old three bytes.
    tapeWriteBackWhenQuiet(10500);  // still writing
    tapeWriteBackWhenQuiet(10500 + tapeQuietMilliseconds - 1);
    EXPECT_EQ(readBytes(temp.file("jeu.k7")), (Bytes{1, 2, 3}));
    tapeWriteBackWhenQuiet(10500 + tapeQuietMilliseconds);
    EXPECT_EQ(readBytes(temp.file("jeu.k7")), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_FALSE(tape.modified);
    EXPECT_TRUE(tape.loaded);

    fs::remove_all(temp.path);  // nowhere to write, for root too
    tapeWriteByte(6);
    tapeWriteBackWhenQuiet(20000);
    // The looks go on long after the failure, but it is not reported again while nothing new is
    // written.
    for (int64_t now = 20000 + tapeQuietMilliseconds; now < 30000; now += 78) tapeWriteBackWhenQuiet(now);
    EXPECT_EQ(notifications, std::vector<int>{tapeWriteError});
    EXPECT_TRUE(tape.modified);
    // An unload asked for by the user tries again and reports its own failure, which makes the
    // second notification.
    EXPECT_FALSE(tapeUnload());
    EXPECT_EQ(notifications, (std::vector<int>{tapeWriteError, tapeWriteError}));
    // A new write starts another automatic attempt. The folder returns before its quiet period
    // ends, so the attempt succeeds and saves bytes 4 to 7 together.
    tapeWriteByte(7);
    tapeWriteBackWhenQuiet(40000);
    fs::create_directories(temp.path);
    tapeWriteBackWhenQuiet(40000 + tapeQuietMilliseconds);
    EXPECT_EQ(readBytes(temp.file("jeu.k7")), (Bytes{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(notifications.size(), 2u);
}

// Leftovers of write-backs killed half way go when the tape is read again;
// those of a live process stay.
TEST_F(Tape, LoadingRemovesWhatKilledWriteBacksLeft) {
    // The child ends at once and is waited for, which gives a process number that no longer
    // belongs to a running process.
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // A leftover is named after its tape, then the process number, then a counter.
    const std::string dead = "jeu.k7.tmp-" + std::to_string(gone) + "-3";
    // The test's own process number stands for a write-back still under way.
    const std::string live = "jeu.k7.tmp-" + std::to_string(getpid()) + "-1";
    // A leftover of another tape stays when jeu.k7 is loaded, although its process is gone.
    const std::string other = "autre.k7.tmp-" + std::to_string(gone) + "-1";
    for (const std::string& name : {dead, live, other, std::string("jeu.k7.tmp-x-1")}) writeBytes(temp.file(name), {9});
    ASSERT_TRUE(mount("jeu.k7", {1, 2, 3}));
    // The name with "x" in place of a process number stays too: only a number can show that its
    // process has ended.
    EXPECT_EQ(folderEntries(temp.path),
              (std::vector<std::string>{other, "jeu.k7", live, "jeu.k7.tmp-x-1"}));
}

// A write-back that cannot happen leaves the old file whole and loses nothing.
TEST_F(Tape, FailedWriteBackKeepsTheRecording) {
    struct FailureCase {
        const char* name;
        // True where the failure rests on permission bits, which root is not held to.
        bool needsPermissions;
        void (*fail)(const fs::path& folder);
        void (*mend)(const fs::path& folder);
    };
    const FailureCase cases[] = {
        {"read-only folder", true, [](const fs::path& f) { fs::permissions(f, fs::perms(0555)); },
         [](const fs::path& f) { fs::permissions(f, fs::perms::owner_all); }},
        // The folder back empty: a file made there meanwhile would be
        // another program's, which the recording does not replace.
        {"folder removed", false, [](const fs::path& f) { fs::remove_all(f); },
         [](const fs::path& f) { fs::create_directory(f); }},
    };
    // A failing ASSERT in this lambda ends only the current case; the loop goes on with the next.
    auto check = [&](const FailureCase& c) {
        fs::path folder = temp.path / "tapes";
        fs::create_directories(folder);
        writeBytes((folder / "jeu.k7").string(), {1, 2, 3});
        // Drops the tape of the case before. The base folder is then set again for this case.
        resetTape();
        tapeHost.baseFolder = temp.folder();
        tape.folder = folder.string() + "/";
        tape.fileName = "jeu.k7";
        ASSERT_TRUE(tapeLoad(false)) << c.name;
        machine.config.tapeWriteProtect = false;
        tapeSeek(3);
        // Appends the byte that exists only in memory until a write-back succeeds.
        tapeWriteByte(4);
        c.fail(folder);

        // Three ways to lose the recording are tried in turn: a write-back, an unload and a silent
        // load. Each has to fail and leave the image modified and in place.
        EXPECT_FALSE(tapeWriteBack()) << c.name;
        EXPECT_TRUE(tape.modified) << c.name;
        EXPECT_FALSE(tapeUnload()) << c.name << ": the recording stays in the recorder";
        EXPECT_FALSE(tapeLoad(false)) << c.name << ": a cold start keeps the unsaved image";
        EXPECT_TRUE(tape.loaded && tape.modified) << c.name;
        // The write left the position at 4, so the tape has been rewound although the load was
        // refused.
        EXPECT_EQ(tape.position, 0) << c.name;
        EXPECT_EQ(imageBytes(), (Bytes{1, 2, 3, 4})) << c.name;
        // With the folder removed there is no old file to compare. In the read-only folder the
        // file keeps its three bytes and no temporary file appears.
        if (fs::exists(folder)) {
            EXPECT_EQ(readBytes((folder / "jeu.k7").string()), (Bytes{1, 2, 3})) << c.name;
            EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"jeu.k7"}) << c.name;
        }

        c.mend(folder);
        // Once the folder can be written to, the same unload succeeds with the recording that was
        // kept.
        EXPECT_TRUE(tapeUnload()) << c.name;
        EXPECT_EQ(readBytes((folder / "jeu.k7").string()), (Bytes{1, 2, 3, 4})) << c.name;
        fs::remove_all(folder);
    };
    for (const FailureCase& c : cases) {
        if (c.needsPermissions)
            checkAsOrdinaryUser(temp.path, [&] { check(c); });
        else
            check(c);
    }
}

TEST_F(Tape, CounterAndStatusBarTexts) {
    struct TextCase {
        int length;
        int position;
        const char* counter;
        const char* status;
    };
    // The counter is the position divided by 512 and rounded down, in four digits: 600 gives 1 and
    // 511 gives 0. The status bar adds the same figure for the length, so 100000 bytes show as
    // 0195.
    const TextCase cases[] = {
        {1000, 600, "0001", "0001/0001"}, {100000, 0, "0000", "0000/0195"},
        {511, 511, "0000", "0000/0000"},  {1024, 1024, "0002", "0002/0002"},
    };
    for (const TextCase& c : cases) {
        ASSERT_TRUE(mount("jeu.k7", Bytes(c.length, 0)));
        tapeSeek(c.position);
        EXPECT_EQ(tapeCounterText(tape), c.counter) << c.length;
        EXPECT_EQ(tapeStatusCounter(tape), c.status) << c.length;
    }
    // The second argument is the write protection: R stands for a protected tape, W for one that
    // can be recorded on.
    EXPECT_EQ(tapeStatusName(tape, true), "(R) jeu.k7");
    EXPECT_EQ(tapeStatusName(tape, false), "(W) jeu.k7");
    ASSERT_TRUE(tapeUnload());
    EXPECT_EQ(tapeStatusCounter(tape), "");
    EXPECT_EQ(tapeStatusName(tape, true), "");
}

TEST_F(Tape, CounterFollowsEvery512BytesRead) {
    ASSERT_TRUE(mount("jeu.k7", Bytes(1500, 0)));
    counterRefreshes = statusRefreshes = 0;
    for (int i = 0; i < 1500; ++i) tapeReadByte();
    // 1500 bytes hold two whole steps of 512; the 476 bytes after them cause no refresh.
    EXPECT_EQ(counterRefreshes, 2);
    EXPECT_EQ(statusRefreshes, 2);
}

TEST_F(Tape, CatalogueListsEveryMarkerNumberedBy500) {
    struct CatalogueCase {
        const char* name;
        int length;
        std::vector<std::pair<int, std::string>> writes;  // offset, bytes
        std::vector<std::string> lines;
    };
    // The number before the name is the marker's offset divided by 500 and rounded down: 1510
    // gives 3 and 499 gives 0. The name ends after five characters, at a carriage return or at the
    // end of the tape, whichever comes first.
    const CatalogueCase cases[] = {
        {"44 bytes are too short", 44, {{0, "TZGAME"}}, {}},
        {"45 bytes are enough", 45, {{0, "TZGAME"}}, {"0000 : GAME"}},
        {"offset 1000", 2000, {{1000, "TZHELLO"}}, {"0002 : HELLO"}},
        {"five characters at most", 100, {{10, "TZLONGNAME"}}, {"0000 : LONGN"}},
        {"a carriage return ends the name", 100, {{10, "TZAB\rCD"}}, {"0000 : AB"}},
        {"in order", 1600, {{1510, "TZTHREE"}, {20, "TZONE"}, {499, "TZTWO\r"}},
         {"0000 : ONE", "0000 : TWO", "0003 : THREE"}},
        {"marker at the very end", 50, {{48, "TZ"}}, {"0000 : "}},
        {"name cut by the end", 50, {{46, "TZAB"}}, {"0000 : AB"}},
        {"a lone T at the end", 50, {{49, "T"}}, {}},
    };
    for (const CatalogueCase& c : cases) {
        // Filled with carriage returns, so that a name shorter than five characters ends where its
        // text does.
        Bytes bytes(c.length, '\r');
        // The writes of a case need not be in tape order: the "in order" case puts the marker at
        // 1510 first and still expects it last.
        for (const auto& [offset, text] : c.writes) std::copy(text.begin(), text.end(), bytes.begin() + offset);
        ASSERT_TRUE(mount("cat.k7", bytes));
        EXPECT_EQ(tapeCatalogue(tape), c.lines) << c.name;
    }
    // A file of nothing but markers (64 MB of them would make 33 million
    // lines for the dialog's list) lists the first ones only.
    Bytes markers;
    // Five markers more than the catalogue lists, two bytes each.
    for (int i = 0; i < tapeCatalogueLimit + 5; ++i) markers.insert(markers.end(), {'T', 'Z'});
    ASSERT_TRUE(mount("cat.k7", markers));
    const std::vector<std::string> lines = tapeCatalogue(tape);
    ASSERT_EQ(lines.size(), size_t(tapeCatalogueLimit));
    // The name is made of the markers that follow: the five bytes behind a "TZ" are "TZTZT".
    EXPECT_EQ(lines.back(), "0003 : TZTZT");
    mount("cat.k7", Bytes(2000, 0));
    // The tape counter divides by 512 where the catalogue divides by 500, so offset 1000 is 0001
    // here but 0002 in the catalogue.
    tapeSeek(1000);
    EXPECT_EQ(tapeCounterText(tape), "0001");
}

TEST_F(Tape, SeekButtonsStayWithinTheTape) {
    struct SeekCase {
        int start;
        int control;
        int position;
    };
    // The back and forward buttons move by 512 bytes and stop at the ends: 1500 goes back to 988,
    // while 1900 would reach 2412 and stops at 2000.
    const SeekCase cases[] = {
        {100, tapeBackButton, 0},         {1500, tapeBackButton, 988},  {100, tapeForwardButton, 612},
        {1900, tapeForwardButton, 2000},  {1500, tapeRewindButton, 0}, {100, tapeEndButton, 2000},
    };
    ASSERT_TRUE(mount("jeu.k7", Bytes(2000, 0)));
    for (const SeekCase& c : cases) {
        tapeSeek(c.start);
        // Cleared after the seek to the start position, so that the refresh counted is the
        // button's own.
        statusRefreshes = 0;
        EXPECT_TRUE(tapeDialogCommand(c.control, false));
        EXPECT_EQ(tape.position, c.position) << c.start << " " << c.control;
        EXPECT_GE(statusRefreshes, 1);
    }
    tapeSeek(-5);
    EXPECT_EQ(tape.position, 0);
    // A control the dialog does not know is answered with false.
    EXPECT_FALSE(tapeDialogCommand(999, false));
}

TEST_F(Tape, DialogTextsFollowTheLanguage) {
    // Language 0 is French and 1 is English.
    EXPECT_STREQ(tapeDialogText(tapeDialogCaption, 0), " ZORBANEX - Lecteur de cassette");
    EXPECT_STREQ(tapeDialogText(tapeLoadButton, 0), "Charger .k7");
    EXPECT_STREQ(tapeDialogText(tapeDialogCaption, 1), " ZORBANEX - Tape unit");
    EXPECT_STREQ(tapeDialogText(tapeUnloadButton, 1), "Unload .k7");
    EXPECT_STREQ(tapeDialogText(tapeProtectBox, 1), "Protection");
    EXPECT_STREQ(tapeDialogText(tapeBackButton, 1), "<<");

    // For the check box the second argument is its new state, which becomes the write protection
    // directly.
    tapeDialogCommand(tapeProtectBox, false);
    EXPECT_FALSE(machine.config.tapeWriteProtect);
    tapeDialogCommand(tapeProtectBox, true);
    EXPECT_TRUE(machine.config.tapeWriteProtect);
}

// Another program changes the file while the tape is in, with nothing
// unsaved: the recorder's next look reads it again, the position kept when
// it is still on the tape; a file gone or unreadable leaves the image.
TEST_F(Tape, AFileChangedOnDiskIsReadAgainAtTheNextLook) {
    struct FollowCase {
        const char* name;
        int position;
        void (*change)(const std::string& path);
        Bytes image;  // afterwards
        int positionAfter;
    };
    // The position is kept only if the new file still reaches it: 5 stays on a tape of 20 bytes,
    // while 8 on a tape of 3 goes back to 0.
    const FollowCase cases[] = {
        {"grown", 5, [](const std::string& p) { writeBytes(p, sequence(20)); }, sequence(20), 5},
        {"shrunk under the position", 8, [](const std::string& p) { writeBytes(p, {9, 9, 9}); }, {9, 9, 9}, 0},
        {"emptied", 10, [](const std::string& p) { writeBytes(p, {}); }, {}, 0},
        {"gone", 5, [](const std::string& p) { fs::remove(p); }, sequence(10), 5},
        {"a folder now", 5,
         [](const std::string& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         sequence(10), 5},
    };
    for (const FollowCase& c : cases) {
        const std::string path = temp.file("jeu.k7");
        // The last case leaves a folder under the tape's name, so any kind of entry has to be
        // cleared before the file is written.
        fs::remove_all(path);
        ASSERT_TRUE(mount("jeu.k7", sequence(10))) << c.name;
        tapeSeek(c.position);
        notifications.clear();
        c.change(path);
        // One look is enough to take over the change, since the image has nothing unsaved.
        tapeWriteBackWhenQuiet(1000);
        EXPECT_EQ(imageBytes(), c.image) << c.name;
        EXPECT_EQ(tape.position, c.positionAfter) << c.name;
        EXPECT_TRUE(tape.loaded && !tape.modified) << c.name;
        EXPECT_EQ(tape.fileName, "jeu.k7") << c.name;
        // The user is not told, whether the image was replaced or kept.
        EXPECT_TRUE(notifications.empty()) << c.name;
    }
}

// The look reads nothing while the file is as it was: bytes changed behind
// a size and a modification time put back stay unseen, a touch shows them.
TEST_F(Tape, AnUnchangedFileIsNeverReadAgain) {
    const std::string path = temp.file("jeu.k7");
    ASSERT_TRUE(mount("jeu.k7", {1, 2, 3}));
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    std::FILE* file = std::fopen(path.c_str(), "r+b");  // in place: the same inode
    ASSERT_TRUE(file);
    // Three bytes of value 7, so the size stays the same.
    std::fwrite("\7\7\7", 1, 3, file);
    std::fclose(file);
    // The modification time goes back to what the recorder saw, which leaves no sign of the change
    // in size, time or inode.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    // 250 calls over five simulated seconds, none of which may read the file again.
    for (int64_t now = 0; now < 5000; now += 20) tapeWriteBackWhenQuiet(now);
    EXPECT_EQ(imageBytes(), (Bytes{1, 2, 3}));

    // One nanosecond is enough to count as a change. The remainder keeps the field below a full
    // second, as utimensat requires.
    const struct timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec, (before.st_mtim.tv_nsec + 1) % 1000000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    tapeWriteBackWhenQuiet(6000);
    EXPECT_EQ(imageBytes(), (Bytes{7, 7, 7}));
    // Looked at no more often than every tapeLookMilliseconds.
    writeBytes(path, {6});
    tapeWriteBackWhenQuiet(6000 + tapeLookMilliseconds - 1);
    EXPECT_EQ(imageBytes(), (Bytes{7, 7, 7}));
    // The last look was at 6000, so this is the earliest moment for the next one.
    tapeWriteBackWhenQuiet(6000 + tapeLookMilliseconds);
    EXPECT_EQ(imageBytes(), (Bytes{6}));
}

// A recording not yet written back never replaces a file another program
// changed: the whole image goes to the first free "NAME-N.k7", which is
// the tape from then on; the other program's file stays whole.
TEST_F(Tape, ARecordingOverAChangedFileGoesToANewFile) {
    struct ConflictCase {
        const char* name;
        void (*change)(const TempFolder& temp);
        const char* writtenTo;
        // Whether the user is notified that the recording went to another file.
        bool told;
    };
    // The foreign content has three bytes like the original, so size alone does not give the
    // change away. When the file is merely removed, no other program's data is in the way: the
    // recording takes its old name and nobody is told.
    const ConflictCase cases[] = {
        {"rewritten in place", [](const TempFolder& t) { writeBytes(t.file("jeu.k7"), {8, 8, 8}); }, "jeu-2.k7", true},
        {"replaced through a rename",
         [](const TempFolder& t) {
             writeBytes(t.file("other"), {8, 8, 8});
             fs::rename(t.file("other"), t.file("jeu.k7"));
         },
         "jeu-2.k7", true},
        {"jeu-2.k7 taken",
         [](const TempFolder& t) {
             writeBytes(t.file("jeu-2.k7"), {5});
             writeBytes(t.file("jeu.k7"), {8, 8, 8});
         },
         "jeu-3.k7", true},
        {"removed and made again",
         [](const TempFolder& t) {
             fs::remove(t.file("jeu.k7"));
             writeBytes(t.file("jeu.k7"), {8, 8, 8});
         },
         "jeu-2.k7", true},
        {"removed", [](const TempFolder& t) { fs::remove(t.file("jeu.k7")); }, "jeu.k7", false},
    };
    for (const ConflictCase& c : cases) {
        // Empties the folder, since a "jeu-2.k7" left by the case before would push the next
        // recording on to "jeu-3.k7".
        for (const auto& entry : fs::directory_iterator(temp.path)) fs::remove_all(entry.path());
        ASSERT_TRUE(mount("jeu.k7", {1, 2, 3})) << c.name;
        notifications.clear();
        // At the end of the tape, so that the recording is the three original bytes and one more.
        tapeSeek(3);
        tapeWriteByte(4);
        c.change(temp);
        tapeWriteBackWhenQuiet(1000);  // the look leaves an unsaved image alone
        EXPECT_EQ(imageBytes(), (Bytes{1, 2, 3, 4})) << c.name;
        tapeWriteBackWhenQuiet(1000 + tapeQuietMilliseconds);
        EXPECT_EQ(readBytes(temp.file(c.writtenTo)), (Bytes{1, 2, 3, 4})) << c.name;
        // In the untold case jeu.k7 is the recording itself, already compared above.
        if (c.told) {
            EXPECT_EQ(readBytes(temp.file("jeu.k7")), (Bytes{8, 8, 8})) << c.name;
        }
        EXPECT_EQ(tape.fileName, c.writtenTo) << c.name;
        EXPECT_FALSE(tape.modified) << c.name;
        EXPECT_EQ(notifications, c.told ? std::vector<int>{tapeWrittenElsewhere} : std::vector<int>{}) << c.name;

        // The new file is the tape now: more recording goes there, untold.
        tapeWriteByte(5);
        EXPECT_TRUE(tapeUnload()) << c.name;
        EXPECT_EQ(readBytes(temp.file(c.writtenTo)), (Bytes{1, 2, 3, 4, 5})) << c.name;
        // The count is unchanged: the second write-back goes to a file the recorder already owns
        // and reports nothing.
        EXPECT_EQ(notifications.size(), c.told ? 1u : 0u) << c.name;
    }
}

TEST_F(Tape, NumberedNames) {
    // The number goes before the last dot. A dot at the very start begins no extension, so ".k7"
    // gets its number at the end.
    const std::pair<const char*, const char*> cases[] = {
        {"game.k7", "game-2.k7"}, {"game", "game-2"}, {"my.game.k7", "my.game-2.k7"}, {".k7", ".k7-2"}};
    for (const auto& [name, numbered] : cases) EXPECT_EQ(tapeNumberedName(name, 2), numbered) << name;
}

// The user adds a listing with the tape tool while the tape is in, then
// SAVEs in the machine: the catalogue shows the tool's record at the next
// look, and the file ends with the tool's record and the SAVE, each of them
// loaded back by the machine.
TEST_F(Tape, AListingPutWhileTheTapeIsInSurvivesASave) {
    // Runs the tape tool and returns "ok", or else the command with all it printed, so that a
    // failed comparison shows the reason. The arguments go through a shell without quotes, so
    // paths and names in them must not contain spaces.
    auto tool = [&](const std::string& arguments, std::string* out = nullptr) {
        std::string command = std::string(ZORBANEX_TAPE) + " " + arguments + " 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[256];
        // The output is read to its end before pclose collects the exit status. If the pipe could
        // not be opened, the loop is skipped and the status is -1.
        for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        int status = pipe ? pclose(pipe) : -1;
        if (out) *out = output;
        return status == 0 ? std::string("ok") : command + ": " + output;
    };
    // Writes a program listing to a file in the temporary folder and returns its path, ready to be
    // a tool argument.
    auto listing = [&](const std::string& name, const std::string& text) {
        writeBytes(temp.file(name), Bytes(text.begin(), text.end()));
        return temp.file(name);
    };
    const std::string game = temp.file("game.k7");
    writeBytes(game, {});
    ASSERT_EQ(tool("put " + game + " " + listing("one.bas", "10 PRINT \"ONE\"\n") + " ONE"), "ok");
    // The record a SAVE in the machine writes, taken from a tape of its own.
    const std::string scratch = temp.file("scratch.k7");
    writeBytes(scratch, {});
    ASSERT_EQ(tool("put " + scratch + " " + listing("three.bas", "30 PRINT \"THREE\"\n") + " THREE"), "ok");
    const Bytes saved = readBytes(scratch);
    // Removed so that the list of files at the end names only what the test should leave.
    fs::remove(scratch);

    ASSERT_TRUE(mount("game.k7", readBytes(game)));
    // The first look is at time 0, so the one after the tool's change may come at
    // tapeLookMilliseconds.
    tapeWriteBackWhenQuiet(0);
    ASSERT_EQ(tool("put " + game + " " + listing("two.bas", "20 PRINT \"TWO\"\n") + " TWO"), "ok");
    tapeWriteBackWhenQuiet(tapeLookMilliseconds);
    std::vector<std::string> names;
    // Drops the seven characters of "0000 : " and keeps the name.
    for (const std::string& line : tapeCatalogue(tape)) names.push_back(line.substr(7));
    EXPECT_EQ(names, (std::vector<std::string>{"ONE", "TWO"}));
    // The recorder took over the tool's version of the file, so the SAVE below is added to that
    // and not to the older image.
    EXPECT_EQ(imageBytes(), readBytes(game));

    tapeSeek(tape.length);  // wound to the end, then SAVE "THREE"
    for (uint8_t byte : saved) busWrite(0x8009, byte);
    // Runs in steps of 20 milliseconds for twice the quiet period, long enough for the write-back
    // to take place.
    for (int64_t now = 200; now <= 200 + 2 * tapeQuietMilliseconds; now += 20) tapeWriteBackWhenQuiet(now);
    // The tool's change was read in before the SAVE, so there is no conflict and no "game-2.k7".
    EXPECT_EQ(tape.fileName, "game.k7");
    EXPECT_TRUE(notifications.empty());
    EXPECT_EQ(folderEntries(temp.path), (std::vector<std::string>{"game.k7", "one.bas", "three.bas", "two.bas"}));
    for (const char* name : {"ONE", "TWO", "THREE"}) {
        std::string got;
        // Each record is fetched from the file by name; the search for its PRINT line then shows
        // that the right program came back.
        EXPECT_EQ(tool("get " + game + " " + name, &got), "ok") << name;
        EXPECT_NE(got.find(std::string("PRINT \"") + name + "\""), std::string::npos) << name << ": " << got;
    }
}

}  // namespace
