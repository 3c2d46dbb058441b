// The settings file: its exact bytes, each field's test, the stored tape
// path, and files that are missing, short or foreign.
#include "core/machine.h"
#include "files/settings_file.h"
#include "reliability/child_process.h"
#include "temp_folder.h"

namespace {

const Bytes defaultHeader = {0x01, 0x00, 0x01, 0x01, 0x03, 0xE8, 0x01, 0x00,
                             0x64, 0x00, 0x64, 0x00, 0x00, 0xF0, 0x00, 0x00};

class SettingsFile : public ::testing::Test {
protected:
    TempFolder temp;
    std::string base = temp.folder();
    std::string tapeFolder = "untouched/";
    std::string tapeFileName = "untouched.k7";

    void SetUp() override { resetMachine(); }
    void TearDown() override { resetMachine(); }

    std::string iniPath() const { return base + "zorbanex.ini"; }

    SettingsStatus loadFrom(const Bytes& bytes) {
        writeBytes(iniPath(), bytes);
        return loadSettingsFile(base, tapeFolder, tapeFileName);
    }

    static void expectDefaults() {
        MachineConfig defaults;
        const MachineConfig& c = machine.config;
        EXPECT_EQ(c.language, defaults.language);
        EXPECT_EQ(c.ramOption, defaults.ramOption);
        EXPECT_EQ(c.basicOption, defaults.basicOption);
        EXPECT_EQ(c.speedKHz, defaults.speedKHz);
        EXPECT_EQ(c.stopOnInvalidOpcode, defaults.stopOnInvalidOpcode);
        EXPECT_EQ(c.zoomWidth, defaults.zoomWidth);
        EXPECT_EQ(c.zoomHeight, defaults.zoomHeight);
        EXPECT_EQ(c.tapeWriteProtect, defaults.tapeWriteProtect);
        EXPECT_EQ(c.spareFlag, defaults.spareFlag);
        EXPECT_EQ(c.breakAddress, defaults.breakAddress);
        EXPECT_EQ(c.dumpAddress, defaults.dumpAddress);
    }
};

TEST_F(SettingsFile, DefaultsWithoutATapeGiveTheKnownBytes) {
    setDefaultSettings(tapeFileName);
    EXPECT_TRUE(tapeFileName.empty());
    EXPECT_TRUE(saveSettingsFile(base, "", ""));
    Bytes expected = defaultHeader;
    expected.push_back(0);
    EXPECT_EQ(readBytes(iniPath()), expected);
}

TEST_F(SettingsFile, WritesEveryFieldAndThePathExactly) {
    MachineConfig& c = machine.config;
    c = {1, 0, 0, 9999, true, 150, 999, false, true, 0xC012, 0x1234};
    EXPECT_TRUE(saveSettingsFile(base, "/home/tapes/", "jeu.k7"));
    Bytes expected = {0x01, 0x01, 0x00, 0x18, 0x27, 0x0F, 0x00, 0x00, 0x96, 0x03, 0xE7, 0xC0, 0x12, 0x12, 0x34, 0x00};
    for (char ch : std::string("/home/tapes/jeu.k7")) expected.push_back(uint8_t(ch));
    expected.push_back(0);
    EXPECT_EQ(readBytes(iniPath()), expected);

    // One-byte fields keep their low 8 bits.
    c.ramOption = -5;
    c.basicOption = 14;
    auto header = settingsHeader(c);
    EXPECT_EQ(header[2], 0xFB);
    EXPECT_EQ(header[6], 0x0E);
}

TEST_F(SettingsFile, RoundTripKeepsSettingsAndTape) {
    machine.config = {1, 0, 0, 2500, true, 75, 200, false, true, 0x4000, 0x8000};
    ASSERT_TRUE(saveSettingsFile(base, "/data/k7/", "basic.k7"));
    resetMachine();
    EXPECT_EQ(loadSettingsFile(base, tapeFolder, tapeFileName), settingsLoaded);
    auto header = settingsHeader(machine.config);
    Bytes file = readBytes(iniPath());
    ASSERT_GE(file.size(), 16u);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
    EXPECT_EQ(tapeFolder, "/data/k7/");
    EXPECT_EQ(tapeFileName, "basic.k7");
}

// One field at a time, over the default header: the value is taken only if it passes its test.
TEST_F(SettingsFile, EachFieldIsTakenOnlyWhenValid) {
    struct FieldCase {
        int offset;
        Bytes bytes;
        int MachineConfig::*field;
        int expected;
    };
    const FieldCase cases[] = {
        {1, {0x01}, &MachineConfig::language, 1},
        {1, {0x02}, &MachineConfig::language, 0},
        {1, {0x80}, &MachineConfig::language, 0},
        {2, {0x00}, &MachineConfig::ramOption, 0},
        {2, {0x02}, &MachineConfig::ramOption, 2},
        {2, {0x03}, &MachineConfig::ramOption, 1},
        {2, {0x30}, &MachineConfig::ramOption, 1},
        {2, {0x80}, &MachineConfig::ramOption, 1},
        {2, {0xFF}, &MachineConfig::ramOption, 1},
        {4, {0x00, 0x63}, &MachineConfig::speedKHz, 1000},
        {4, {0x00, 0x64}, &MachineConfig::speedKHz, 100},
        {4, {0x27, 0x0F}, &MachineConfig::speedKHz, 9999},
        {4, {0x27, 0x10}, &MachineConfig::speedKHz, 1000},
        {6, {0x00}, &MachineConfig::basicOption, 0},
        {6, {0x02}, &MachineConfig::basicOption, 1},
        {6, {0x0E}, &MachineConfig::basicOption, 1},
        {6, {0x80}, &MachineConfig::basicOption, 1},
        {6, {0xFF}, &MachineConfig::basicOption, 1},
        {7, {0x03, 0xE8}, &MachineConfig::zoomWidth, 100},
        {7, {0x03, 0xE7}, &MachineConfig::zoomWidth, 999},
        {7, {0x00, 0x00}, &MachineConfig::zoomWidth, 100},
        {7, {0x00, 0x01}, &MachineConfig::zoomWidth, 1},
        {9, {0x00, 0x00}, &MachineConfig::zoomHeight, 100},
        {9, {0x00, 0xC8}, &MachineConfig::zoomHeight, 200},
        {11, {0xFF, 0xFF}, &MachineConfig::breakAddress, 0xFFFF},
        {13, {0xF0, 0x00}, &MachineConfig::dumpAddress, 0xF000},
        {13, {0x00, 0x00}, &MachineConfig::dumpAddress, 0},
    };
    for (const FieldCase& c : cases) {
        resetMachine();
        Bytes file = defaultHeader;
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + c.offset);
        EXPECT_EQ(loadFrom(file), settingsLoaded);
        EXPECT_EQ(machine.config.*c.field, c.expected) << "offset " << c.offset << " value " << int(c.bytes[0]);
    }
}

