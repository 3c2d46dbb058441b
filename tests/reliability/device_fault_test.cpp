// Devices that cannot take what the machine gives them, and a kill soon
// after a SAVE, on the runner itself (a process of its own, the real
// firmware): a printer fifo that nobody reads, one whose reader goes away,
// and SIGKILL while a fresh recording is only in memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "devices/printer.h"
#include "files/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// 2000 lines of 80 characters: some 160 KB for the printer.
const char* const printingProgram =
    "10 A$=\"0123456789\":A$=A$+A$+A$+A$+A$+A$+A$+A$\n"
    "20 FOR I=1 TO 2000:LPRINT A$:NEXT I\n"
    "30 PRINT \"DONE\"\n";

// The same without line ends, in two halves with a pause between them: the
// printer file stays open throughout, and the reader has gone by the time
// the second half prints.
const char* const printingWithAPause =
    "10 A$=\"0123456789\":A$=A$+A$+A$+A$+A$+A$+A$+A$\n"
    "20 FOR I=1 TO 1000:LPRINT A$;:NEXT I\n"
    "30 FOR I=1 TO 30000:NEXT I\n"
    "40 FOR I=1 TO 1000:LPRINT A$;:NEXT I\n"
    "50 LPRINT:PRINT \"DONE\"\n";

struct ReliabilityOfDevices : ::testing::Test {
    TempFolder temp;
    std::string fifoPath = temp.file(printerFileName);

    // The runner in the temporary folder (its base folder), its output and
    // errors in out.txt and err.txt there.
    pid_t startRunner(const std::vector<std::string>& arguments) {
        pid_t pid = fork();
        if (pid != 0) return pid;
        if (chdir(temp.path.c_str()) != 0) _exit(126);
        int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(ZORBANEX_RUN)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(ZORBANEX_RUN, argv.data());
        _exit(127);
    }

    // The exit status, or a description of how the runner ended.
    static std::string finish(pid_t pid, int seconds) {
        int status = 0;
        for (auto start = Clock::now(); waitpid(pid, &status, WNOHANG) == 0;) {
            if (Clock::now() - start > std::chrono::seconds(seconds)) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return "still running after " + std::to_string(seconds) + " s";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
        return "exit " + std::to_string(WEXITSTATUS(status));
    }

    std::string text(const std::string& name) {
        Bytes bytes = readBytes(temp.file(name));
        return std::string(bytes.begin(), bytes.end());
    }

    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    // A reader of the printer fifo, open before the runner starts.
    int openReader() {
        EXPECT_EQ(mkfifo(fifoPath.c_str(), 0644), 0);
        return open(fifoPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }

    void writeProgram(const char* program) {
        writeBytes(temp.file("program.bas"), Bytes(program, program + std::string(program).size()));
    }
};

TEST_F(ReliabilityOfDevices, APrinterFifoThatNobodyReadsHoldsNothingUp) {
    writeProgram(printingProgram);
    int reader = openReader();
    ASSERT_GE(reader, 0);
    pid_t runner = startRunner({"--type", "program.bas", "--keys", "RUN\\r", "--until-idle", "--seconds", "1000",
                                "--screen"});
    EXPECT_EQ(finish(runner, 60), "exit 0") << text("err.txt");
    EXPECT_NE(text("out.txt").find("DONE"), std::string::npos) << text("out.txt");
    EXPECT_EQ(count(text("err.txt"), "notification 44"), 1u) << text("err.txt");
    // What the fifo took is the program's output, from its start.
    char first[10] = {};
    EXPECT_EQ(read(reader, first, sizeof first), ssize_t(sizeof first));
    EXPECT_EQ(std::string(first, sizeof first), "0123456789");
    close(reader);
}

TEST_F(ReliabilityOfDevices, APrinterReaderGoneLosesBytesNotTheProgramNorTheTape) {
    writeProgram(printingWithAPause);
    int reader = openReader();
    ASSERT_GE(reader, 0);
    pid_t readerProcess = fork();
    ASSERT_GE(readerProcess, 0);
    if (readerProcess == 0) {
        // Reads 100 bytes, then goes away.
        size_t got = 0;
        char buffer[100];
        for (auto start = Clock::now(); got < sizeof buffer && Clock::now() - start < std::chrono::seconds(30);) {
            ssize_t n = read(reader, buffer, sizeof buffer - got);
            if (n > 0)
                got += size_t(n);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        _exit(got == sizeof buffer ? 0 : 1);
    }
    close(reader);
    pid_t runner = startRunner({"--type", "program.bas", "--keys", "SAVE\"P\"\\rRUN\\r", "--tape", "t.k7",
                                "--tape-writable", "--until-idle", "--seconds", "1000", "--screen"});
    EXPECT_EQ(finish(runner, 60), "exit 0") << text("err.txt");
    EXPECT_EQ(finish(readerProcess, 5), "exit 0") << "the reader did not get its 100 bytes";
    EXPECT_NE(text("out.txt").find("DONE"), std::string::npos) << text("out.txt");
    EXPECT_EQ(count(text("err.txt"), "notification 44"), 1u) << text("err.txt");
    EXPECT_NE(text("t.k7").find("TZP\r"), std::string::npos);
}

TEST_F(ReliabilityOfDevices, KilledSecondsAfterASaveTheRecordIsInTheFile) {
    writeProgram("10 PRINT \"KEPT\"\n");
    pid_t runner = startRunner({"--type", "program.bas", "--keys", "SAVE\"P\"\\r", "--tape", "t.k7", "--tape-writable",
                                "--seconds", "1000000"});
    // The SAVE comes within a fraction of a second of emulated time, which
    // the runner runs far faster than real time.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    kill(runner, SIGKILL);
    EXPECT_EQ(finish(runner, 5), "killed by signal 9");
    std::string record = text("t.k7");
    EXPECT_NE(record.find("TZP\r"), std::string::npos) << record.size() << " bytes on the tape";
    EXPECT_NE(record.find("KEPT"), std::string::npos);
}

}  // namespace
