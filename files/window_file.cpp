/*
 * Turns the text of the window's settings into a `WindowFile` and back. On reading, the bytes are
 * gathered up to a limit, cut into lines, and `readLine` picks what to do by the key; a value that
 * fails its test leaves its field alone, so the defaults show through. On writing, the text is
 * built in memory first and then handed over in one piece. The keys are spelt out in both
 * `readLine` and `windowFileText` and have to match.
 */
#include "files/window_file.h"

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "files/atomic_file.h"
#include "files/paths.h"

namespace {

// Sizes and places beyond any screen are no window's.
constexpr int largestCoordinate = 100000;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

void readGeometry(const std::string& value, WindowFile& file) {
    int x, y, width, height;
    char extra;
    // The last `%c` catches whatever follows the numbers, white space aside: "10 20 800 600" gives
    // 4 and is taken, "10 20 800 600 x" gives 5 and "10 20 800" gives 3, both dropped.
    if (std::sscanf(value.c_str(), "%d %d %d %d %c", &x, &y, &width, &height, &extra) != 4) return;
    if (!inRange(x, -largestCoordinate, largestCoordinate) || !inRange(y, -largestCoordinate, largestCoordinate) ||
        !inRange(width, 1, largestCoordinate) || !inRange(height, 1, largestCoordinate))
        return;
    file.hasGeometry = true;
    file.x = x;
    file.y = y;
    file.width = width;
    file.height = height;
}

void readZoom(const std::string& value, WindowFile& file) {
    int width, height;
    char extra;
    if (std::sscanf(value.c_str(), "%d %d %c", &width, &height, &extra) != 2) return;
    // Zero is refused, so 0 in these fields keeps meaning that no zoom is stored, which
    // `windowFileText` relies on.
    if (!inRange(width, 1, 999) || !inRange(height, 1, 999)) return;
    file.zoomWidth = width;
    file.zoomHeight = height;
}

// Cuts at the first '=' only, so a path may hold more of them. When a key is repeated, the last
// valid value wins, except for `recentTape`, where the first five are kept in order.
void readLine(const std::string& line, WindowFile& file) {
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    std::string key = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    if (key == "geometry")
        readGeometry(value, file);
    else if (key == "zoom")
        readZoom(value, file);
    else if (key == "keepAspect" && (value == "0" || value == "1"))
        file.keepAspect = value == "1";
    else if (key == "recentTape" && !value.empty() && value.size() < std::size_t(pathCapacity) &&
             int(file.recentTapes.size()) < recentTapeCount)
        file.recentTapes.push_back(value);
}

}  // namespace

WindowFile parseWindowFile(const std::string& text) {
    WindowFile file;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Without this, a file with CR LF line ends would give "1\r" for `keepAspect`, which
        // matches neither value, and paths ending in a CR.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        readLine(line, file);
    }
    return file;
}

WindowFile readWindowFile(const std::string& path) {
    removeStaleTemporaries(path);
    // Opened without waiting (a fifo would hold the start until a writer
    // came); only a regular file holds window settings.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {};
    }
    std::string text;
    char chunk[4096];
    // A window file is a few lines: anything far longer is no window file.
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, std::size_t(n));
        // Tested after the append, so a longer file leaves `text` above the limit for the test
        // below to see: exactly 65536 bytes are still parsed, one more gives the defaults.
        if (text.size() > 64 * 1024) break;
    }
    close(fd);
    return text.size() > 64 * 1024 ? WindowFile{} : parseWindowFile(text);
}

std::string windowFileText(const WindowFile& file) {
    std::string text;
    if (file.hasGeometry)
        text += "geometry=" + std::to_string(file.x) + " " + std::to_string(file.y) + " " +
                std::to_string(file.width) + " " + std::to_string(file.height) + "\n";
    if (file.zoomWidth > 0 && file.zoomHeight > 0)
        text += "zoom=" + std::to_string(file.zoomWidth) + " " + std::to_string(file.zoomHeight) + "\n";
    text += std::string("keepAspect=") + (file.keepAspect ? "1" : "0") + "\n";
    int written = 0;
    for (const std::string& path : file.recentTapes) {
        // A line end in a name would split the line; such a tape is not remembered.
        if (path.empty() || path.find_first_of("\r\n") != std::string::npos) continue;
        // Counts only the paths written, so a skipped one takes no place; after five, the sixth
        // usable path ends the loop.
        if (written++ == recentTapeCount) break;
        text += "recentTape=" + path + "\n";
    }
    return text;
}

bool writeWindowFile(const std::string& path, const WindowFile& file) {
    std::string text = windowFileText(file);
    return writeFileAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}
