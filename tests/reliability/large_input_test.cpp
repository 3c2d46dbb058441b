// Inputs far larger than the machine: tape and text files of hundreds of
// megabytes, and megabytes of text typed in through the keyboard simulation
// while the window's timer keeps ticking.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "core/cpu.h"
#include "core/machine.h"
#include "devices/devices.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "files/temp_folder.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "machine/start.h"
#include "tools/headless.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// In bytes this is 314,572,800. The memory check below depends on the gap between this size and
// its 64 MB allowance, so the two must stay far apart.
constexpr uintmax_t hugeSize = uintmax_t(300) << 20;

// Linux gives ru_maxrss in kilobytes and as a high-water mark that never falls. A difference
// between two calls therefore shows only growth beyond the highest point the process had already
// reached.
long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The file is created empty and then extended, so its whole length is a hole that reads back as
// zeros.
std::string sparseFile(const TempFolder& temp, const std::string& name, uintmax_t size) {
    std::string path = temp.file(name);
    writeBytes(path, {});
    fs::resize_file(path, size);  // sparse: no disk, and nothing to read
    return path;
}

struct ReliabilityOfLargeInputs : ::testing::Test {
    TempFolder temp;
    std::vector<int> notifications;
    // The notification hook is a lambda without captures, so it finds the running fixture through
    // this pointer. SetUp has to set it before anything can post a notification.
    static inline ReliabilityOfLargeInputs* current = nullptr;

    void SetUp() override {
        current = this;
        HostCallbacks callbacks;
        callbacks.notify = [](int number) { current->notifications.push_back(number); };
        resetWholeMachine(callbacks);
        tapeHost.baseFolder = temp.folder();
    }
    void TearDown() override {
        resetDevices();
        resetMachine();
    }
};

std::string chosenPath;

// Plays the part of the file dialog: it answers at once with chosenPath, which must be set before
// tapeLoad(true) is called.
int choose(const std::string&, std::string& path) {
    path = chosenPath;
    return 0;
}

// The check on tape.data makes sure that a refused load leaves no buffer behind, beyond merely
// reporting failure.
bool tapeRefusedInTheDialog(const std::string& path) {
    chosenPath = path;
    tapeHost.chooseFile = choose;
    return !tapeLoad(true) && !tape.loaded && !tape.data;
}

// With false, tapeLoad takes the file from tape.folder and tape.fileName, so the path is split
// into those two fields first.
bool tapeRefusedFromTheSettings(const std::string& path) {
    SplitPath split = splitPath(path, tapeHost.baseFolder);
    tape.folder = split.folder;
    tape.fileName = split.name;
    return !tapeLoad(false) && !tape.loaded && !tape.data;
}

bool textRefused(const std::string& path) { return loadFileText(path) == textTooLarge && !injector.text; }

