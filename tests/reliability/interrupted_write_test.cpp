// Writes of a tape or of the settings file that go wrong half way: the
// process killed during the write, the disk full, a folder the user may not
// write. In every case the previous file stays whole, a tape keeps its
// recording in memory, and what is left behind does not stop a later write.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "child_process.h"
#include "core/machine.h"
#include "devices/tape.h"
#include "files/settings_file.h"
#include "files/temp_folder.h"

namespace {

namespace fs = std::filesystem;

Bytes pattern(size_t size, uint8_t seed) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 31 + seed + (i >> 12));
    return bytes;
}

// A recording in the recorder, as if the machine had just written it.
void recordInMemory(const Bytes& bytes) {
    tape.capacity = int(bytes.size()) + tapeSlack;
    tape.data.reset(new uint8_t[size_t(tape.capacity)]());
    std::copy(bytes.begin(), bytes.end(), tape.data.get());
    tape.length = int(bytes.size());
    tape.position = tape.length;
    tape.loaded = tape.modified = true;
}

bool holdsRecording(const Bytes& bytes) {
    return tape.loaded && tape.modified && tape.length == int(bytes.size()) &&
           std::equal(bytes.begin(), bytes.end(), tape.data.get());
}

bool hasTemporary(const fs::path& folder) {
    for (const std::string& name : folderEntries(folder))
        if (name.find(".tmp-") != std::string::npos) return true;
    return false;
}

struct ReliabilityOfWrites : ::testing::Test {
    TempFolder temp;
    std::string base, tapePath, settingsPath;

    void SetUp() override {
        resetMachine();
        resetTape();
        base = temp.folder();
        tapePath = temp.file("jeu.k7");
        settingsPath = base + settingsFileName;
        tape.folder = base;
        tape.fileName = "jeu.k7";
        tapeHost.baseFolder = base;
    }
    void TearDown() override {
        resetTape();
        resetMachine();
    }

    // The settings as two different files, and the bytes of each.
    void saveSettings(bool variant) {
        std::string none;
        StoredSettings settings;
        setDefaultSettings(settings, none);
        if (variant) {
            settings.language = 1;
            settings.speedKHz = 4321;
            settings.dumpAddress = 0x1234;
        }
        ASSERT_TRUE(saveSettingsFile(base, settings, variant ? "/" + std::string(200, 'v') + "/" : base, "jeu.k7"));
    }
};

TEST_F(ReliabilityOfWrites, TapeWriteKilledMidwayLeavesTheOldTape) {
    const Bytes old = pattern(100000, 1);
    writeBytes(tapePath, old);
    const Bytes recording = pattern(32 << 20, 2);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        recordInMemory(recording);
        tapeWriteBack();
        _exit(0);
    }
    // Killed as soon as its temporary file appears: before the rename.
    bool seen = false;
    for (auto start = std::chrono::steady_clock::now();
         !seen && std::chrono::steady_clock::now() - start < std::chrono::seconds(10);)
        seen = hasTemporary(temp.path);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(seen) << "the child never started its write";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write finished before the kill";

    EXPECT_EQ(readBytes(tapePath), old);
    EXPECT_TRUE(hasTemporary(temp.path));  // the dead write's leftover
    // Loading the tape again removes it; the tape loads and saves again.
    ASSERT_TRUE(tapeLoad(false));
    EXPECT_FALSE(hasTemporary(temp.path));
    machine.config.tapeWriteProtect = false;
    tapeWriteByte(0xA5);
    EXPECT_TRUE(tapeWriteBack());
    Bytes expected = old;
    expected[0] = 0xA5;
    EXPECT_EQ(readBytes(tapePath), expected);
}

