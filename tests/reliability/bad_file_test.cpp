// Files that are not what they claim: a fifo, a device without end, a file
// hundreds of times too large, given as a tape, as the settings file, as the
// printer file or as a ROM image; and key escapes that only look right. Each is refused at
// once. A case that hung would be stopped by an alarm in its child process.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <sstream>

#include "child_process.h"
#include "core/machine.h"
#include "devices/devices.h"
#include "devices/printer.h"
#include "devices/tape.h"
#include "files/paths.h"
#include "files/settings_file.h"
#include "files/temp_folder.h"
#include "machine/start.h"
#include "tools/headless.h"

namespace {

namespace fs = std::filesystem;

std::string chosenPath;
std::vector<int> notifications;

int choose(const std::string&, std::string& path) {
    path = chosenPath;
    return 0;
}

long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct ReliabilityOfFileKinds : ::testing::Test {
    TempFolder temp;

    void SetUp() override {
        notifications.clear();
        HostCallbacks callbacks;
        callbacks.notify = [](int number) { notifications.push_back(number); };
        resetWholeMachine(callbacks);
        tapeHost.baseFolder = temp.folder();
    }
    void TearDown() override {
        resetDevices();
        resetMachine();
    }

    std::string fifo(const std::string& name) {
        std::string path = temp.file(name);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    // The body in a child that an alarm stops after five seconds.
    template <typename Body>
    static std::string promptly(Body body) {
        return reportFromChild([&] {
            alarm(5);
            return body();
        });
    }
};

TEST_F(ReliabilityOfFileKinds, AFifoIsNoTapeNoSettingsFileAndNoPrinterFile) {
    const std::string tapeFifo = fifo("tape.k7");
    fifo(settingsFileName);
    fifo(printerFileName);
    EXPECT_EQ(promptly([&]() -> std::string {
                  chosenPath = tapeFifo;
                  tapeHost.chooseFile = choose;
                  if (tapeLoad(true) || tape.loaded) return "taken in the dialog";
                  if (notifications != std::vector<int>{tapeOpenError}) return "not reported";
                  return "ok";
              }),
              "ok");
    EXPECT_EQ(promptly([&]() -> std::string {
                  SplitPath split = splitPath(tapeFifo, tapeHost.baseFolder);
                  tape.folder = split.folder;
                  tape.fileName = split.name;
                  return tapeLoad(false) || tape.loaded ? "taken at the start" : "ok";
              }),
              "ok");
    EXPECT_EQ(promptly([&]() -> std::string {
                  std::string folder, name;
                  StoredSettings settings;
                  settings.speedKHz = 1234;
                  if (loadSettingsFile(temp.folder(), settings, folder, name) != settingsInvalid) return "not invalid";
                  return settings.speedKHz == StoredSettings{}.speedKHz ? "ok" : "not the defaults";
              }),
              "ok");
    // Nobody reads the fifo: the bytes are lost, as for a file that cannot be opened.
    EXPECT_EQ(promptly([&]() -> std::string {
                  setPrinterFolder(temp.folder());
                  for (char c : std::string("PRINTED\r")) printerWrite(uint8_t(c));
                  return printer.fd >= 0 ? "left open" : "ok";
              }),
              "ok");
}

TEST_F(ReliabilityOfFileKinds, RomImagesOfTheWrongKindAreRefusedWithoutBeingRead) {
    const std::string huge = temp.file("huge.rom");
    writeBytes(huge, {});
    fs::resize_file(huge, uintmax_t(300) << 20);  // sparse
    const std::string paths[] = {fifo("fifo.rom"), "/dev/zero", huge, temp.folder()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(promptly([&]() -> std::string {
                      HeadlessOptions options;
                      options.rom14k = path;
                      options.seconds = 0;
                      std::ostringstream out, err;
                      long before = peakMemoryKb();
                      if (runHeadless(options, out, err) != headlessBadArguments) return "taken";
                      if (peakMemoryKb() - before > 64 * 1024) return "read into memory";
                      return err.str().find(path) == std::string::npos ? "no message" : "ok";
                  }),
                  "ok");
    }
}

// Each input of the runner that cannot be read is named with the reason.
TEST(ReliabilityOfInputs, TheRunnerNamesTheFileItCannotReadAndWhy) {
    struct Shape {
        const char* name;
        void (*make)(const std::string& path);
        const char* reason;
    };
    const Shape shapes[] = {
        {"missing", [](const std::string&) {}, "No such file or directory"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "a folder"},
        {"a fifo", [](const std::string& p) { mkfifo(p.c_str(), 0666); }, "not a regular file"},
        {"a loop of links", [](const std::string& p) { fs::create_symlink(p, p); }, "Too many levels of symbolic links"},
        {"huge", [](const std::string& p) { writeBytes(p, {}); fs::resize_file(p, uintmax_t(65) << 20); },
         "larger than"},
        {"unreadable", [](const std::string& p) { writeBytes(p, Bytes(14336)); chmod(p.c_str(), 0); },
         "Permission denied"},
    };
    struct Input {
        const char* option;
        void (*set)(HeadlessOptions& options, const std::string& path);
        const char* message;
    };
    const Input inputs[] = {
        {"--tape", [](HeadlessOptions& o, const std::string& p) { o.tapeFile = p; }, "cannot open tape "},
        {"--type", [](HeadlessOptions& o, const std::string& p) { o.typeFile = p; }, "cannot read text file "},
        {"--rom-14k", [](HeadlessOptions& o, const std::string& p) { o.rom14k = p; }, "cannot read ROM image "},
        {"--load-state", [](HeadlessOptions& o, const std::string& p) { o.loadState = p; }, "cannot load state "},
    };
    for (const Shape& shape : shapes) {
        for (const Input& input : inputs) {
            if (std::string(shape.name) == "huge" && std::string(input.option) != "--tape" &&
                std::string(input.option) != "--type")
                continue;  // a ROM or a state of the wrong size has a message of its own
            TempFolder temp;
            const std::string path = temp.file("input file");
            shape.make(path);
            auto check = [&] {
                HeadlessOptions options;
                options.seconds = 0;
                input.set(options, path);
                std::ostringstream out, err;
                EXPECT_NE(runHeadless(options, out, err), headlessDone) << input.option << " " << shape.name;
                EXPECT_NE(err.str().find(input.message + path), std::string::npos) << err.str();
                EXPECT_NE(err.str().find(shape.reason), std::string::npos) << err.str();
            };
            if (std::string(shape.name) == "unreadable")
                checkAsOrdinaryUser(temp.path, check);
            else
                check();
        }
    }
}

// Renamed over, a device or a fifo would be gone for everyone who uses it
// (for root, "/dev/null" itself): a state, a screenshot or the settings
// meant for one is refused with a message naming it, and it stays as it was.
TEST(ReliabilityOfOutputs, ADeviceOrAFifoInPlaceOfAnOutputIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        void (*option)(HeadlessOptions& options, const std::string& path);
        const char* message;
    };
    const Case cases[] = {
        {"state.zst", [](HeadlessOptions& o, const std::string& p) { o.saveState = p; }, "cannot write state"},
        {"shot.png", [](HeadlessOptions& o, const std::string& p) { o.screenshotFile = p; }, "cannot write screenshot"},
        {settingsFileName, [](HeadlessOptions& o, const std::string&) { o.useSettingsFile = true; },
         "cannot write settings"},
    };
    for (const Case& c : cases) {
        for (bool device : {false, true}) {
            WorkingTempFolder temp;
            const std::string path = temp.file(c.name);
            // Only root makes a device node (the null device's numbers); anyone else a fifo.
            if (!device || mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
            }
            const fs::file_type kind = fs::symlink_status(path).type();
            HeadlessOptions options;
            options.seconds = 0.01;
            c.option(options, path);
            std::ostringstream out, err;
            EXPECT_EQ(runHeadless(options, out, err), headlessFailed) << c.name;
            EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
            EXPECT_NE(err.str().find(c.name + std::string(": not a regular file, left as it is")), std::string::npos)
                << err.str();
            EXPECT_EQ(fs::symlink_status(path).type(), kind) << c.name;
            EXPECT_EQ(folderEntries(temp.path), std::vector<std::string>{c.name}) << c.name;
        }
    }
}

TEST(ReliabilityOfArguments, KeyEscapesThatOnlyLookHexadecimalAreRefused) {
    const char* bad[] = {"\\x-1", "\\x 5", "\\x+f", "\\x4", "\\x", "\\xg0", "\\q", "A\\"};
    for (const char* text : bad) {
        std::vector<uint8_t> codes;
        std::string error;
        EXPECT_FALSE(parseKeyText(text, codes, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::vector<uint8_t> codes;
    std::string error;
    ASSERT_TRUE(parseKeyText("\\x4a\\xFF", codes, error)) << error;
    EXPECT_EQ(codes, (std::vector<uint8_t>{0x4A, 0xFF}));
}

}  // namespace
