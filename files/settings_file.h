// The settings file "zorbanex.ini" in the base folder.
//
// A 16-byte header holds a `StoredSettings` record, the machine's options
// and the window's; the cassette path follows it, ended by a NUL byte:
//   0 format version 1        6     basicOption
//   1 language                7-8   zoomWidth, big-endian
//   2 ramOption               9-10  zoomHeight
//   3 flags: bit 0 tapeWriteProtect, bit 3 stopOnInvalidOpcode, bit 4 spareFlag
//   4-5 speedKHz              11-12 breakAddress, 13-14 dumpAddress; 15 is 0
//
// At start-up the shell calls `loadSettingsFile`: the defaults, then each
// field of the file that passes its test; the tape's folder and name come
// from the first stored path (cut by `splitPath`). A missing, short or
// foreign file leaves every default and says so, so that the shell can greet
// a first run with the About box. At the end `saveSettingsFile` replaces the
// file as a whole (never half written); its result may be ignored, as a lost
// settings file is not reported to the user.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr const char* settingsFileName = "zorbanex.ini";
constexpr int settingsHeaderSize = 16;

enum SettingsStatus : int {
    settingsLoaded = 0,
    settingsMissing = 1,  // no file, or one that cannot be opened
    settingsInvalid = 2,  // shorter than the header, unreadable, or not format 1
};

// What the header holds, with the program's defaults. The machine's options
// go to `machine.config` (machine/settings.h), the window's to the shell's
// settings and the debugger's addresses.
struct StoredSettings {
    int language = 0;           // 0 French, 1 English
    int ramOption = 1;          // 0 16K, 1 32K
    int basicOption = 1;        // 0 8K BASIC with the 2 KB monitor, 1 14K BASIC
    int speedKHz = 1000;        // 100..9999
    bool stopOnInvalidOpcode = false;
    int zoomWidth = 100;        // percent of 560 pixels
    int zoomHeight = 100;       // percent of 432 pixels
    bool tapeWriteProtect = true;
    bool spareFlag = false;
    int breakAddress = 0;
    int dumpAddress = 0xF000;
};

// The defaults; no cassette.
void setDefaultSettings(StoredSettings& settings, std::string& tapeFileName);

// Reads the file over `settings` (the defaults, normally).
SettingsStatus readSettingsFile(const std::string& baseFolder, StoredSettings& settings, std::string& tapeFolder,
                                std::string& tapeFileName);

// `setDefaultSettings`, then `readSettingsFile`.
SettingsStatus loadSettingsFile(const std::string& baseFolder, StoredSettings& settings, std::string& tapeFolder,
                                std::string& tapeFileName);

std::array<uint8_t, settingsHeaderSize> settingsHeader(const StoredSettings& settings);

bool saveSettingsFile(const std::string& baseFolder, const StoredSettings& settings, const std::string& tapeFolder,
                      const std::string& tapeFileName);
