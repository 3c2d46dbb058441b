// zorbanex-tape on real files: a listing put on a tape, loaded and run by
// the machine and got back as it was; a block put and loaded with LOADM;
// the list of a tape with good and damaged records; the errors, which
// leave the tape as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "files/temp_folder.h"
#include "firmware/firmware_entries.h"
#include "reliability/child_process.h"
#include "tools/headless.h"
#include "tools/tape_tool.h"

namespace {

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Calls the tool inside the test's own process, on files named relative to the temporary folder,
// and keeps what it printed for the checks that follow.
struct TapeTool : ::testing::Test {
    WorkingTempFolder temp;
    std::string out, err;

    // Both strings are replaced at each call, so `out` and `err` tell of the last run only: check
    // them before the next one.
    TapeToolStatus run(const std::vector<std::string>& arguments) {
        std::ostringstream o, e;
        TapeToolStatus status = runTapeTool(arguments, o, e);
        out = o.str();
        err = e.str();
        return status;
    }

    static void writeText(const std::string& path, const std::string& s) { writeBytes(path, text(s)); }

    // The machine with the tape in its recorder, `keys` typed: its screen.
    static std::string machineScreen(const std::string& tapePath, const std::string& keys) {
        // Unlike run(), this goes through the whole emulator: the tape is mounted from its file,
        // the keys are typed, and the run ends when the firmware waits for a key again.
        // tapeWritable is not set here, since the tape is only to be read.
        HeadlessOptions options;
        options.tapeFile = tapePath;
        options.keys = keys;
        options.untilIdle = true;
        options.printScreen = true;
        std::ostringstream screen, errors;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a string. After a failure the screen is returned all the
        // same.
        EXPECT_EQ(runHeadless(options, screen, errors), headlessDone) << errors.str();
        return screen.str();
    }
};

// As LIST shows it: keywords in capitals, lower case kept in strings and
// DATA, one line of the longest the editor takes.
const std::string listing =
    "10 PRINT \"Sum of\";:FOR I=1 TO 4:S=S+I:NEXT I:PRINT S\n"
    "20 READ A$,B:PRINT A$;B*2\n"
    "30 IF B>1 THEN PRINT \"big\" ELSE PRINT \"small\"\n"
    "40 DATA \"two\", 21\n"
    "50 REM " + std::string(firmwareLineLength - 7, 'R') + "\n";

TEST_F(TapeTool, ListingPutLoadedRunAndGotBack) {
    writeText("first.bas", "100 PRINT \"FIRST\"\n");
    writeText("prog.bas", listing);
    // ONE goes on the tape before prog, so that the LOAD below has a record to skip and the second
    // put has a tape to add to.
    ASSERT_EQ(run({"put", "games.k7", "first.bas", "ONE"}), tapeToolDone) << err;  // a new tape
    ASSERT_EQ(run({"put", "games.k7", "prog.bas"}), tapeToolDone) << err;
    // No name is given, so the record takes the file's name without its ending. The first 29
    // characters and the last 12 are compared; the record's length, which stands between them, is
    // left out.
    EXPECT_EQ(out.substr(0, 29), "0000  prog   program  $0000  ") << out;
    EXPECT_EQ(out.substr(out.size() - 12), "  sum right\n") << out;

    // The record is the one SAVE writes after the listing was typed in.
    HeadlessOptions typed;
    typed.typeFile = "prog.bas";
    // The file is typed before the keys, so SAVE meets the finished program. The C++ literal holds
    // a backslash and an r, which parseKeyText turns into RETURN.
    typed.keys = "SAVE \"prog\"\\r";
    typed.tapeFile = "saved.k7";
    typed.tapeWritable = true;
    typed.untilIdle = true;
    std::ostringstream screen0, errors0;
    ASSERT_EQ(runHeadless(typed, screen0, errors0), headlessDone) << errors0.str();
    const Bytes tool = readBytes("games.k7"), saved = readBytes("saved.k7");
    // The tool's tape also holds ONE, so it must be the longer one. Being fatal, this check also
    // keeps the subtraction in the next line from starting before the first byte.
    ASSERT_GT(tool.size(), saved.size());
    EXPECT_EQ(Bytes(tool.end() - std::ptrdiff_t(saved.size()), tool.end()), saved);

    std::string screen = machineScreen("games.k7", "LOAD \"prog\"\\rRUN\\r");
    // The program adds 1+2+3+4 = 10, then reads B = 21 and prints B*2 = 42; as 21 > 1, the THEN
    // branch prints "big".
    EXPECT_NE(screen.find("SKIP ONE\nFOUND prog\nOK\nRUN\nSum of 10\ntwo 42\nbig\nOK\n"), std::string::npos) << screen;

    // Without an output file the listing goes to `out`; with one, as in the next get, `out` stays
    // empty and the file holds the listing.
    ASSERT_EQ(run({"get", "games.k7", "prog"}), tapeToolDone) << err;
    EXPECT_EQ(out, listing);
    ASSERT_EQ(run({"get", "games.k7", "ONE", "one.bas"}), tapeToolDone) << err;
    EXPECT_EQ(out, "");
    EXPECT_EQ(readBytes("one.bas"), text("100 PRINT \"FIRST\"\n"));
}

TEST_F(TapeTool, TypedAsTheBasicTakesIt) {
    // A UTF-8 mark first, lower-case keywords, CR LF ends, blank lines, a
    // replaced and a deleted line.
    writeText("typed.bas", "\xEF\xBB\xBF" "20 print \"Hi\"\r\n\r\n10 goto 20\r\n30 END\r\n30\r\n20 PRINT \"HO\"\r\n");
    ASSERT_EQ(run({"put", "t.k7", "typed.bas", "T"}), tapeToolDone) << err;
    ASSERT_EQ(run({"get", "t.k7", "T"}), tapeToolDone) << err;
    EXPECT_EQ(out, "10 GOTO 20\n20 PRINT \"HO\"\n");
}

TEST_F(TapeTool, BlockPutLoadedWithLoadmAndGotBack) {
    const Bytes code = {0x86, 0x2A, 0x97, 0x80, 0x39, 0x00, 0xFF};
    writeBytes("code.bin", code);
    ASSERT_EQ(run({"put", "--address", "$3000", "m.k7", "code.bin", "CODE"}), tapeToolDone) << err;
    EXPECT_EQ(out, "0000  CODE   block    $3000      7  sum right\n");
    // The loop prints the seven bytes from &H3000 to &H3006 in decimal: 0x86 appears as 134, 0x2A
    // as 42, and so on to 0xFF as 255. This shows the load address as well as the contents.
    std::string screen = machineScreen("m.k7", "LOADM \"CODE\"\\rFOR A=&H3000 TO &H3006:PRINT PEEK(A);:NEXT\\r");
    EXPECT_NE(screen.find("FOUND CODE\nOK\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find(" 134  42  151  128  57  0  255"), std::string::npos) << screen;

    ASSERT_EQ(run({"get", "m.k7", "CODE", "back.bin"}), tapeToolDone) << err;
    EXPECT_EQ(readBytes("back.bin"), code);
}

TEST_F(TapeTool, ListShowsEveryRecordAndItsState) {
    writeText("a.bas", "10 END\n");
    writeBytes("b.bin", Bytes(600, 0x55));
    ASSERT_EQ(run({"put", "l.k7", "a.bas", "PROG"}), tapeToolDone) << err;
    // The three blocks give their addresses in different notations: 0x4000, &H100 and plain
    // decimal, where 8192 is listed as $2000. The $ form is used by the other tests.
    ASSERT_EQ(run({"put", "--address", "0x4000", "l.k7", "b.bin", "blk"}), tapeToolDone) << err;
    ASSERT_EQ(run({"put", "--address", "&H100", "l.k7", "b.bin", "BAD"}), tapeToolDone) << err;
    ASSERT_EQ(run({"put", "--address", "8192", "l.k7", "b.bin", "CUT"}), tapeToolDone) << err;
    Bytes image = readBytes("l.k7");
    // Counted back from the end of the tape: CUT's record holds 600 bytes of data and a little
    // around them, so 700 bytes back falls into the record before it.
    image[image.size() - 700] ^= 0xFF;  // in BAD's data
    image.resize(image.size() - 10);    // CUT loses its end
    writeBytes("l.k7", image);

    // Damaged records do not make the command fail: their state is told in the last column and the
    // status is still done.
    ASSERT_EQ(run({"list", "l.k7"}), tapeToolDone) << err;
    EXPECT_EQ(out,
              "0000  PROG   program  $0000      8  sum right\n"
              "0000  blk    block    $4000    600  sum right\n"
              "0001  BAD    block    $0100    600  sum wrong\n"
              "0002  CUT    block    $2000    600  cut short\n");
}

TEST_F(TapeTool, ErrorsHaveTheirStatusAndLeaveTheTapeAsItWas) {
    writeText("ok.bas", "10 END\n");
    ASSERT_EQ(run({"put", "t.k7", "ok.bas", "OK"}), tapeToolDone) << err;
    Bytes image = readBytes("t.k7");
    // One flipped bit near the end leaves the record in place and its name readable, so that get
    // finds it and then fails on the check sum.
    image[image.size() - 3] ^= 1;
    writeBytes("bad.k7", image);
    writeText("direct.bas", "10 PRINT 1\nNEW\n");
    // "10 REM " has 7 characters, and firmwareLineLength - 6 more make the line one longer than
    // the longest allowed.
    writeText("long.bas", "10 REM " + std::string(firmwareLineLength - 6, 'L') + "\n");
    // Kept in a named string because the table of cases stores only a pointer to its characters:
    // it must live as long as the table does.
    const std::string tooLong = "long.bas line 1 has " + std::to_string(firmwareLineLength + 1) + " characters";
    writeText("high.bas", "64000 END\n");
    writeText("empty.bas", "\n\n");
    std::string big;  // more than the 32K of memory hold
    // Each line has at least 106 characters, so 400 of them come to more than 42,000, while 32K is
    // 32,768 bytes.
    for (int line = 1; line <= 400; ++line) big += std::to_string(line) + " REM " + std::string(100, 'B') + "\n";
    writeText("big.bas", big);
    // 512 bytes from $FF00 would end at $100FF, past the last address, $FFFF.
    writeBytes("wide.bin", Bytes(0x200, 1));
    writeBytes("whole.bin", Bytes(0x10000, 1));  // one more than a length holds
    mkdir("folder.k7", 0777);
    // A link to itself: following it fails with an error that differs from a missing file, so put
    // must report it and not take it for a new tape.
    std::filesystem::create_symlink("loop.k7", "loop.k7");

    struct Case {
        std::vector<std::string> arguments;
        TapeToolStatus status;
        // A part of the expected message, looked for anywhere in `err`, so the wording around it
        // may change.
        const char* message;
    };
    const Case cases[] = {
        {{"list", "missing.k7"}, tapeToolFileError, "no tape missing.k7"},
        {{"get", "missing.k7", "OK"}, tapeToolFileError, "no tape missing.k7"},
        {{"list", "folder.k7"}, tapeToolFileError, "folder.k7 is not a file"},
        {{"list", "loop.k7"}, tapeToolFileError, "cannot read loop.k7: Too many levels of symbolic links"},
        {{"put", "loop.k7", "ok.bas"}, tapeToolFileError, "cannot read loop.k7"},
        {{"get", "t.k7", "NOPE"}, tapeToolNotFound, "no record named NOPE on t.k7"},
        {{"get", "t.k7", "ok"}, tapeToolNotFound, "no record named ok"},
        {{"get", "bad.k7", "OK"}, tapeToolDamaged, "the record OK at 0000 is damaged: its check sum is wrong"},
        {{"put", "t.k7", "missing.bas"}, tapeToolFileError, "no listing missing.bas"},
        {{"put", "t.k7", "direct.bas"}, tapeToolRefused, "direct.bas line 2 has no line number"},
        {{"put", "t.k7", "long.bas"}, tapeToolRefused, tooLong.c_str()},
        {{"put", "t.k7", "high.bas"}, tapeToolRefused, "line numbers go up to 63999"},
        {{"put", "t.k7", "empty.bas", "E"}, tapeToolRefused, "holds no numbered line"},
        {{"put", "t.k7", "big.bas"}, tapeToolRefused, ": the BASIC did not take line"},
        {{"put", "t.k7", "ok.bas", "TOOLONG"}, tapeToolBadArguments, "1 to 5 characters"},
        {{"put", "t.k7", "ok.bas", "A\"B"}, tapeToolBadArguments, "but the quote"},
        {{"put", "--address", "$FF00", "t.k7", "wide.bin"}, tapeToolBadArguments, "512 bytes from $FF00 pass $FFFF"},
        {{"put", "--address", "0", "t.k7", "whole.bin"}, tapeToolBadArguments, "65536 bytes: a block has 1 to 65535"},
        {{"put", "--address", "$10000", "t.k7", "wide.bin"}, tapeToolBadArguments, "--address takes"},
        {{"put", "--address", "12x", "t.k7", "wide.bin"}, tapeToolBadArguments, "--address takes"},
        {{"put", "--address", "$1000", "t.k7", "missing.bin"}, tapeToolFileError, "no file missing.bin"},
        {{"list", "--address", "1", "t.k7"}, tapeToolBadArguments, "--address is for put"},
        {{"list"}, tapeToolBadArguments, "wrong arguments for list"},
        {{"get", "t.k7"}, tapeToolBadArguments, "wrong arguments for get"},
        {{"rewind", "t.k7"}, tapeToolBadArguments, "unknown command rewind"},
        {{"list", "--verbose", "t.k7"}, tapeToolBadArguments, "unknown option --verbose"},
        {{"get", "--", "t.k7", "--address"}, tapeToolNotFound, "no record named --address"},
        {{"get", "t.k7", "OK", "./t.k7"}, tapeToolBadArguments, "./t.k7 is the tape itself; it is left as it was"},
        {{}, tapeToolBadArguments, "no command"},
    };
    const Bytes before = readBytes("t.k7");
    // The cases run one after another on the same folder. Each must leave t.k7 alone, since later
    // cases use it again and its bytes are compared once, after the loop.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), c.status) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, "") << c.message;
    }
    EXPECT_EQ(readBytes("t.k7"), before);
    // The twelve are the ten files written above, the folder folder.k7 and the link loop.k7. One
    // more would be an output or a temporary file that a failed command left.
    EXPECT_EQ(folderEntries(temp.path).size(), 12u) << "no file written, none left behind";
}

TEST_F(TapeTool, ATapeThatCannotBeWrittenStaysAsItWas) {
    writeBytes("code.bin", Bytes{1, 2, 3});
    std::filesystem::create_directory("ro");
    ASSERT_EQ(run({"put", "--address", "$4000", "ro/t.k7", "code.bin", "C"}), tapeToolDone) << err;
    const Bytes before = readBytes("ro/t.k7");
    // Permission bits do not hold root back, so the refusals below can only be seen as an ordinary
    // user.
    checkAsOrdinaryUser(temp.path, [&] {
        ASSERT_EQ(chmod("ro", 0555), 0);
        EXPECT_EQ(run({"put", "--address", "$4000", "ro/t.k7", "code.bin", "D"}), tapeToolFileError);
        EXPECT_NE(err.find("cannot write ro/t.k7 (Permission denied); it is as it was"), std::string::npos) << err;
        EXPECT_EQ(run({"get", "ro/t.k7", "C", "ro/c.bin"}), tapeToolFileError);
        EXPECT_NE(err.find("cannot write ro/c.bin: Permission denied"), std::string::npos) << err;
        EXPECT_EQ(readBytes("ro/t.k7"), before);
        // The tape must be alone in its folder: neither record D's attempt nor the output c.bin
        // may leave a file.
        EXPECT_EQ(folderEntries("ro"), std::vector<std::string>{"t.k7"});
        // Write permission is given back because the tape inside could not be deleted from a
        // read-only folder when the test cleans up.
        chmod("ro", 0755);
    });
}

// An output that is a device or a fifo is written through, as a shell's
// redirection would; renamed over, it would be gone for everyone.
TEST_F(TapeTool, AnOutputThatIsADeviceOrAFifoIsWrittenThrough) {
    writeText("ok.bas", "10 END\n");
    ASSERT_EQ(run({"put", "t.k7", "ok.bas", "OK"}), tapeToolDone) << err;
    // Nobody reads the fifo yet. A plain open for writing would wait for a reader, so the "pipe"
    // case also shows that the tool reports this and does not hang.
    ASSERT_EQ(mkfifo("pipe", 0666), 0);
    struct Case {
        const char* output;
        TapeToolStatus status;
        const char* message;
    };
    const Case cases[] = {
        {"/dev/null", tapeToolDone, ""},
        {"/dev/full", tapeToolFileError, "cannot write /dev/full: No space left on device"},
        {"pipe", tapeToolFileError, "cannot write pipe: no program reads it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run({"get", "t.k7", "OK", c.output}), c.status) << c.output;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // A tool that renamed a finished file over its output would leave a regular file here.
        EXPECT_FALSE(std::filesystem::is_regular_file(c.output)) << c.output;
    }
    // O_NONBLOCK lets the open return at once though no writer is there. The reader must be open
    // before the next get, which would otherwise be refused as in the loop.
    int reader = open("pipe", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(run({"get", "t.k7", "OK", "pipe"}), tapeToolDone) << err;
    char got[64] = {};
    // "10 END" and its line feed make 7 bytes. The zeroed buffer ends the string for the
    // comparison that follows.
    EXPECT_EQ(read(reader, got, sizeof got), 7);
    EXPECT_STREQ(got, "10 END\n");
    close(reader);
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
}

TEST_F(TapeTool, TheProgramsExitStatusAndHelp) {
    // From here on the built program is run through the shell, since the exit status and the
    // flushing of standard output cannot be seen through runTapeTool.
    const std::string tool = ZORBANEX_TAPE;
    EXPECT_EQ(WEXITSTATUS(std::system((tool + " --help > help.txt").c_str())), 0);
    const Bytes help = readBytes("help.txt");
    EXPECT_NE(std::string(help.begin(), help.end()).find("Usage: zorbanex-tape"), std::string::npos);
    EXPECT_EQ(WEXITSTATUS(std::system((tool + " list none.k7 2> /dev/null").c_str())), int(tapeToolFileError));
    // A list or the help printed to a full disk is lost: a failure.
    writeBytes("one.bin", {1});
    ASSERT_EQ(run({"put", "--address", "$4000", "t.k7", "one.bin", "ONE"}), tapeToolDone) << err;
    // /dev/full takes the open but fails the writes. Output is buffered, so the failure may show
    // only at the flush, which has to come before the status is chosen.
    for (const char* arguments : {" list t.k7", " --help"})
        EXPECT_EQ(WEXITSTATUS(std::system((tool + arguments + " > /dev/full 2> /dev/null").c_str())),
                  int(tapeToolFileError))
            << arguments;
}

}  // namespace
