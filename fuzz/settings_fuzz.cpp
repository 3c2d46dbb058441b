// The settings file reader over any file contents. Whatever the file holds,
// what comes out is what the user can see and get: each choice one button
// of its group in the settings dialog, a cold start with them maps a BASIC,
// a tick runs some cycles, a zoom leaves a
// picture, the debugger's boxes show the addresses; the tape's folder ends
// in "/"; and a file written back from what was read reads back the same.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "assets/settings_template.h"
#include "core/bus.h"
#include "files/paths.h"
#include "files/settings_file.h"
#include "fuzz_support.h"
#include "machine/clock.h"
#include "machine/io_page.h"
#include "machine/settings.h"

namespace {

struct Loaded {
    StoredSettings config;
    std::string tapeFolder, tapeFileName;
    SettingsStatus status;
};

Loaded load(const std::string& base) {
    Loaded loaded;
    loaded.status = loadSettingsFile(base, loaded.config, loaded.tapeFolder, loaded.tapeFileName);
    return loaded;
}

bool sameConfig(const StoredSettings& a, const StoredSettings& b) {
    return a.language == b.language && a.ramOption == b.ramOption && a.basicOption == b.basicOption &&
           a.speedKHz == b.speedKHz && a.stopOnInvalidOpcode == b.stopOnInvalidOpcode &&
           a.zoomWidth == b.zoomWidth && a.zoomHeight == b.zoomHeight && a.tapeWriteProtect == b.tapeWriteProtect &&
           a.spareFlag == b.spareFlag && a.breakAddress == b.breakAddress && a.dumpAddress == b.dumpAddress;
}

bool inGroup(int first, int option, int last) { return first + option >= first && first + option <= last; }

void checkWhatTheUserGets(const StoredSettings& c) {
    FUZZ_CHECK(inGroup(settingsFrench, c.language, settingsEnglish));
    FUZZ_CHECK(inGroup(settingsRam16, c.ramOption, settingsRam48));
    FUZZ_CHECK(inGroup(settingsBasic8, c.basicOption, settingsBasic14));
    machine.config = machineConfigFrom(c);
    configureMemory();
    FUZZ_CHECK(machine.bus.readPage[0xFF] != nullptr && machine.bus.readPage[0xFF] != machine.bus.zeroPage.data());
    FUZZ_CHECK(c.speedKHz > 0 && int64_t(c.speedKHz) * cyclesPerKHzTick <= INT32_MAX);
    FUZZ_CHECK(560 * c.zoomWidth / 100 >= 1 && 432 * c.zoomHeight / 100 >= 1);
    FUZZ_CHECK(c.zoomWidth <= 999 && c.zoomHeight <= 999);  // what the dialog's boxes take
    FUZZ_CHECK(c.breakAddress >= 0 && c.breakAddress <= 0xFFFF);  // four hexadecimal digits
    FUZZ_CHECK(c.dumpAddress >= 0 && c.dumpAddress <= 0xFFFF);
}

// Read on its own from the file's layout (files/settings_file.h): every
// field holding a value the user can set (a button of its group, a speed
// of 100 to 9999 kHz, a zoom of 1 to 999 percent, any address, each flag)
// comes back as stored, so a setting made is never silently dropped.
void checkStoredChoicesAreTaken(const uint8_t* h, const StoredSettings& c) {
    auto word = [h](int at) { return h[at] << 8 | h[at + 1]; };
    auto settable = [](int value, int low, int high) { return value >= low && value <= high; };
    if (inGroup(settingsFrench, h[1], settingsEnglish)) FUZZ_CHECK(c.language == h[1]);
    if (inGroup(settingsRam16, h[2], settingsRam48)) FUZZ_CHECK(c.ramOption == h[2]);
    if (inGroup(settingsBasic8, h[6], settingsBasic14)) FUZZ_CHECK(c.basicOption == h[6]);
    if (settable(word(4), 100, 9999)) FUZZ_CHECK(c.speedKHz == word(4));
    if (settable(word(7), 1, 999)) FUZZ_CHECK(c.zoomWidth == word(7));
    if (settable(word(9), 1, 999)) FUZZ_CHECK(c.zoomHeight == word(9));
    FUZZ_CHECK(c.breakAddress == word(11) && c.dumpAddress == word(13));
    FUZZ_CHECK(c.tapeWriteProtect == bool(h[3] & 0x01) && c.stopOnInvalidOpcode == bool(h[3] & 0x08) &&
               c.spareFlag == bool(h[3] & 0x10));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& base = scratchFolder();
    writeScratchFile(base + settingsFileName, data, size);

    Loaded first = load(base);
    checkWhatTheUserGets(first.config);
    bool valid = size >= size_t(settingsHeaderSize) && data[0] == 1;
    FUZZ_CHECK(first.status == (valid ? settingsLoaded : settingsInvalid));
    if (!valid) {
        FUZZ_CHECK(sameConfig(first.config, StoredSettings{}));
        FUZZ_CHECK(first.tapeFileName.empty());
        return 0;
    }
    checkStoredChoicesAreTaken(data, first.config);
    // The tape: the bytes after the header up to a NUL or the end; a path of
    // at most 260 bytes with a folder is the tape remembered, anything else
    // none (cut short, a longer one would name another file).
    std::string stored;
    for (size_t i = settingsHeaderSize; i < size && data[i] != 0; ++i) stored += char(data[i]);
    if (stored.size() <= size_t(pathCapacity) && stored.find('/') != std::string::npos)
        FUZZ_CHECK(first.tapeFolder + first.tapeFileName == stored);
    else
        FUZZ_CHECK(first.tapeFolder == base && first.tapeFileName.empty());
    FUZZ_CHECK(!first.tapeFolder.empty() && first.tapeFolder.back() == '/');
    FUZZ_CHECK(first.tapeFileName.find('/') == std::string::npos);
    FUZZ_CHECK(first.tapeFolder.size() + first.tapeFileName.size() <= std::max(size_t(pathCapacity), base.size()));

    FUZZ_CHECK(saveSettingsFile(base, first.config, first.tapeFolder, first.tapeFileName));
    Loaded second = load(base);
    FUZZ_CHECK(second.status == settingsLoaded);
    FUZZ_CHECK(sameConfig(first.config, second.config));
    FUZZ_CHECK(first.tapeFolder == second.tapeFolder && first.tapeFileName == second.tapeFileName);
    return 0;
}
