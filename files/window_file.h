// The window's own settings file "zorbanex-window.ini", beside
// zorbanex.ini in the base folder: what the classic settings file has no
// room for. zorbanex.ini stays exactly as it always was.
//
// Plain text, one "key=value" line each, in any order:
//   geometry=X Y WIDTH HEIGHT   the window's last place and size (pixels)
//   zoom=WIDTH HEIGHT           the zoom (percent) that size was made for
//   keepAspect=0|1              the picture keeps its proportions in the window
//   recentTape=PATH             up to five, newest first
// Reading takes every line it understands and skips the others, so a
// damaged or foreign file costs at most its own values. Writing replaces
// the file as a whole (never half written).
#pragma once

#include <string>
#include <vector>

constexpr const char* windowFileName = "zorbanex-window.ini";
constexpr int recentTapeCount = 5;

struct WindowFile {
    bool hasGeometry = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int zoomWidth = 0;
    int zoomHeight = 0;
    bool keepAspect = false;
    std::vector<std::string> recentTapes;  // full paths, newest first
};

// The defaults when the file is missing or unreadable.
WindowFile readWindowFile(const std::string& path);
WindowFile parseWindowFile(const std::string& text);

std::string windowFileText(const WindowFile& file);
bool writeWindowFile(const std::string& path, const WindowFile& file);