TEST_F(ReliabilityOfLargeInputs, HugeFilesAreRefusedAtOnceWithoutTheirSizeInMemory) {
    const std::string tapePath = sparseFile(temp, "huge.k7", hugeSize);
    const std::string textPath = sparseFile(temp, "huge.txt", hugeSize);
    struct Case {
        const char* what;
        bool (*refused)(const std::string& path);
        // A reference, bound to the path strings declared above, which must outlive the table.
        const std::string& path;
        std::vector<int> notifications;
    };
    // Only the tape picked in the dialog is expected to notify. The tape from the settings is
    // refused silently, and the text is refused through the return value alone.
    const Case cases[] = {
        {"a tape chosen in the dialog", tapeRefusedInTheDialog, tapePath, {tapeOpenError}},
        {"a tape named in the settings", tapeRefusedFromTheSettings, tapePath, {}},
        {"a text to type", textRefused, textPath, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notifications.clear();
        long before = peakMemoryKb();
        Clock::time_point start = Clock::now();
        EXPECT_TRUE(c.refused(c.path));
        EXPECT_LT(millisecondsSince(start), 1000);
        EXPECT_LT(peakMemoryKb() - before, 64 * 1024);  // far below the file's 300 MB
        EXPECT_EQ(notifications, c.notifications);
    }
    EXPECT_EQ(fs::file_size(tapePath), hugeSize);  // refused, not truncated
}

TEST_F(ReliabilityOfLargeInputs, TapeAtTheLimitLoadsAndDropsWhatWouldPassIt) {
    const std::string path = sparseFile(temp, "full.k7", maxTapeSize);
    tape.folder = temp.folder();
    tape.fileName = "full.k7";
    ASSERT_TRUE(tapeLoad(false));
    EXPECT_EQ(tape.length, maxTapeSize);
    machine.config.tapeWriteProtect = false;
    tapeSeek(maxTapeSize);
    notifications.clear();
    for (int i = 0; i < 1000; ++i) tapeWriteByte(0x55);
    EXPECT_EQ(tape.length, maxTapeSize);
    EXPECT_EQ(tape.position, maxTapeSize);
    EXPECT_FALSE(tape.modified);
    EXPECT_EQ(notifications, std::vector<int>{tapeEndOfTape}) << "told once, not per byte";
    tapeSeek(maxTapeSize);  // wound again: a new SAVE that finds no room is told again
    tapeWriteByte(0x55);
    EXPECT_EQ(notifications, (std::vector<int>{tapeEndOfTape, tapeEndOfTape}));
}

// The machine booted on its own firmware, waiting at its first prompt, and
// the window's timer tick while text is typed: ten feeder calls.
struct ReliabilityOfTyping : ReliabilityOfLargeInputs {
    void SetUp() override {
        ReliabilityOfLargeInputs::SetUp();
        HeadlessOptions options;
        options.untilIdle = true;
        std::ostringstream out, err;
        ASSERT_EQ(runHeadless(options, out, err), headlessDone) << err.str();
    }

    // The state is tested once per tick, before the ten calls. When nothing is pending the result
    // is close to zero, which the check after injectorStop uses.
    static double tickMilliseconds() {
        Clock::time_point start = Clock::now();
        if (injector.state == injectorPending)
            for (int call = 0; call < 10; ++call) injectorFeed();
        return millisecondsSince(start);
    }

    static bool waitsForKey() {
        for (int slice = 0; slice < 2000; ++slice) {
            if ((machine.cpu.PC == firmwareKeyWait || machine.cpu.PC == firmwareKeyWaitBranch) &&
                !keyLatched())
                return true;
            runCycles(500);
        }
        return false;
    }
};

TEST_F(ReliabilityOfTyping, MegabytesOfTextKeepEveryTickShortAndStopAtOnce) {
    std::string listing;
    // Whole lines are added until the text reaches 4,194,304 characters, so it ends just past that
    // size and never in the middle of a line.
    for (int line = 10; listing.size() < (4u << 20); line += 10)
        listing += std::to_string(line) + " PRINT \"A LINE OF THE LISTING\"\r\n";
    const std::string oneLine(4u << 20, 'x');
    // A machine that never asks for a key: every call spends its whole bound.
    const uint8_t busyLoop[] = {0x20, 0xFE};  // BRA *
    struct Case {
        const char* what;
        const std::string& text;
        bool busy;
    };
    const Case cases[] = {
        {"a listing", listing, false},
        {"one line without end", oneLine, false},
        {"a machine that never waits for a key", listing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(waitsForKey());
        writeBytes(temp.file("text.txt"), Bytes(c.text.begin(), c.text.end()));
        ASSERT_EQ(loadFileText(temp.file("text.txt")), textLoaded);
        injector.state = injectorPending;
        // Taken before PC is redirected, so that the busy case can put the CPU back at the prompt
        // afterwards.
        const CpuRegisters atPrompt = machine.cpu;
        if (c.busy) {
            // The offset 0xFE is -2, counted from the next instruction: from 0x3002 the branch
            // goes back to 0x3000, and the CPU never leaves it.
            std::copy(std::begin(busyLoop), std::end(busyLoop), machine.bus.ram.begin() + 0x3000);
            machine.cpu.PC = 0x3000;
        }

        double longest = 0;
        for (int tick = 0; tick < 50; ++tick) longest = std::max(longest, tickMilliseconds());
        // A tick is 78 ms of the window's time; a generous margin for slow
        // and instrumented builds, still far from a hang.
        EXPECT_LT(longest, 500);
        // Fifty ticks make 500 feeder calls, too few to finish 4 MB, so the text must still be
        // under way.
        EXPECT_EQ(injector.state, injectorPending);
        // In the busy loop no character may be consumed. Otherwise more than 500 characters in 500
        // calls means that a call types more than one on average.
        if (c.busy)
            EXPECT_EQ(injector.readIndex, 0u);
        else
            EXPECT_GT(injector.readIndex, 500u);

        injectorStop();
        EXPECT_EQ(injector.state, injectorIdle);
        EXPECT_EQ(injector.text, nullptr);
        EXPECT_EQ(injector.length, 0u);
        EXPECT_LT(tickMilliseconds(), 1);  // the next tick types nothing
        // Without the saved registers the CPU would keep spinning at 0x3000, and the wait below
        // would run out of slices.
        if (c.busy) machine.cpu = atPrompt;
        EXPECT_TRUE(waitsForKey());  // the firmware takes keys again
    }
}

}  // namespace