TEST_F(ReliabilityOfWrites, SettingsWriteKilledAtAnyMomentLeavesAWholeFile) {
    saveSettings(true);
    const Bytes second = readBytes(settingsPath);
    saveSettings(false);
    const Bytes first = readBytes(settingsPath);
    ASSERT_NE(first, second);

    // A kill that leaves a temporary file landed between its creation and
    // the rename, the moment that matters; some must.
    int killedMidWrite = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (bool variant = true;; variant = !variant) saveSettings(variant);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 373 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (hasTemporary(temp.path)) ++killedMidWrite;
        Bytes now = readBytes(settingsPath);
        EXPECT_TRUE(now == first || now == second) << now.size() << " bytes";
        std::string folder, name;
        StoredSettings settings;
        EXPECT_EQ(loadSettingsFile(base, settings, folder, name), settingsLoaded);
        EXPECT_FALSE(hasTemporary(temp.path)) << "reading the settings removes the dead write's leftover";
    }
    EXPECT_GT(killedMidWrite, 0);

    // Leftovers under this very process's names (a reused process id) are
    // stepped over too.
    for (int n = 0; n < 50; ++n) writeBytes(settingsPath + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(n), {});
    saveSettings(true);
    EXPECT_EQ(readBytes(settingsPath), second);
}

// Both writers fail under the fault that `setUp` sets in a child process:
// false from each, the old files as they were, nothing new in the folder,
// the recording still in memory. `clear` (if any) lifts the fault, and
// both writes then go through.
template <typename SetUp, typename Clear>
std::string bothWritersFail(ReliabilityOfWrites& test, SetUp setUp, Clear clear) {
    const Bytes oldTape = pattern(50000, 3);
    const Bytes recording = pattern(2 << 20, 4);
    writeBytes(test.tapePath, oldTape);
    test.saveSettings(false);
    const Bytes oldSettings = readBytes(test.settingsPath);
    std::string problem = setUp();
    if (!problem.empty()) return problem;
    const std::vector<std::string> entries = folderEntries(test.temp.path);

    recordInMemory(recording);
    if (tapeWriteBack()) return "the tape write reported success";
    if (readBytes(test.tapePath) != oldTape) return "the old tape changed";
    if (!holdsRecording(recording)) return "the recording was lost";
    StoredSettings changed;
    changed.language = 1;
    if (saveSettingsFile(test.base, changed, "/x/", "y.k7")) return "the settings write reported success";
    if (readBytes(test.settingsPath) != oldSettings) return "the old settings file changed";
    if (folderEntries(test.temp.path) != entries) return "the folder holds a new file";

    if (!clear()) return "ok";
    if (!tapeWriteBack() || readBytes(test.tapePath) != recording) return "the tape is not written once the fault is gone";
    if (!saveSettingsFile(test.base, changed, "/x/", "y.k7")) return "the settings are not written once the fault is gone";
    return "ok";
}

TEST_F(ReliabilityOfWrites, DiskFull) {
    // A small file system of its own in a private mount namespace, filled up;
    // without the right to mount, a file size limit fails the writes the
    // same way part through.
    std::string report = reportFromChild([this] {
        const std::string filler = temp.file("filler");
        bool mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                       mount("tmpfs", temp.path.c_str(), "tmpfs", 0, "size=4m") == 0;
        return bothWritersFail(
            *this,
            [&]() -> std::string {
                if (!mounted) {
                    signal(SIGXFSZ, SIG_IGN);
                    rlimit limit{16, RLIM_INFINITY};  // less than either file
                    return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "no file size limit";
                }
                std::FILE* file = std::fopen(filler.c_str(), "wb");
                std::vector<char> block(4096, 'f');
                while (file && std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
                }
                if (file) std::fclose(file);
                return errno == ENOSPC ? "" : "the file system did not fill up";
            },
            [&] {
                rlimit none{RLIM_INFINITY, RLIM_INFINITY};
                return mounted ? fs::remove(filler) : setrlimit(RLIMIT_FSIZE, &none) == 0;
            });
    });
    EXPECT_EQ(report, "ok");
}

TEST_F(ReliabilityOfWrites, ReadOnlyFolder) {
    // Root writes anywhere, so it runs this as another user; the files stay
    // writable, only the folder is not.
    std::string report = reportFromChild([this] {
        return bothWritersFail(
            *this,
            [&]() -> std::string {
                for (const std::string& path : {tapePath, settingsPath}) chmod(path.c_str(), 0666);
                if (!runningAsRoot()) return chmod(temp.path.c_str(), 0555) == 0 ? "" : "no chmod";
                chmod(temp.path.c_str(), 0755);
                return setgid(65534) == 0 && setuid(65534) == 0 ? "" : "cannot become another user";
            },
            [] { return false; });
    });
    EXPECT_EQ(report, "ok");
}

}  // namespace
