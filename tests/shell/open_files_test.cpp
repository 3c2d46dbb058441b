// Files given on the command line or dropped on the window, and the
// command line itself.
#include "assets/menu_template.h"
#include "machine/injector.h"
#include "devices/tape.h"
#include "shell/clipboard_commands.h"
#include "shell/open_files.h"
#include "reliability/child_process.h"
#include "shell_fixture.h"

// Runs parseCommandLine on whole argument lists, without a window. Help, error and files are
// independent results: "-h x.k7" asks for help and still keeps the file.
TEST(CommandLine, FilesOptionsAndTheirEnd) {
    struct Case {
        std::vector<std::string> arguments;
        bool help;
        bool error;
        std::vector<std::string> files;
    };
    // After "--" nothing is an option any more, so "--help" there is a file name, as is a lone "-"
    // anywhere. An unknown option gives an error and is not taken for a file.
    const Case cases[] = {
        {{}, false, false, {}},
        {{"game.k7", "hello.bas"}, false, false, {"game.k7", "hello.bas"}},
        {{"--help"}, true, false, {}},
        {{"-h", "x.k7"}, true, false, {"x.k7"}},
        {{"--fast"}, false, true, {}},
        {{"--", "-odd.bas", "--help"}, false, false, {"-odd.bas", "--help"}},
        {{"-"}, false, false, {"-"}},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.help, c.help) << testing::PrintToString(c.arguments);
        // The table says just whether there is an error; the check after the loop makes sure that
        // its text names the option refused.
        EXPECT_EQ(!line.error.empty(), c.error) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.files, c.files);
    }
    EXPECT_NE(parseCommandLine({"--fast"}).error.find("--fast"), std::string::npos);
    EXPECT_NE(commandLineHelp().find("zorbanex [FILE...]"), std::string::npos);
}

TEST(CommandLine, TheRoleOfAFileIsItsExtensionInAnyCase) {
    EXPECT_EQ(fileRoleFor("/t/GAME.K7"), FileRole::tape);
    EXPECT_EQ(fileRoleFor("list.Bas"), FileRole::listing);
    EXPECT_EQ(fileRoleFor("notes.txt"), FileRole::listing);
    EXPECT_EQ(fileRoleFor("here.ZST"), FileRole::state);
    EXPECT_EQ(fileRoleFor("picture.png"), FileRole::unknown);
    // The dot belongs to the folder's name, so it must not count: the extension is looked for in
    // the last part of the path.
    EXPECT_EQ(fileRoleFor("/dir.k7/noext"), FileRole::unknown);
}

TEST_F(ShellTest, OpenedFilesGoToTheRecorderOrTheInjectorAndOthersAreRefused) {
    writeSettings(1);
    ASSERT_EQ(startUp(), StartUp::running);
    std::ofstream(folder / "game.k7", std::ios::binary) << "abcd";
    std::ofstream(folder / "hello.bas") << "10 PRINT 1\n";
    // Two good files, then two bad ones. A bad one must not undo what was opened before it, and
    // the boxes come in the order of the files.
    openFiles({"game.k7", (folder / "hello.bas").string(), "picture.png", "missing.bas"});
    EXPECT_TRUE(tape.loaded);
    EXPECT_EQ(tape.fileName, "game.k7") << "a name alone is taken from the base folder";
    EXPECT_EQ(tape.length, 4);
    EXPECT_EQ(injector.state, injectorPending);
    // "10 PRINT 1" has 10 characters, and the line end makes 11.
    EXPECT_EQ(injector.length, 11u);
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[0].text, "Neither a tape (.k7), a state (.zst) nor a text (.bas, .txt):\npicture.png");
    EXPECT_EQ(fake.boxes[1].text, "Cannot read the file:\n" + shell.baseFolder + "missing.bas");
    EXPECT_EQ(injector.length, 11u) << "the unreadable one left the text to type alone";
}

TEST_F(ShellTest, CopyScreenTextCutsTheBlanksAndKeepsTheSixteenLines) {
    writeSettings(1);
    ASSERT_EQ(startUp(), StartUp::running);
    std::string text = screenTextForClipboard();
    // Sixteen line ends for sixteen lines: the last line has one too, and blank lines are kept.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
    // No blank stands before a line end, so the padding on the right of each line was cut.
    EXPECT_EQ(text.find(" \n"), std::string::npos);
    onMainCommand(commandCopyScreenText);
    EXPECT_EQ(fake.clipboard, text);
    fake.clipboardFails = true;
    onMainCommand(commandCopyScreenText);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Clipboard access error");
}

TEST_F(ShellTest, ATapeThatCannotBeReadIsNamedAndTheTapeInTheRecorderStays) {
    writeSettings(1);
    ASSERT_EQ(startUp(), StartUp::running);
    std::ofstream(folder / "game.k7", std::ios::binary) << "abcd";
    // A folder with a tape's extension: its name gives it the tape's role, so it gets as far as
    // the reading and must fail there like a missing file.
    std::filesystem::create_directory(folder / "folder.k7");
    // A good tape goes in first, so that there is something to lose when the next one fails.
    openFiles({"game.k7"});
    ASSERT_TRUE(tape.loaded);
    for (const char* bad : {"missing.k7", "folder.k7"}) {
        // Emptied for each name, so that one box means one message for this file.
        fake.boxes.clear();
        openFiles({bad});
        ASSERT_EQ(fake.boxes.size(), 1u) << bad;
        EXPECT_EQ(fake.boxes[0].text, "Cannot read the file:\n" + shell.baseFolder + bad);
        EXPECT_TRUE(tape.loaded) << bad;
        EXPECT_EQ(tape.fileName, "game.k7") << bad;
        EXPECT_EQ(tape.length, 4) << bad;
    }
}

// Files the user may not read, dropped or given on the command line: each
// named in a box, nothing typed, the recorder left empty. Root reads them
// all, so the checks run as an ordinary user.
TEST_F(ShellTest, FilesThatMayNotBeReadAreNamedAndLeftAlone) {
    writeSettings(1);
    ASSERT_EQ(startUp(), StartUp::running);
    for (const char* name : {"locked.bas", "locked.k7"}) {
        // Written first and locked afterwards, since without permissions the file could not be
        // filled.
        std::ofstream(folder / name) << "10 PRINT 1\n";
        std::filesystem::permissions(folder / name, std::filesystem::perms::none);
    }
    checkAsOrdinaryUser(folder, [&] {
        openFiles({"locked.bas", "locked.k7"});
        ASSERT_EQ(fake.boxes.size(), 2u);
        EXPECT_EQ(fake.boxes[0].text, "Cannot read the file:\n" + shell.baseFolder + "locked.bas");
        EXPECT_EQ(fake.boxes[1].text, "Cannot read the file:\n" + shell.baseFolder + "locked.k7");
        // Nothing was opened before these two files, so an idle injector and an empty recorder
        // show that neither left a part of itself behind.
        EXPECT_EQ(injector.state, injectorIdle);
        EXPECT_FALSE(tape.loaded);
    });
}
