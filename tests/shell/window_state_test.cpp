// The window's own file at start and end: the place and size come back
// exactly for the same zoom, the window stays on its screen, and the last
// five tapes fill the File menu.
#include "assets/menu_template.h"
#include "devices/tape.h"
#include "files/window_file.h"
#include "shell/window_state.h"
#include "shell_fixture.h"

TEST(KeptOnScreen, MovesTheWindowBackWithItsTopLeftOnTheScreen) {
    const WindowRect area{0, 0, 1920, 1040};
    struct Case {
        WindowRect rect;
        int x, y;
    };
    const Case cases[] = {
        {{100, 100, 600, 500}, 100, 100},   // inside: untouched
        {{1800, 900, 600, 500}, 1320, 540},  // hanging off the right and bottom
        {{-300, -40, 600, 500}, 0, 0},
        {{200, 300, 1128, 1200}, 200, 0},  // taller than the screen: the top on it
    };
    for (const Case& c : cases) {
        WindowRect kept = keptOnScreen(c.rect, area);
        EXPECT_EQ(kept.x, c.x) << c.rect.x;
        EXPECT_EQ(kept.y, c.y) << c.rect.y;
        EXPECT_EQ(kept.width, c.rect.width) << "never resized";
    }
}

TEST(BesideWindow, ADialogGoesWhereItHidesNoneOfTheWindow) {
    const WindowRect area{0, 0, 1920, 1040};
    struct Case {
        WindowRect window;
        int width, height;
        int x, y;  // width 0 when no side has room
    };
    const Case cases[] = {
        {{100, 100, 580, 520}, 700, 600, 688, 100},     // to the right, level with the top
        {{1200, 50, 580, 520}, 700, 600, 492, 50},      // no room right: to the left
        {{100, 700, 580, 520}, 700, 600, 688, 440},     // lifted to stay on the screen
        {{700, 100, 580, 520}, 700, 600, 0, 0},         // no room on either side
    };
    for (const Case& c : cases) {
        WindowRect place = besideWindow(c.window, c.width, c.height, area);
        if (c.x == 0) {
            EXPECT_EQ(place.width, 0) << c.window.x;
            continue;
        }
        EXPECT_EQ((std::vector<int>{place.x, place.y, place.width}), (std::vector<int>{c.x, c.y, c.width}))
            << c.window.x;
    }
}

TEST_F(ShellTest, ThePlaceAndSizeComeBackForTheSameZoom) {
    writeSettings(1);
    ASSERT_EQ(startUp(), StartUp::running);
    fake.rect = {321, 123, 611, 497};  // moved and resized by hand
    onMainClose();
    onMainDestroy();
    std::string text = readFile(folder / "zorbanex-window.ini");
    EXPECT_NE(text.find("geometry=321 123 611 497\nzoom=100 100\n"), std::string::npos) << text;

    freshProgram();
    ASSERT_EQ(startUp(), StartUp::running);
    EXPECT_EQ((std::vector<int>{fake.rect.x, fake.rect.y, fake.rect.width, fake.rect.height}),
              (std::vector<int>{321, 123, 611, 497}));

    // Another zoom in zorbanex.ini: its size wins, the place stays.
    writeWindowFile((folder / "zorbanex-window.ini").string(),
                    parseWindowFile("geometry=321 123 611 497\nzoom=150 150\n"));
    freshProgram();
    ASSERT_EQ(startUp(), StartUp::running);
    EXPECT_EQ(fake.rect.x, 321);
    EXPECT_EQ(fake.rect.width, 560 + 2 * fake.measured.frameWidth);

    // A size larger than the screen and the zoom's: the zoom's, on the screen.
    writeWindowFile((folder / "zorbanex-window.ini").string(),
                    parseWindowFile("geometry=10 10 99999 99999\nzoom=100 100\n"));
    freshProgram();
    ASSERT_EQ(startUp(), StartUp::running);
    EXPECT_EQ(fake.rect.x, 10);
    EXPECT_EQ(fake.rect.width, 560 + 2 * fake.measured.frameWidth);
    EXPECT_LT(fake.rect.height, 600);
}

TEST_F(ShellTest, TheLastFiveTapesAreInTheFileMenuNewestFirst) {
    writeSettings(1);
    ASSERT_EQ(startUp(), StartUp::running);
    for (const char* name : {"a.k7", "b.k7", "c.k7", "d.k7", "e.k7", "f.k7", "b.k7"})
        rememberTape((folder / name).string());
    EXPECT_EQ(fake.menuTexts[commandRecentTape], "&1 b.k7") << "a tape taken again moves to the front, once";
    EXPECT_EQ(fake.menuTexts[commandRecentTape + 1], "&2 f.k7");
    EXPECT_EQ(fake.menuTexts[commandRecentTape + 4], "&5 c.k7");
    EXPECT_TRUE(fake.menuShownItems[commandRecentTapeLast]);

    std::ofstream(folder / "f.k7", std::ios::binary) << "abc";
    onMainCommand(commandRecentTape + 1);
    EXPECT_TRUE(tape.loaded);
    EXPECT_EQ(tape.fileName, "f.k7");
    EXPECT_EQ(tape.length, 3);
    EXPECT_EQ(fake.menuTexts[commandRecentTape], "&1 f.k7");

    onMainCommand(commandRecentTape + 2);  // e.k7 now, which does not exist
    runFakeLoop();
    EXPECT_EQ(tape.fileName, "f.k7") << "the tape in the recorder stays in";
    ASSERT_FALSE(fake.boxes.empty());
    EXPECT_EQ(fake.boxes.back().text, "Cannot read the file:\n" + (folder / "e.k7").string());

    rememberTape((folder / "rock&roll.k7").string());
    EXPECT_EQ(fake.menuTexts[commandRecentTape], "&1 rock&&roll.k7") << "an & of the name is no Alt letter";
}
