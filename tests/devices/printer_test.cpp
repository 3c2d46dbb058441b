// The printer file: lazy opening, closing after CR, the display-code
// mapping; a file that cannot take bytes loses them and says so once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/bus.h"
#include "core/machine.h"
#include "devices/printer.h"
#include "machine/start.h"

namespace {

std::vector<int> notifications;

namespace fs = std::filesystem;

// Feeds bytes to the printer and compares the file it makes in a temporary folder with the
// expected text. The file is opened by the first byte that needs it and closed by a carriage
// return, so a finished line can be read back at once, while an unfinished one is read after an
// explicit close or a change of folder. A missing file reads back as an empty string, so tests
// that care ask separately whether it exists.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PrinterTest : ::testing::Test {
    fs::path folder;
    fs::path file;

    void SetUp() override {
        notifications.clear();
        HostCallbacks callbacks;
        callbacks.notify = [](int number) { notifications.push_back(number); };
        resetWholeMachine(callbacks);
        std::string pattern = (fs::temp_directory_path() / "zorbanex-printer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / printerFileName;
        setPrinterFolder(folder.string());  // without the final "/"
    }
    void TearDown() override {
        resetPrinter();
        resetMachine();
        fs::remove_all(folder);
    }
    static void print(const std::vector<int>& bytes) {
        for (int byte : bytes) printerWrite(uint8_t(byte));
    }
};

struct PrintCase {
    const char* what;
    std::vector<int> bytes;
    std::string file;  // empty: no file is made
    bool open;         // file left open afterwards
};

// Codes 192 to 222 drop by 96: 193 becomes 97, the letter a, and 222 becomes 126. Code 223 is just
// past that range and stays. A 0 byte prints nothing and does not even open the file.
const PrintCase printCases[] = {
    {"a line", {72, 193, 13}, "Ha\r", false},
    {"a 0 byte", {0}, "", false},
    {"0 bytes between", {65, 0, 66}, "AB", true},
    {"223 stays", {223}, "\xDF", true},
    {"222 becomes ~", {222}, "~", true},
    {"192 becomes `", {192}, "`", true},
    {"255 stays", {255}, "\xFF", true},
    {"127-191 stay", {127, 128, 160, 191}, "\x7F\x80\xA0\xBF", true},
    {"control codes stay", {10, 12, 27}, "\n\f\x1B", true},
    {"CR then more", {65, 13, 66}, "A\rB", true},
    {"empty lines", {13, 13}, "\r\r", false},
};

TEST_F(PrinterTest, BytesReachTheFileAsTheyShould) {
    for (const PrintCase& c : printCases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        print(c.bytes);
        EXPECT_EQ(printer.fd >= 0, c.open);
        // A finished line is on disk without any further closing.
        if (!c.open) {
            EXPECT_EQ(readFile(file), c.file);
        }
        printerClose();
        EXPECT_EQ(fs::exists(file), !c.file.empty());
        EXPECT_EQ(readFile(file), c.file);
    }
}

TEST_F(PrinterTest, AppendsToTheFileOfEarlierRuns) {
    // The stream is a temporary that closes at the end of this statement, so the old text is on
    // disk before the printer opens the file.
    std::ofstream(file, std::ios::binary) << "old\r";
    print({'N', 'E', 'W', 13});
    EXPECT_EQ(readFile(file), "old\rNEW\r");
}

TEST_F(PrinterTest, AFileThatCannotBeOpenedLosesTheByteAndTheNextTriesAgain) {
    fs::path missing = folder / "later";
    setPrinterFolder(missing.string() + "/");
    print({'A', 'B'});
    EXPECT_EQ(printer.fd, -1);
    EXPECT_EQ(notifications, std::vector<int>{printerBytesLost});
    fs::create_directory(missing);
    print({'B', 13});
    EXPECT_EQ(readFile(missing / printerFileName), "B\r");
    EXPECT_EQ(notifications, std::vector<int>{printerBytesLost});
}

// A full disk (/dev/full answers every write so): the bytes are lost, the
// user told once; told again for a new failure after the printer took
// bytes again.
TEST_F(PrinterTest, AFullDiskLosesBytesAndSaysSoOncePerFailure) {
    fs::create_symlink("/dev/full", file);
    print({'A', 'B', 13, 'C', 13});
    EXPECT_EQ(notifications, std::vector<int>{printerBytesLost});
    fs::remove(file);
    print({'D', 13});
    EXPECT_EQ(readFile(file), "D\r");
    fs::remove(file);
    fs::create_symlink("/dev/full", file);
    print({'E', 13});
    EXPECT_EQ(notifications, (std::vector<int>{printerBytesLost, printerBytesLost}));
}

// A fifo nobody reads takes what fits; the port keeps a bounded buffer
// more, loses the rest, and never waits.
TEST_F(PrinterTest, AFifoThatIsNotReadKeepsABoundedBufferAndNeverWaits) {
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    int reader = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    alarm(10);  // a write that waits would hold the test for good
    std::vector<int> line(79, 'x');
    line.push_back(13);
    for (int n = 0; n < 4000; ++n) print(line);
    EXPECT_LE(printer.pending.size(), printerBufferSize);
    EXPECT_EQ(notifications, std::vector<int>{printerBytesLost});
    // Read out, the fifo takes the buffered bytes at the next lines.
    std::vector<char> buffer(1 << 20);
    size_t taken = 0;
    for (int round = 0; round < 4; ++round) {
        for (ssize_t n; (n = read(reader, buffer.data(), buffer.size())) > 0;) taken += size_t(n);
        print(line);
    }
    for (ssize_t n; (n = read(reader, buffer.data(), buffer.size())) > 0;) taken += size_t(n);
    EXPECT_TRUE(printer.pending.empty());
    EXPECT_GE(taken, printerBufferSize + 4 * line.size());
    EXPECT_LT(taken, 4001 * line.size());
    // The reader gone: the write fails (no SIGPIPE ends the program), the bytes are lost.
    close(reader);
    notifications.clear();
    print(line);
    print(line);
    EXPECT_EQ(notifications, std::vector<int>{printerBytesLost});
    alarm(0);
}

TEST_F(PrinterTest, TheBusPrintsThroughTheIoPage) {
    EXPECT_EQ(busRead(0x8010), 2);  // always ready
    busWrite(0x8011, 'P');
    busWrite(0x8011, 13);
    EXPECT_EQ(readFile(file), "P\r");
}

TEST_F(PrinterTest, ANewFolderClosesTheOpenFile) {
    print({'X'});
    setPrinterFolder(folder.string() + "/");
    EXPECT_EQ(printer.fd, -1);
    EXPECT_EQ(readFile(file), "X");
}

}  // namespace
