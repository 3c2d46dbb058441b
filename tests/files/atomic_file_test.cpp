// Replacing a file as a whole: the new contents, or the old file untouched.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/atomic_file.h"
#include "reliability/child_process.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The two differ in length and at every position, so a partial overwrite such as 9, 8, 7, 4, 5, 6,
// 7, 8 equals neither.
const Bytes oldBytes = {1, 2, 3, 4, 5, 6, 7, 8};
const Bytes newBytes = {9, 8, 7};

TEST(AtomicFile, ReplacesContentsAndKeepsPermissions) {
    TempFolder temp;
    std::string path = temp.file("tape.k7");
    writeBytes(path, oldBytes);
    // Under the common umask 022 a file created with mode 0666 gets 0644, so finding 0640
    // afterwards shows the mode was carried over from the old file.
    fs::permissions(path, fs::perms(0640));

    EXPECT_TRUE(writeFileAtomically(path, newBytes));
    EXPECT_EQ(readBytes(path), newBytes);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    // The target must be the sole entry: a temporary left behind after a successful write fails
    // here.
    EXPECT_EQ(folderEntries(temp.path), std::vector<std::string>{"tape.k7"});
}

TEST(AtomicFile, CreatesANewFileAndAnEmptyOne) {
    TempFolder temp;
    EXPECT_TRUE(writeFileAtomically(temp.file("new.bin"), newBytes));
    EXPECT_EQ(readBytes(temp.file("new.bin")), newBytes);
    EXPECT_TRUE(writeFileAtomically(temp.file("empty.bin"), {}));
    EXPECT_TRUE(fs::exists(temp.file("empty.bin")));
    EXPECT_EQ(fs::file_size(temp.file("empty.bin")), 0u);
}

TEST(AtomicFile, ALinkKeepsPointingAtTheReplacedFile) {
    TempFolder temp;
    writeBytes(temp.file("real.k7"), oldBytes);
    fs::create_symlink(temp.file("real.k7"), temp.file("link.k7"));

    EXPECT_TRUE(writeFileAtomically(temp.file("link.k7"), newBytes));
    // A rename onto the link's own path would turn it into a regular file and leave real.k7 with
    // the old bytes; this check and the next catch both halves of that.
    EXPECT_TRUE(fs::is_symlink(temp.file("link.k7")));
    EXPECT_EQ(readBytes(temp.file("real.k7")), newBytes);
}

// A name of up to 255 bytes leaves no room for ".tmp-PID-N" after it: the
// temporary file takes the name's first bytes, and what a killed write of it
// left is still found and removed.
TEST(AtomicFile, AFileOfTheLongestNamesIsReplacedToo) {
    // The child exits at once and waitpid reaps it, which leaves a process number whose owner has
    // ended. _exit skips the exit handlers and stdio flushing the child inherited from the test.
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The lengths straddle the cut at 220 bytes: 200 keeps its whole name in the temporary's, 221
    // loses just its last character, and 255 is the longest name common Linux file systems take.
    for (std::size_t length : {200, 221, 240, 255}) {
        TempFolder temp;
        const std::string name = std::string(length - 3, 'n') + ".k7";
        const std::string path = temp.file(name);
        writeBytes(path, oldBytes);
        // With a five-digit process number this is at most 220 + 5 + 5 + 2 = 232 bytes, within the
        // limit of 255.
        const std::string leftover = name.substr(0, 220) + ".tmp-" + std::to_string(gone) + "-0";
        writeBytes(temp.file(leftover), oldBytes);

        EXPECT_TRUE(writeFileAtomically(path, newBytes)) << length;
        EXPECT_EQ(readBytes(path), newBytes) << length;
        removeStaleTemporaries(path);
        EXPECT_EQ(folderEntries(temp.path), std::vector<std::string>{name}) << length;
    }
}

