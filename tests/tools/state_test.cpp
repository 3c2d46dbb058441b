// States through the runner's command line, with the real BASIC: a program,
// its variables, the cursor and the tape's position saved by one run and
// found again by the next; states the runner refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/temp_folder.h"

namespace {

struct RunnerStates : ::testing::Test {
    TempFolder temp;
    std::string out, err;

    // zorbanex-run in the temp folder; its exit status.
    int run(const std::string& arguments) {
        std::string command = "cd '" + temp.path.string() + "' && " + ZORBANEX_RUN + " " + arguments +
                              " > out.txt 2> err.txt";
        int status = std::system(command.c_str());
        out = text("out.txt");
        err = text("err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string text(const std::string& name) const {
        std::ifstream in(temp.file(name));
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void write(const std::string& name, const std::string& contents) const { std::ofstream(temp.file(name)) << contents; }
};

TEST_F(RunnerStates, ProgramVariablesCursorAndTapePositionComeBack) {
    write("first.txt", "10 PRINT \"A=\";A;B$\n20 GOTO 10\nA=42:B$=\"HI\"\nSAVE \"P\"\n");
    ASSERT_EQ(run("--type first.txt --tape t.k7 --tape-writable --until-idle --screen --save-state s.zst"), 0) << err;
    const std::string before = out;
    const size_t firstRecordEnd = readBytes(temp.file("t.k7")).size();

    // The screen as it was, without running a cycle.
    ASSERT_EQ(run("--load-state s.zst --seconds 0 --screen"), 0) << err;
    EXPECT_EQ(out, before);

    write("second.txt", "PRINT A;B$\nLIST\nSAVE \"Q\"\n");
    ASSERT_EQ(run("--load-state s.zst --type second.txt --until-idle --screen"), 0) << err;
    // Typing goes on right below the last line the first run left.
    EXPECT_NE(out.find("SAVE \"P\"\nOK\nPRINT A;B$\n 42 HI\nOK\nLIST\n10 PRINT \"A=\";A;B$\n20 GOTO 10\nOK\n"
                       "SAVE \"Q\"\nOK\n"),
              std::string::npos)
        << out;
    // The second record follows the first: the tape was where the state left it.
    Bytes tapeBytes = readBytes(temp.file("t.k7"));
    ASSERT_EQ(tapeBytes.size(), 2 * firstRecordEnd);
    EXPECT_EQ(std::string(tapeBytes.begin() + firstRecordEnd + 40, tapeBytes.begin() + firstRecordEnd + 44), "TZQ\r");
    EXPECT_EQ(std::string(tapeBytes.begin() + 40, tapeBytes.begin() + 44), "TZP\r");

    // --tape puts another tape in the recorder, from its start.
    write("third.txt", "SAVE \"R\"\n");
    ASSERT_EQ(run("--load-state s.zst --tape other.k7 --tape-writable --type third.txt --until-idle"), 0) << err;
    Bytes other = readBytes(temp.file("other.k7"));
    ASSERT_EQ(other.size(), firstRecordEnd);
    EXPECT_EQ(std::string(other.begin() + 40, other.begin() + 44), "TZR\r");
    EXPECT_EQ(readBytes(temp.file("t.k7")), tapeBytes);
}

TEST_F(RunnerStates, RefusedStatesEndTheRunWithTheirReason) {
    ASSERT_EQ(run("--until-idle --save-state s.zst"), 0) << err;
    Bytes state = readBytes(temp.file("s.zst"));
    state[100] ^= 1;
    writeBytes(temp.file("damaged.zst"), state);
    EXPECT_EQ(run("--load-state damaged.zst --screen"), 1);
    EXPECT_EQ(err, "cannot load state damaged.zst: Damaged state: wrong check sum\n");
    EXPECT_EQ(out, "");

    EXPECT_EQ(run(std::string("--load-state s.zst --rom-14k ") + ECHO_ROM_BIN), 1);
    EXPECT_EQ(err, "cannot load state s.zst: State taken with other ROMs\n");
    EXPECT_EQ(run("--load-state missing.zst"), 1);
    EXPECT_EQ(err, "cannot load state missing.zst: Cannot read the state (No such file or directory)\n");
    EXPECT_EQ(run("--until-idle --save-state no/such/folder/s.zst"), 1);
    EXPECT_EQ(err, "cannot write state no/such/folder/s.zst: No such file or directory\n");
}

}  // namespace