TEST_F(SettingsFile, FlagsAreAlwaysTakenFromTheirBits) {
    struct FlagCase {
        uint8_t flags;
        bool writeProtect, stopOnInvalid, spare;
    };
    const FlagCase cases[] = {
        {0x00, false, false, false}, {0x01, true, false, false}, {0x08, false, true, false},
        {0x10, false, false, true},  {0xE6, false, false, false}, {0xFF, true, true, true},
    };
    for (const FlagCase& c : cases) {
        Bytes file = defaultHeader;
        file[3] = c.flags;
        EXPECT_EQ(loadFrom(file), settingsLoaded);
        EXPECT_EQ(machine.config.tapeWriteProtect, c.writeProtect) << int(c.flags);
        EXPECT_EQ(machine.config.stopOnInvalidOpcode, c.stopOnInvalid) << int(c.flags);
        EXPECT_EQ(machine.config.spareFlag, c.spare) << int(c.flags);
    }
}

TEST_F(SettingsFile, StoredPathGivesTheTapeFolderAndName) {
    struct PathCase {
        const char* name;
        std::string stored;  // the bytes after the header
        std::string folder;  // "" stands for the base folder
        std::string fileName;
    };
    std::string longName = "/t/" + std::string(300, 'a');
    const PathCase cases[] = {
        {"no path at all", "", "", ""},
        {"only the NUL", std::string(1, '\0'), "", ""},
        {"full path", std::string("/home/k7/jeu.k7\0", 16), "/home/k7/", "jeu.k7"},
        {"no NUL before the end", "/home/k7/jeu.k7", "/home/k7/", "jeu.k7"},
        {"bare name is dropped", std::string("jeu.k7\0", 7), "", ""},
        {"folder only", std::string("/home/k7/\0", 10), "/home/k7/", ""},
        {"later paths ignored", std::string("/a/one.k7\0/b/two.k7\0/c/three.k7\0", 32), "/a/", "one.k7"},
        {"cut after 260 bytes", longName, "/t/", std::string(257, 'a')},
    };
    for (const PathCase& c : cases) {
        Bytes file = defaultHeader;
        file.insert(file.end(), c.stored.begin(), c.stored.end());
        EXPECT_EQ(loadFrom(file), settingsLoaded) << c.name;
        EXPECT_EQ(tapeFolder, c.folder.empty() ? base : c.folder) << c.name;
        EXPECT_EQ(tapeFileName, c.fileName) << c.name;
    }
}

