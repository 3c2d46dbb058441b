// The settings file: its exact bytes, each field's test, the stored tape
// path, and files that are missing, short or foreign.
#include "files/settings_file.h"
#include "reliability/child_process.h"
#include "temp_folder.h"

namespace {

// Checks the settings file in both directions: what saving writes byte for byte, and what loading
// puts into the shared machine.config and the two tape strings. These 16 bytes are the valid
// starting point; tests append a path, change a few bytes or cut the block short, and the result
// is written to the ini file and loaded. Numbers of two bytes are stored high byte first, so 0x03,
// 0xE8 is a speed of 1000. Because the machine is global, the fixture resets it before and after
// each test.
const Bytes defaultHeader = {0x01, 0x00, 0x01, 0x01, 0x03, 0xE8, 0x01, 0x00,
                             0x64, 0x00, 0x64, 0x00, 0x00, 0xF0, 0x00, 0x00};

class SettingsFile : public ::testing::Test {
protected:
    TempFolder temp;
    std::string base = temp.folder();
    std::string tapeFolder = "untouched/";
    std::string tapeFileName = "untouched.k7";
    StoredSettings settings;

    std::string iniPath() const { return base + "zorbanex.ini"; }

    SettingsStatus loadFrom(const Bytes& bytes) {
        writeBytes(iniPath(), bytes);
        return loadSettingsFile(base, settings, tapeFolder, tapeFileName);
    }

    void expectDefaults() const {
        StoredSettings defaults;
        const StoredSettings& c = settings;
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
    setDefaultSettings(settings, tapeFileName);
    EXPECT_TRUE(tapeFileName.empty());
    EXPECT_TRUE(saveSettingsFile(base, settings, "", ""));
    Bytes expected = defaultHeader;
    expected.push_back(0);
    EXPECT_EQ(readBytes(iniPath()), expected);
}

TEST_F(SettingsFile, WritesEveryFieldAndThePathExactly) {
    StoredSettings& c = settings;
    c = {1, 0, 0, 9999, true, 150, 999, false, true, 0xC012, 0x1234};
    EXPECT_TRUE(saveSettingsFile(base, settings, "/home/tapes/", "jeu.k7"));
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
    settings = {1, 0, 0, 2500, true, 75, 200, false, true, 0x4000, 0x8000};
    ASSERT_TRUE(saveSettingsFile(base, settings, "/data/k7/", "basic.k7"));
    settings = StoredSettings{};
    EXPECT_EQ(loadSettingsFile(base, settings, tapeFolder, tapeFileName), settingsLoaded);
    auto header = settingsHeader(settings);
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
        int StoredSettings::*field;
        int expected;
    };
    const FieldCase cases[] = {
        {1, {0x01}, &StoredSettings::language, 1},
        {1, {0x02}, &StoredSettings::language, 0},
        {1, {0x80}, &StoredSettings::language, 0},
        {2, {0x00}, &StoredSettings::ramOption, 0},
        {2, {0x02}, &StoredSettings::ramOption, 2},
        {2, {0x03}, &StoredSettings::ramOption, 1},
        {2, {0x30}, &StoredSettings::ramOption, 1},
        {2, {0x80}, &StoredSettings::ramOption, 1},
        {2, {0xFF}, &StoredSettings::ramOption, 1},
        {4, {0x00, 0x63}, &StoredSettings::speedKHz, 1000},
        {4, {0x00, 0x64}, &StoredSettings::speedKHz, 100},
        {4, {0x27, 0x0F}, &StoredSettings::speedKHz, 9999},
        {4, {0x27, 0x10}, &StoredSettings::speedKHz, 1000},
        {6, {0x00}, &StoredSettings::basicOption, 0},
        {6, {0x02}, &StoredSettings::basicOption, 1},
        {6, {0x0E}, &StoredSettings::basicOption, 1},
        {6, {0x80}, &StoredSettings::basicOption, 1},
        {6, {0xFF}, &StoredSettings::basicOption, 1},
        {7, {0x03, 0xE8}, &StoredSettings::zoomWidth, 100},
        {7, {0x03, 0xE7}, &StoredSettings::zoomWidth, 999},
        {7, {0x00, 0x00}, &StoredSettings::zoomWidth, 100},
        {7, {0x00, 0x01}, &StoredSettings::zoomWidth, 1},
        {9, {0x00, 0x00}, &StoredSettings::zoomHeight, 100},
        {9, {0x00, 0xC8}, &StoredSettings::zoomHeight, 200},
        {11, {0xFF, 0xFF}, &StoredSettings::breakAddress, 0xFFFF},
        {13, {0xF0, 0x00}, &StoredSettings::dumpAddress, 0xF000},
        {13, {0x00, 0x00}, &StoredSettings::dumpAddress, 0},
    };
    for (const FieldCase& c : cases) {
        settings = StoredSettings{};
        Bytes file = defaultHeader;
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + c.offset);
        EXPECT_EQ(loadFrom(file), settingsLoaded);
        EXPECT_EQ(settings.*c.field, c.expected) << "offset " << c.offset << " value " << int(c.bytes[0]);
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
        EXPECT_EQ(settings.tapeWriteProtect, c.writeProtect) << int(c.flags);
        EXPECT_EQ(settings.stopOnInvalidOpcode, c.stopOnInvalid) << int(c.flags);
        EXPECT_EQ(settings.spareFlag, c.spare) << int(c.flags);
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
        // Cut short, a longer one would name another file.
        {"longer than 260 bytes: none", longName, "", ""},
        {"260 bytes and the NUL", "/t/" + std::string(257, 'a') + '\0', "/t/", std::string(257, 'a')},
        {"260 bytes to the end", "/t/" + std::string(257, 'a'), "/t/", std::string(257, 'a')},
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
        settings.language = 1;
        settings.speedKHz = 5000;
        tapeFileName = "old.k7";
        tapeFolder = "/old/";
        EXPECT_EQ(loadSettingsFile(base, settings, tapeFolder, tapeFileName), c.expected) << c.name;
        expectDefaults();
        EXPECT_TRUE(tapeFileName.empty()) << c.name;
    }
}

TEST_F(SettingsFile, SavingWhereItCannotGoReportsFailureAndLeavesNothing) {
    std::string gone = base + "missing/";
    EXPECT_FALSE(saveSettingsFile(gone, settings, "", ""));
    EXPECT_FALSE(std::filesystem::exists(gone));

    // An old file stays whole when the new one cannot be written over it.
    writeBytes(iniPath(), defaultHeader);
    checkAsOrdinaryUser(temp.path, [&] {
        std::filesystem::permissions(temp.path, std::filesystem::perms(0555));
        settings.language = 1;
        EXPECT_FALSE(saveSettingsFile(base, settings, "", ""));
        EXPECT_EQ(readBytes(iniPath()), defaultHeader);
        EXPECT_EQ(folderEntries(temp.path), std::vector<std::string>{"zorbanex.ini"});
    });
}

}  // namespace
