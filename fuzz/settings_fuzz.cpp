// The settings file reader over any file contents. Whatever the file holds,
// every setting that comes out is in its range, the tape's folder ends in
// "/", and a file written back from what was read reads back the same.
#include <algorithm>

#include "files/paths.h"
#include "files/settings_file.h"
#include "fuzz_support.h"

namespace {

// What one load produced. The configuration is a copy, because the next load overwrites the shared
// machine.config.
struct Loaded {
    MachineConfig config;
    std::string tapeFolder, tapeFileName;
    SettingsStatus status;
};

Loaded load(const std::string& base) {
    Loaded loaded;
    loaded.status = loadSettingsFile(base, loaded.tapeFolder, loaded.tapeFileName);
    loaded.config = machine.config;
    return loaded;
}

// Compares field by field, so a setting added to MachineConfig is not covered until it is added
// here too.
bool sameConfig(const MachineConfig& a, const MachineConfig& b) {
    return a.language == b.language && a.ramOption == b.ramOption && a.basicOption == b.basicOption &&
           a.speedKHz == b.speedKHz && a.stopOnInvalidOpcode == b.stopOnInvalidOpcode &&
           a.zoomWidth == b.zoomWidth && a.zoomHeight == b.zoomHeight && a.tapeWriteProtect == b.tapeWriteProtect &&
           a.spareFlag == b.spareFlag && a.breakAddress == b.breakAddress && a.dumpAddress == b.dumpAddress;
}

void checkRanges(const MachineConfig& c) {
    FUZZ_CHECK(c.language == 0 || c.language == 1);
    FUZZ_CHECK(c.speedKHz >= 100 && c.speedKHz <= 9999);
    FUZZ_CHECK(c.zoomWidth >= 1 && c.zoomWidth <= 999);
    FUZZ_CHECK(c.zoomHeight >= 1 && c.zoomHeight <= 999);
    // These two may be negative, down to the lowest value of a signed byte, so a reader of the
    // options cannot count on zero or more.
    FUZZ_CHECK(c.ramOption >= -128 && c.ramOption <= 48);
    FUZZ_CHECK(c.basicOption >= -128 && c.basicOption <= 14);
    FUZZ_CHECK(c.breakAddress >= 0 && c.breakAddress <= 0xFFFF);
    FUZZ_CHECK(c.dumpAddress >= 0 && c.dumpAddress <= 0xFFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& base = scratchFolder();
    writeScratchFile(base + settingsFileName, data, size);

    Loaded first = load(base);
    checkRanges(first.config);
    // The size is tested first, so data[0] is not read from an input shorter than the header.
    bool valid = size >= size_t(settingsHeaderSize) && data[0] == 1;
    FUZZ_CHECK(first.status == (valid ? settingsLoaded : settingsInvalid));
    if (!valid) {
        // An invalid file must give the defaults, not whatever an earlier input left in
        // machine.config.
        FUZZ_CHECK(sameConfig(first.config, MachineConfig{}));
        FUZZ_CHECK(first.tapeFileName.empty());
        return 0;
    }
    FUZZ_CHECK(!first.tapeFolder.empty() && first.tapeFolder.back() == '/');
    FUZZ_CHECK(first.tapeFileName.find('/') == std::string::npos);
    // The limit is the larger of the two because the base folder by itself may be longer than
    // pathCapacity.
    FUZZ_CHECK(first.tapeFolder.size() + first.tapeFileName.size() <= std::max(size_t(pathCapacity), base.size()));

    // machine.config has not changed since the first load, so this writes back exactly what was
    // read, over the fuzzed file.
    FUZZ_CHECK(saveSettingsFile(base, first.tapeFolder, first.tapeFileName));
    Loaded second = load(base);
    FUZZ_CHECK(second.status == settingsLoaded);
    FUZZ_CHECK(sameConfig(first.config, second.config));
    FUZZ_CHECK(first.tapeFolder == second.tapeFolder && first.tapeFileName == second.tapeFileName);
    return 0;
}
