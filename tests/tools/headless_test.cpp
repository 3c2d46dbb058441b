// The headless runner: its command line, and whole runs of the machine
// with a small echo ROM (tools/echo_rom.asm) typed at through the injector
// and through the keyboard latch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/headless.h"

namespace fs = std::filesystem;

namespace {

TEST(HeadlessArguments, GoodAndBadCommandLines) {
    struct Case {
        // `errorPart` is a piece of the expected message. An empty one is found in any text, so
        // the good rows check only the result.
        std::vector<std::string> arguments;
        bool ok;
        const char* errorPart;
    };
    // The doubled backslashes are C++ spelling: the parser receives A\q and \x4. A number must be
    // valid to its last character, so 1000x is refused and not read as 1000.
    const Case cases[] = {
        {{"--basic", "8k", "--ram", "16k", "--speed", "9999", "--until-idle", "--screen"}, true, ""},
        {{"--keys", "RUN\\r", "--seconds", "2.5", "--cycles"}, true, ""},
        {{"--basic", "16k"}, false, "--basic takes 14k or 8k"},
        {{"--ram"}, false, "missing value after --ram"},
        {{"--speed", "99"}, false, "--speed takes"},
        {{"--speed", "1000x"}, false, "--speed takes"},
        {{"--seconds", "-1"}, false, "--seconds takes"},
        {{"--keys", "A\\q"}, false, "unknown escape"},
        {{"--keys", "\\x4"}, false, "two hexadecimal digits"},
        {{"--frobnicate"}, false, "unknown option --frobnicate"},
    };
    for (const Case& c : cases) {
        // New for each row, so neither an option nor a message left by an earlier row can make a
        // later one pass.
        HeadlessOptions options;
        std::string error;
        EXPECT_EQ(parseHeadlessArguments(c.arguments, options, error), c.ok) << c.arguments[0];
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    HeadlessOptions options;
    std::string error;
    ASSERT_TRUE(parseHeadlessArguments({"--basic", "8k", "--ram", "16k", "--speed", "2000"}, options, error));
    // The options hold the number of the choice, not a size: both 8k and 16k are stored as 0.
    EXPECT_EQ(options.basicOption, 0);
    EXPECT_EQ(options.ramOption, 0);
    EXPECT_EQ(options.speedKHz, 2000);
}

TEST(HeadlessArguments, KeyTextEscapesAndCharacterCodes) {
    std::vector<uint8_t> codes;
    std::string error;
    ASSERT_TRUE(parseKeyText("Ra~\\r\\e\\b\\\\\\x7f\\n", codes, error));
    // Capitals keep their ASCII code, while 'a' (97) and '~' (126) come out 96 higher, as 193 and
    // 222. Both \r and \n give 13, so either one presses Return.
    EXPECT_EQ(codes, (std::vector<uint8_t>{'R', 193, 222, 13, 27, 8, '\\', 0x7F, 13}));
}

// Gives each test a folder of its own and makes it the current one, so that the tests can use
// plain relative names as on a command line.
struct HeadlessRun : ::testing::Test {
    fs::path folder;
    fs::path previous;

    void SetUp() override {
        // The test's name keeps the folders of two tests in one run apart.
        folder = fs::temp_directory_path() / ("zorbanex-headless-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        previous = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        // Back to the old folder first: removing the current one would leave the process without a
        // valid working folder, and the next `SetUp` could not read it.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    // Takes the options by value, so the echo ROM set here does not reach the caller's copy. It
    // replaces any `rom14k` given; a test with its own ROM, or one that needs the real BASIC,
    // passes false for `echoRom`. `screen` receives all the normal output, not just the screen,
    // and both strings are overwritten on each call.
    HeadlessStatus run(HeadlessOptions options, std::string& screen, std::string& errors, bool echoRom = true) {
        if (echoRom) options.rom14k = ECHO_ROM_BIN;
        std::ostringstream out, err;
        HeadlessStatus status = runHeadless(options, out, err);
        screen = out.str();
        errors = err.str();
        return status;
    }

    // Binary, so that files are compared byte for byte. A file that cannot be opened reads as an
    // empty string.
    static std::string fileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Each line taken gets a newline, even a last one that had none. With fewer lines than `count`
    // it returns those there are.
    static std::string firstLines(const std::string& screen, int count) {
        std::istringstream lines(screen);
        std::string line, result;
        for (int i = 0; i < count && std::getline(lines, line); ++i) result += line + "\n";
        return result;
    }
};

TEST_F(HeadlessRun, TypedTextAppearsOnThePrintedScreen) {
    // One line ends in \n and the other in \r\n; each must type a single Return, or an empty line
    // would show between them.
    std::ofstream("listing.txt") << "hello\nWorld 42\r\n";
    HeadlessOptions options;
    options.typeFile = "listing.txt";
    options.untilIdle = true;
    options.printScreen = true;
    std::string screen, errors;
    EXPECT_EQ(run(options, screen, errors), headlessDone) << errors;
    EXPECT_EQ(firstLines(screen, 4), "ECHO READY\nhello\nWorld 42\n\n");
    // The whole screen is printed, sixteen lines with the blank ones included.
    EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 16);
}

TEST_F(HeadlessRun, KeysGoThroughTheLatchWhileTheMachineRuns) {
    HeadlessOptions options;
    options.keys = "ab\\rC";
    options.untilIdle = true;
    options.printScreen = true;
    options.printCycles = true;
    std::string screen, errors;
    EXPECT_EQ(run(options, screen, errors), headlessDone) << errors;
    EXPECT_EQ(firstLines(screen, 3), "ECHO READY\nab\nC\n");
    // The cycle count goes to the same output as the screen. Only its label is checked, not the
    // number.
    EXPECT_NE(screen.find("cycles: "), std::string::npos);
}

// A program that computes before each INPUT, answered with --keys on both
// BASICs: every answer arrives, the same on every run.
TEST_F(HeadlessRun, KeysTypeTheSameWholeAnswersOnEveryRun) {
    // The empty loop keeps the program busy before each INPUT, when keys sent too soon could be
    // lost. Any answer but END goes round again.
    std::ofstream("answers.bas") << "10 FOR I=1 TO 500:NEXT:INPUT A$:PRINT \"<\";A$;\">\"\n"
                                    "20 IF A$<>\"END\" THEN 10\n";
    for (int basicOption : {1, 0}) {
        SCOPED_TRACE(basicOption ? "14K" : "8K");
        HeadlessOptions options;
        options.basicOption = basicOption;
        options.typeFile = "answers.bas";
        // All answers are given at once, before the program has asked for anything; the runner has
        // to hold each back until the machine can take it.
        options.keys = "RUN\\rBOB\\rALICE\\rEND\\r";
        options.untilIdle = true;
        options.printScreen = true;
        std::string first, second, errors;
        // False keeps the echo ROM out, since this listing needs a real BASIC.
        ASSERT_EQ(run(options, first, errors, false), headlessDone) << errors;
        ASSERT_EQ(run(options, second, errors, false), headlessDone) << errors;
        EXPECT_EQ(first, second);
        EXPECT_NE(first.find("RUN\n? BOB\n<BOB>\n? ALICE\n<ALICE>\n? END\n<END>\nOK\n"), std::string::npos) << first;
    }
}

TEST_F(HeadlessRun, ScreenshotFollowsTheNamesExtension) {
    HeadlessOptions options;
    options.untilIdle = true;
    options.screenshotFile = "shot.bmp";
    std::string screen, errors;
    EXPECT_EQ(run(options, screen, errors), headlessDone) << errors;
    EXPECT_EQ(fs::file_size("shot.bmp"), 967734u);

    // The capitals are deliberate: the extension must be recognised in either case.
    options.screenshotFile = "shot.PNG";
    EXPECT_EQ(run(options, screen, errors), headlessDone) << errors;
    std::ifstream png("shot.PNG", std::ios::binary);
    // Filled with zeros beforehand, so a file shorter than the eight bytes of the PNG signature
    // cannot match it.
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1A\n");
}

TEST_F(HeadlessRun, TapeByARelativeNameIsMountedAndANewWritableOneCreated) {
    std::ofstream("old.k7", std::ios::binary) << std::string(50, '\0');
    HeadlessOptions options;
    options.untilIdle = true;
    options.tapeFile = "old.k7";
    std::string screen, errors;
    EXPECT_EQ(run(options, screen, errors), headlessDone) << errors;

    // The same options with only the name changed: a missing tape is an error while it is
    // protected, and is created once `tapeWritable` is set.
    options.tapeFile = "new.k7";
    EXPECT_EQ(run(options, screen, errors), headlessFailed) << "a protected tape that does not exist";
    options.tapeWritable = true;
    EXPECT_EQ(run(options, screen, errors), headlessDone) << errors;
    EXPECT_TRUE(fs::exists("new.k7"));
}

TEST_F(HeadlessRun, FailuresHaveTheirStatus) {
    std::string screen, errors;
    HeadlessOptions missingText;
    missingText.typeFile = "nothing-here.txt";
    EXPECT_EQ(run(missingText, screen, errors), headlessFailed);
    EXPECT_NE(errors.find("cannot read text file"), std::string::npos);

    std::ofstream("short.rom") << "too short";
    HeadlessOptions shortRom;
    // Called directly, because `run` would by default put the echo ROM in place of this one.
    std::ostringstream out, err;
    shortRom.rom14k = "short.rom";
    // A ROM of the wrong size counts as a bad argument, whereas the text file that could not be
    // read above is a failed run.
    EXPECT_EQ(runHeadless(shortRom, out, err), headlessBadArguments);
    EXPECT_NE(err.str().find("it must have exactly 14336"), std::string::npos) << err.str();

    // A ROM that never waits for a key: all zeros, undefined opcodes everywhere.
    std::ofstream("zeros.rom", std::ios::binary) << std::string(14336, '\0');
    HeadlessOptions busy;
    busy.rom14k = "zeros.rom";
    busy.untilIdle = true;
    // The machine never becomes idle, so only this limit ends the run, and the status must tell
    // that apart from a run that finished.
    busy.seconds = 0.2;
    std::ostringstream out2, err2;
    EXPECT_EQ(runHeadless(busy, out2, err2), headlessTimeLimit);
    EXPECT_NE(err2.str().find("not idle"), std::string::npos);
}

// A state or a screenshot written over the run's own tape, text or ROM
// would lose it: refused before anything runs, the file as it was.
TEST_F(HeadlessRun, AnOutputOverOneOfTheInputsIsRefused) {
    std::ofstream("game.k7", std::ios::binary) << std::string(50, '\0');
    std::ofstream("prog.bas") << "10 END\n";
    // A second name for the tape. Comparing the names as text would miss it; "./link.k7" has to be
    // followed to the file it stands for.
    fs::create_symlink("game.k7", "link.k7");
    // A copy in the scratch folder, so that a refusal that fails overwrites this one and not the
    // ROM the other tests use.
    fs::copy_file(ECHO_ROM_BIN, "echo.rom");
    struct Case {
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*set)(HeadlessOptions& options);
        const char* message;
    };
    const Case cases[] = {
        {[](HeadlessOptions& o) { o.tapeFile = "game.k7"; o.tapeWritable = true; o.saveState = "game.k7"; },
         "--save-state game.k7 is the file of --tape"},
        {[](HeadlessOptions& o) { o.tapeFile = "game.k7"; o.screenshotFile = "./link.k7"; },
         "--screenshot ./link.k7 is the file of --tape"},
        {[](HeadlessOptions& o) { o.typeFile = "prog.bas"; o.saveState = "prog.bas"; },
         "--save-state prog.bas is the file of --type"},
        {[](HeadlessOptions& o) { o.rom14k = "echo.rom"; o.saveState = "echo.rom"; },
         "--save-state echo.rom is the file of --rom-14k"},
    };
    // Read before any run, to show afterwards that a refused command left the inputs untouched.
    const std::string tapeBefore = fileText("game.k7"), listingBefore = fileText("prog.bas"),
                      romBefore = fileText("echo.rom");
    for (const Case& c : cases) {
        HeadlessOptions options;
        // Should a case be let through by mistake, the run ends at once.
        options.seconds = 0;
        c.set(options);
        std::string screen, errors;
        // False here, or the echo ROM's path would replace the "echo.rom" of the last row and hide
        // the clash.
        EXPECT_EQ(run(options, screen, errors, false), headlessBadArguments) << c.message;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
    EXPECT_EQ(fileText("game.k7"), tapeBefore);
    EXPECT_EQ(fileText("prog.bas"), listingBefore);
    EXPECT_EQ(fileText("echo.rom"), romBefore);
}

TEST(HeadlessProgram, HelpAndBadArgumentsFromTheCommandLine) {
    std::string command = std::string(ZORBANEX_RUN) + " --help > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    command = std::string(ZORBANEX_RUN) + " --basic 12k 2> /dev/null";
    int status = std::system(command.c_str());
    // `system` returns a wait status, from which the exit code must be taken. The 2 is written out
    // because scripts see the number itself.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // What is printed to a full disk is lost: a failure, not a run that went well.
    for (const char* arguments : {" --help", " --seconds 0 --screen"}) {
        // Every write to /dev/full fails for lack of space, but with buffered output the error may
        // show only at the flush, so the program has to check its output before it ends. The
        // second command runs the machine for no time and still prints a screen.
        command = std::string(ZORBANEX_RUN) + arguments + " > /dev/full 2> /dev/null";
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), int(headlessFailed)) << arguments;
    }
}

}  // namespace
