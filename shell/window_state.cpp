/*
 * Carries the window's geometry and the recent tapes from one run to the next in a single shared
 * record, windowSettings. loadWindowState has to fill it before placeWindow reads it. Tape changes
 * stay in memory until saveWindowState adds the current rectangle and writes everything out. The
 * placing functions share keptOnScreen, which only calculates; moving the real window is left to
 * the platform calls.
 */
#include "shell/window_state.h"

#include <algorithm>

#include "assets/menu_template.h"
#include "core/machine.h"
#include "files/paths.h"
#include "shell/main_window.h"
#include "shell/open_files.h"
#include "shell/presenter.h"
#include "shell/settings.h"

WindowFile windowSettings;

namespace {

std::string windowFilePath() { return shell.baseFolder + windowFileName; }

}  // namespace

void loadWindowState() {
    windowSettings = readWindowFile(windowFilePath());
    showRecentTapes();
}

WindowRect keptOnScreen(const WindowRect& rect, const WindowRect& area) {
    if (area.width <= 0 || area.height <= 0) return rect;
    WindowRect kept = rect;
    // The outer max wins over the min, so an oversized window lands on the area's left edge. In an
    // area from 0 to 1920, x 1500 with width 800 becomes 1120; with width 2000 the min gives -80
    // and the max 0.
    kept.x = std::max(area.x, std::min(rect.x, area.x + area.width - rect.width));
    kept.y = std::max(area.y, std::min(rect.y, area.y + area.height - rect.height));
    return kept;
}

WindowRect besideWindow(const WindowRect& window, int width, int height, const WindowRect& area) {
    const int gap = 8;
    int right = window.x + window.width + gap;
    // With a window at x 100, 640 wide, a 300 wide one would start at 748 on the right or -208 on
    // the left; an area from 0 to 1000 has room for neither, so the result is empty.
    int left = window.x - gap - width;
    int x;
    if (right + width <= area.x + area.width)
        x = right;
    else if (left >= area.x)
        x = left;
    else
        return {};
    int y = std::max(area.y, std::min(window.y, area.y + area.height - height));
    return {x, y, width, height};
}

// Without a saved place the desktop's own placement stands.
void placeWindow() {
    const WindowFile& saved = windowSettings;
    if (saved.hasGeometry) {
        WindowRect rect = platform.windowRect(platform.context);  // sized from the zoom
        rect.x = saved.x;
        rect.y = saved.y;
        // Asked only after the saved position is in the rectangle, so the area belongs to that
        // place and not to where the window stands now.
        WindowRect area = platform.screenArea(platform.context, rect);
        // A zoom changed since (another zorbanex.ini, an edited one) wins over the saved size,
        // and so does a size larger than both the screen and the zoom's (a damaged file).
        bool sameZoom = saved.zoomWidth == shellSettings.zoomWidth && saved.zoomHeight == shellSettings.zoomHeight;
        bool fits = saved.width <= std::max(area.width, rect.width) && saved.height <= std::max(area.height, rect.height);
        if (sameZoom && fits) {
            rect.width = saved.width;
            rect.height = saved.height;
        }
        platform.setWindowRect(platform.context, keptOnScreen(rect, area));
    } else {
        keepWindowOnScreen();
    }
    applyScreenFit();
}

void keepWindowOnScreen() {
    WindowRect rect = platform.windowRect(platform.context);
    WindowRect kept = keptOnScreen(rect, platform.screenArea(platform.context, rect));
    // Comparing the position is enough, as keptOnScreen never changes the size.
    if (kept.x != rect.x || kept.y != rect.y) platform.setWindowRect(platform.context, kept);
}

void saveWindowState() {
    WindowRect rect = platform.windowRect(platform.context);
    // An empty rectangle keeps the geometry from before, yet the file is still written, so the
    // tape list is not lost.
    if (rect.width > 0 && rect.height > 0) {
        windowSettings.hasGeometry = true;
        windowSettings.x = rect.x;
        windowSettings.y = rect.y;
        windowSettings.width = rect.width;
        windowSettings.height = rect.height;
        // The zoom zorbanex.ini keeps beside it: the size is for that zoom.
        windowSettings.zoomWidth = shellSettings.zoomWidth;
        windowSettings.zoomHeight = shellSettings.zoomHeight;
    }
    writeWindowFile(windowFilePath(), windowSettings);
}

void rememberTape(const std::string& path) {
    std::vector<std::string>& recent = windowSettings.recentTapes;
    // Erasing before inserting moves a known tape instead of doubling it: A B C becomes C A B when
    // C is used again.
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.insert(recent.begin(), path);
    if (int(recent.size()) > recentTapeCount) recent.resize(recentTapeCount);
    showRecentTapes();
}

void showRecentTapes() {
    const std::vector<std::string>& recent = windowSettings.recentTapes;
    // Runs over the menu's slots, not the list, so slots past its end get hidden. A third tape
    // named R&B shows as "&3 R&&B".
    for (int index = 0; index < recentTapeCount; ++index) {
        int command = commandRecentTape + index;
        bool used = index < int(recent.size());
        if (used) {
            std::string name;
            for (char c : splitPath(recent[index], "").name) name += c == '&' ? "&&" : std::string(1, c);  // not a mnemonic
            platform.setMenuItemText(platform.context, command, "&" + std::to_string(index + 1) + " " + name);
        }
        platform.showMenuItem(platform.context, command, used);
    }
}

void openRecentTape(int index) {
    if (index < 0 || index >= int(windowSettings.recentTapes.size())) return;
    // A copy, because rememberTape reorders the list and a reference into it could then name
    // another tape.
    std::string path = windowSettings.recentTapes[index];
    openTapePath(path);
}