// Each way of failing leaves the old file whole and no temporary file behind.
TEST(AtomicFile, FailureLeavesTheOldFileWhole) {
    struct FailureCase {
        const char* name;
        bool needsPermissions;  // root writes regardless of permission bits: run as another user
        // Lambdas without captures convert to plain function pointers, so the folder, new for each
        // case, comes in as an argument.
        void (*prepare)(const TempFolder& temp);
        std::string (*target)(const TempFolder& temp);
    };
    const FailureCase cases[] = {
        {"folder missing", false, [](const TempFolder&) {},
         [](const TempFolder& temp) { return temp.file("gone/tape.k7"); }},
        {"target is a folder", false, [](const TempFolder& temp) { fs::create_directory(temp.file("tape.k7")); },
         [](const TempFolder& temp) { return temp.file("tape.k7"); }},
        {"empty path", false, [](const TempFolder&) {}, [](const TempFolder&) { return std::string(); }},
        {"read-only folder", true,
         [](const TempFolder& temp) {
             writeBytes(temp.file("tape.k7"), oldBytes);
             // Without write permission on the folder no entry can be created or renamed in it,
             // while the old file can still be read for the comparison.
             fs::permissions(temp.path, fs::perms(0555));
         },
         [](const TempFolder& temp) { return temp.file("tape.k7"); }},
        {"read-only file", true,
         [](const TempFolder& temp) {
             writeBytes(temp.file("tape.k7"), oldBytes);
             // A rename needs write permission on the folder, not on the file it replaces, so
             // writing a temporary and renaming it would succeed here unless the target's own mode
             // is checked.
             fs::permissions(temp.file("tape.k7"), fs::perms(0444));
         },
         [](const TempFolder& temp) { return temp.file("tape.k7"); }},
        // Renamed over, each of these would be gone for whoever else uses it.
        {"target is a fifo", false, [](const TempFolder& temp) { mkfifo(temp.file("tape.k7").c_str(), 0666); },
         [](const TempFolder& temp) { return temp.file("tape.k7"); }},
        {"a link to a fifo", false,
         [](const TempFolder& temp) {
             mkfifo(temp.file("fifo").c_str(), 0666);
             fs::create_symlink("fifo", temp.file("tape.k7"));
         },
         [](const TempFolder& temp) { return temp.file("tape.k7"); }},
        {"a loop of links", false,
         [](const TempFolder& temp) {
             // A symbolic link may name something that does not exist yet, so the loop can be
             // closed by the second call.
             fs::create_symlink("other.k7", temp.file("tape.k7"));
             fs::create_symlink("tape.k7", temp.file("other.k7"));
         },
         [](const TempFolder& temp) { return temp.file("tape.k7"); }},
        {"target is a device (the null device's numbers)", false,
         [](const TempFolder& temp) {
             // Only root makes a device node; anyone else tries a fifo again.
             if (mknod(temp.file("tape.k7").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                 mkfifo(temp.file("tape.k7").c_str(), 0666);
         },
         [](const TempFolder& temp) { return temp.file("tape.k7"); }},
    };
    for (const FailureCase& c : cases) {
        TempFolder temp;
        // Setup, write and checks form one lambda, so a case runs the same steps whether called
        // directly or through checkAsOrdinaryUser.
        auto check = [&] {
            c.prepare(temp);
            // Taken after prepare, so the case's own files count as the expected state.
            std::vector<std::string> before = folderEntries(temp.path);
            std::error_code loop;
            // Following a loop of links is an error, and the overload without an error code would
            // throw; this one returns false.
            bool hadFile = fs::is_regular_file(temp.file("tape.k7"), loop);
            // symlink_status looks at the entry itself, so a link stays a link, a loop is no
            // error, and a missing name gives not_found.
            fs::file_type kind = fs::symlink_status(temp.file("tape.k7")).type();

            EXPECT_FALSE(writeFileAtomically(c.target(temp), newBytes)) << c.name;
            EXPECT_EQ(folderEntries(temp.path), before) << c.name;
            EXPECT_EQ(fs::symlink_status(temp.file("tape.k7")).type(), kind) << c.name;
            // True just for the two read-only cases. The contents of the others are not compared:
            // opening a fifo to read, for one, can wait forever for a writer.
            if (hadFile) {
                EXPECT_EQ(readBytes(temp.file("tape.k7")), oldBytes) << c.name;
            }
        };
        if (c.needsPermissions)
            checkAsOrdinaryUser(temp.path, check);
        else
            check();
    }
}

}  // namespace
