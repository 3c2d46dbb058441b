/*
 * Checks how the picture and the window are sized and when a repaint is asked for. The size
 * formulas are plain functions, tested from tables without starting the program. The remaining
 * tests work on the shell with the fake platform, changing shellSettings or windowSettings,
 * calling the function that applies them and reading the result from fake.rect, fake.fit or
 * fake.repaints.
 */
#include "machine/host.h"
#include "shell/presenter.h"
#include "shell/settings.h"
#include "shell/window_state.h"
#include "shell_fixture.h"

TEST(ZoomFormulas, RoundToThePixelAndBackToThePercent) {
    // The frame takes 4 pixels on each side, hence the 8 added to the widths below; 50 above and
    // 26 below make the 76 added to the heights.
    const WindowMetrics metrics{1920, 1080, 4, 50, 26};
    struct Case {
        int zoom;
        int imageWidth;
        int imageHeight;
    };
    // At 100 the picture is 560 x 432. At 33 that gives 184.8 x 142.56, rounded to 185 x 143. At 1
    // it is 6 x 4, and 6/560 and 4/432 still round back to 1 percent.
    const Case cases[] = {{50, 280, 216},   {100, 560, 432}, {150, 840, 648},
                          {200, 1120, 864}, {33, 185, 143},  {1, 6, 4}};
    for (const Case& c : cases) {
        WindowSize size = windowSizeForZoom(metrics, c.zoom, c.zoom);
        EXPECT_EQ(size.width, c.imageWidth + 8) << c.zoom;
        EXPECT_EQ(size.height, c.imageHeight + 76) << c.zoom;
        Zoom back = zoomForWindowSize(metrics, size.width, size.height);
        EXPECT_EQ(back.width, c.zoom);
        EXPECT_EQ(back.height, c.zoom);
    }
    // Width and height apart, as a window dragged by hand.
    Zoom dragged = zoomForWindowSize(metrics, 700 + 8, 300 + 76);
    // 700/560 is exactly 125 percent, while 300/432 is 69.4 and rounds to 69: the two directions
    // are worked out separately.
    EXPECT_EQ(dragged.width, 125);
    EXPECT_EQ(dragged.height, 69);
}

TEST_F(ShellTest, TheZoomSizesTheWindowAndIsReadBackFromIt) {
    ASSERT_EQ(startUp(), StartUp::running);
    shellSettings.zoomWidth = 150;
    shellSettings.zoomHeight = 50;
    resizeToZoom();
    EXPECT_EQ(fake.rect.width, 840 + 2 * fake.measured.frameWidth);
    // Changes the width alone, so reading back must give 100 for it and leave the height at its
    // 50.
    fake.rect.width = 560 + 2 * fake.measured.frameWidth;
    readZoomFromWindow();
    EXPECT_EQ(shellSettings.zoomWidth, 100);
    EXPECT_EQ(shellSettings.zoomHeight, 50);
}

TEST_F(ShellTest, PresentOnlyAsksForARepaintOnceThereIsAPicture) {
    // Before start-up there is no picture, so the call must do nothing at all.
    present();
    EXPECT_EQ(fake.repaints, 0);
    ASSERT_EQ(startUp(), StartUp::running);
    int repaints = fake.repaints;
    // Goes through the machine's own hook this time, which start-up must have connected to the
    // shell.
    host.present();
    EXPECT_EQ(fake.repaints, repaints + 1);
}

TEST(PictureRect, StretchedOrAtTheMachinesProportions) {
    struct Case {
        int width, height;
        ScreenFit fit;
        WindowRect expected;
    };
    // For 1920 x 1080 the height is the limit: 1080/432 is 2.5. Whole steps take 2, giving 1120 x
    // 864 with margins of 400 and 108; keepAspect uses the full 2.5, giving 1400 x 1080 with 260
    // at the sides. In 400 x 600 the height is 400 x 432/560, rounded to 309, and the top 291/2,
    // cut to 145. An empty area gives an empty rectangle.
    const Case cases[] = {
        {700, 300, ScreenFit::stretch, {0, 0, 700, 300}},
        {1920, 1080, ScreenFit::integerScale, {400, 108, 1120, 864}},  // twice, not 2.5 times
        {1920, 1080, ScreenFit::keepAspect, {260, 0, 1400, 1080}},
        {1280, 1024, ScreenFit::integerScale, {80, 80, 1120, 864}},
        {800, 600, ScreenFit::integerScale, {120, 84, 560, 432}},
        {400, 600, ScreenFit::integerScale, {0, 145, 400, 309}},  // too small for 1x: proportions alone
        {0, 0, ScreenFit::integerScale, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        WindowRect got = pictureRect(c.width, c.height, c.fit);
        EXPECT_EQ((std::vector<int>{got.x, got.y, got.width, got.height}),
                  (std::vector<int>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.width << "x" << c.height << " fit " << int(c.fit);
    }
}

TEST_F(ShellTest, FullScreenKeepsTheProportionsAndTheWindowFollowsItsSetting) {
    ASSERT_EQ(startUp(), StartUp::running);
    EXPECT_EQ(fake.fit, ScreenFit::stretch);
    setFullScreen(true);
    EXPECT_EQ(fake.fit, ScreenFit::integerScale);
    setFullScreen(false);
    EXPECT_EQ(fake.fit, ScreenFit::stretch);
    // Changing the setting has no effect by itself; applyScreenFit passes it on to the platform.
    windowSettings.keepAspect = true;
    applyScreenFit();
    EXPECT_EQ(fake.fit, ScreenFit::keepAspect);
}
