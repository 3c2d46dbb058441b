#include "files/settings_file.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/atomic_file.h"
#include "files/paths.h"

namespace {

enum : uint8_t { flagTapeWriteProtect = 0x01, flagStopOnInvalidOpcode = 0x08, flagSpare = 0x10 };

// High byte first, matching settingsHeader: a speed of 1000 is stored as 3, 232 and read as 3 *
// 256 + 232.
int word(const uint8_t* bytes) { return bytes[0] << 8 | bytes[1]; }

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// Each field is taken only if it passes its test; otherwise the current value stays.
void takeHeader(const uint8_t* h, StoredSettings& config) {
    if (h[1] <= 1) config.language = h[1];
    // The dialog shows one choice of each and a restart applies it: a byte
    // that names none keeps the default.
    if (h[2] <= 2) config.ramOption = h[2];
    config.tapeWriteProtect = h[3] & flagTapeWriteProtect;
    config.stopOnInvalidOpcode = h[3] & flagStopOnInvalidOpcode;
    config.spareFlag = h[3] & flagSpare;
    if (inRange(word(h + 4), 100, 9999)) config.speedKHz = word(h + 4);
    if (h[6] <= 1) config.basicOption = h[6];
    if (inRange(word(h + 7), 1, 999)) config.zoomWidth = word(h + 7);
    if (inRange(word(h + 9), 1, 999)) config.zoomHeight = word(h + 9);
    config.breakAddress = word(h + 11);
    config.dumpAddress = word(h + 13);
}

// A stored path ends at a NUL or at the end of the file. One longer than
// pathCapacity bytes is none: cut short, it would name another file.
std::string readPath(std::FILE* file) {
    std::string path;
    for (;;) {
        int c = std::fgetc(file);
        if (c == EOF || c == 0) return path;
        if (int(path.size()) == pathCapacity) return "";
        path += char(c);
    }
}

}  // namespace

void setDefaultSettings(StoredSettings& settings, std::string& tapeFileName) {
    settings = StoredSettings{};
    tapeFileName.clear();
}

SettingsStatus readSettingsFile(const std::string& baseFolder, StoredSettings& settings, std::string& tapeFolder,
                                std::string& tapeFileName) {
    std::string path = baseFolder + settingsFileName;
    removeStaleTemporaries(path);
    // Opened without waiting (a fifo would block until a writer came); only
    // a regular file can hold settings.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return settingsMissing;
    struct stat info;
    std::FILE* file = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? fdopen(fd, "rb") : nullptr;
    if (!file) {
        close(fd);
        return settingsInvalid;
    }
    uint8_t header[settingsHeaderSize];
    bool valid = std::fread(header, 1, sizeof header, file) == sizeof header && header[0] == 1;
    if (valid) {
        takeHeader(header, settings);
        // Only the first stored path means anything (the tape); others are ignored.
        SplitPath tape = splitPath(readPath(file), baseFolder);
        tapeFolder = tape.folder;
        tapeFileName = tape.name;
    }
    std::fclose(file);
    return valid ? settingsLoaded : settingsInvalid;
}

SettingsStatus loadSettingsFile(const std::string& baseFolder, StoredSettings& settings, std::string& tapeFolder,
                                std::string& tapeFileName) {
    setDefaultSettings(settings, tapeFileName);
    return readSettingsFile(baseFolder, settings, tapeFolder, tapeFileName);
}

std::array<uint8_t, settingsHeaderSize> settingsHeader(const StoredSettings& config) {
    auto high = [](int value) { return uint8_t(value >> 8); };
    auto low = [](int value) { return uint8_t(value & 0xFF); };
    uint8_t flags = (config.tapeWriteProtect ? flagTapeWriteProtect : 0) |
                    (config.stopOnInvalidOpcode ? flagStopOnInvalidOpcode : 0) | (config.spareFlag ? flagSpare : 0);
    return {1,
            low(config.language),
            low(config.ramOption),
            flags,
            high(config.speedKHz),
            low(config.speedKHz),
            low(config.basicOption),
            high(config.zoomWidth),
            low(config.zoomWidth),
            high(config.zoomHeight),
            low(config.zoomHeight),
            high(config.breakAddress),
            low(config.breakAddress),
            high(config.dumpAddress),
            low(config.dumpAddress),
            0};
}

bool saveSettingsFile(const std::string& baseFolder, const StoredSettings& settings, const std::string& tapeFolder,
                      const std::string& tapeFileName) {
    std::array<uint8_t, settingsHeaderSize> header = settingsHeader(settings);
    std::vector<uint8_t> bytes(header.begin(), header.end());
    std::string path = tapeFolder + tapeFileName;
    bytes.insert(bytes.end(), path.begin(), path.end());
    bytes.push_back(0);
    return writeFileAtomically(baseFolder + settingsFileName, bytes);
}