// Missing, short, foreign or unreadable: every default stays, the tape is
// cleared, and the result tells the caller to greet a first run.
TEST_F(SettingsFile, BadFilesKeepEveryDefault) {
    struct BadCase {
        const char* name;
        void (*prepare)(const std::string& iniPath);
        SettingsStatus expected;
    };
    const BadCase cases[] = {
        {"missing", [](const std::string&) {}, settingsMissing},
        {"empty", [](const std::string& p) { writeBytes(p, {}); }, settingsInvalid},
        {"15 bytes",
         [](const std::string& p) { writeBytes(p, Bytes(defaultHeader.begin(), defaultHeader.end() - 1)); },
         settingsInvalid},
        {"format 2",
         [](const std::string& p) {
             Bytes file = {0x02, 0x01, 0x00, 0x18, 0x27, 0x0F, 0x00, 0x00,
                           0x96, 0x00, 0x96, 0x12, 0x34, 0x56, 0x78, 0x00};
             for (char ch : std::string("/a/b.k7")) file.push_back(uint8_t(ch));
             writeBytes(p, file);
         },
         settingsInvalid},
        {"foreign text", [](const std::string& p) { writeBytes(p, Bytes(4000, 'x')); }, settingsInvalid},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, settingsInvalid},
    };
    for (const BadCase& c : cases) {
        TempFolder folder;
        base = folder.folder();
        c.prepare(iniPath());
        machine.config.language = 1;
        machine.config.speedKHz = 5000;
        tapeFileName = "old.k7";
        tapeFolder = "/old/";
        EXPECT_EQ(loadSettingsFile(base, tapeFolder, tapeFileName), c.expected) << c.name;
        expectDefaults();
        EXPECT_TRUE(tapeFileName.empty()) << c.name;
    }
}

TEST_F(SettingsFile, SavingWhereItCannotGoReportsFailureAndLeavesNothing) {
    std::string gone = base + "missing/";
    EXPECT_FALSE(saveSettingsFile(gone, "", ""));
    EXPECT_FALSE(std::filesystem::exists(gone));

    // An old file stays whole when the new one cannot be written over it.
    writeBytes(iniPath(), defaultHeader);
    checkAsOrdinaryUser(temp.path, [&] {
        std::filesystem::permissions(temp.path, std::filesystem::perms(0555));
        machine.config.language = 1;
        EXPECT_FALSE(saveSettingsFile(base, "", ""));
        EXPECT_EQ(readBytes(iniPath()), defaultHeader);
        EXPECT_EQ(folderEntries(temp.path), std::vector<std::string>{"zorbanex.ini"});
    });
}

}  // namespace
