// The window's own settings file (zorbanex-window.ini) over any bytes.
// Whatever it holds, what comes out is what the window can use: a place
// and size on some screen, a zoom the settings dialog takes, at most five
// recent tapes, each a path the menu can hold. The recent tapes and the
// picture's proportions are read here on their own from the documented
// "key=value" lines; written back and read again, the file gives the same
// settings.
#include <string>
#include <vector>

#include "files/paths.h"
#include "files/window_file.h"
#include "fuzz_support.h"

namespace {

// The lines as the format has them: ended by LF, a CR before it dropped.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        result.push_back(line);
        start = end + 1;
    }
    return result;
}

bool same(const WindowFile& a, const WindowFile& b) {
    return a.hasGeometry == b.hasGeometry && (!a.hasGeometry || (a.x == b.x && a.y == b.y && a.width == b.width &&
                                                                 a.height == b.height)) &&
           a.zoomWidth == b.zoomWidth && a.zoomHeight == b.zoomHeight && a.keepAspect == b.keepAspect &&
           a.recentTapes == b.recentTapes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = scratchFolder() + windowFileName;
    writeScratchFile(path, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const WindowFile file = readWindowFile(path);

    if (file.hasGeometry) {
        FUZZ_CHECK(file.width >= 1 && file.width <= 100000 && file.height >= 1 && file.height <= 100000);
        FUZZ_CHECK(file.x >= -100000 && file.x <= 100000 && file.y >= -100000 && file.y <= 100000);
    }
    FUZZ_CHECK((file.zoomWidth == 0 && file.zoomHeight == 0) ||
               (file.zoomWidth >= 1 && file.zoomWidth <= 999 && file.zoomHeight >= 1 && file.zoomHeight <= 999));

    // A file far longer than a few lines is none; otherwise the first five
    // "recentTape=" lines of a path that fits, in order, and the last
    // "keepAspect=" of 0 or 1.
    std::vector<std::string> recent;
    bool keepAspect = false;
    if (size <= 64 * 1024)
        for (const std::string& line : lines(text)) {
            if (line.rfind("recentTape=", 0) == 0) {
                std::string value = line.substr(11);
                if (!value.empty() && value.size() < std::size_t(pathCapacity) && recent.size() < 5)
                    recent.push_back(value);
            }
            if (line == "keepAspect=0" || line == "keepAspect=1") keepAspect = line.back() == '1';
        }
    FUZZ_CHECK(file.recentTapes == recent);
    FUZZ_CHECK(file.keepAspect == keepAspect);

    // Written back: the same, but for paths with a line end inside, which
    // would split their line and are not remembered.
    FUZZ_CHECK(writeWindowFile(path, file));
    WindowFile expected = file;
    std::erase_if(expected.recentTapes,
                  [](const std::string& p) { return p.find_first_of("\r\n") != std::string::npos; });
    FUZZ_CHECK(same(readWindowFile(path), expected));
    return 0;
}
