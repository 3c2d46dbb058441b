// The window's own file: what is written reads back, and a damaged file
// costs only its own bad lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/window_file.h"
#include "reliability/child_process.h"
#include "temp_folder.h"

TEST(WindowFile, WhatIsWrittenReadsBack) {
    WindowFile file;
    file.hasGeometry = true;
    file.x = -20;
    file.y = 35;
    file.width = 1124;
    file.height = 913;
    file.zoomWidth = 200;
    file.zoomHeight = 200;
    file.keepAspect = true;
    file.recentTapes = {"/home/me/jeu.k7", "/tapes/a b=c.k7"};
    WindowFile back = parseWindowFile(windowFileText(file));
    EXPECT_TRUE(back.hasGeometry);
    EXPECT_EQ((std::vector<int>{back.x, back.y, back.width, back.height, back.zoomWidth, back.zoomHeight}),
              (std::vector<int>{-20, 35, 1124, 913, 200, 200}));
    EXPECT_TRUE(back.keepAspect);
    EXPECT_EQ(back.recentTapes, file.recentTapes);
}

TEST(WindowFile, BadLinesAreSkippedAndTheRestKept) {
    WindowFile file = parseWindowFile(
        "geometry=10 20 0 400\n"  // no window is 0 wide
        "zoom=100 abc\n"
        "keepAspect=yes\n"
        "junk\n"
        "recentTape=/a.k7\r\n"
        "recentTape=\n"
        "recentTape=/b.k7\nrecentTape=/c.k7\nrecentTape=/d.k7\nrecentTape=/e.k7\nrecentTape=/f.k7\n");
    EXPECT_FALSE(file.hasGeometry);
    EXPECT_EQ(file.zoomWidth, 0);
    EXPECT_FALSE(file.keepAspect);
    EXPECT_EQ(file.recentTapes, (std::vector<std::string>{"/a.k7", "/b.k7", "/c.k7", "/d.k7", "/e.k7"}))
        << "five at most, CR LF ends taken";

    WindowFile named;
    named.recentTapes = {"/two\nlines.k7", "/fine.k7"};
    EXPECT_EQ(parseWindowFile(windowFileText(named)).recentTapes, std::vector<std::string>{"/fine.k7"})
        << "a name with a line end is not remembered";
}

// A fifo under the file's name gives the defaults at once (nothing waits
// for a writer); leftovers of a killed write go as the file is read.
TEST(WindowFile, AFifoGivesTheDefaultsAtOnceAndLeftoversGo) {
    TempFolder temp;
    const std::string path = temp.file(windowFileName);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(reportFromChild([&]() -> std::string {
                  alarm(5);
                  return readWindowFile(path).hasGeometry ? "taken" : "ok";
              }),
              "ok");
    std::filesystem::remove(path);
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    writeBytes(path + ".tmp-" + std::to_string(gone) + "-0", {});
    readWindowFile(path);
    EXPECT_TRUE(folderEntries(temp.path).empty());
}
