// The whole machine without a window: what `zorbanex-run` does.
//
// `runHeadless` starts the machine as the application does (machine/start.h:
// base folder = the current directory, built-in ROMs unless replaced, cold
// start), types a text file through the injector, then runs while it types
// `keys` through the machine's key queue (machine/keys.h): each key is
// latched once the firmware has taken the one before, when the running
// program reads the empty latch (its key wait, or INKEY$), never on a
// timer, so the same arguments always type the same thing. It stops after
// `seconds` of emulated time, or earlier with `untilIdle` once nothing is
// left to type and the firmware waits for a key. Tests of the firmware
// drive it too.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct HeadlessOptions {
    int basicOption = 1;  // 1: 14K BASIC, 0: 8K BASIC and monitor
    int ramOption = 1;    // 0: 16K, 1: 32K
    int speedKHz = 1000;
    std::string rom14k, rom8k, romMonitor;  // replacement images, exact sizes
    std::string typeFile;                   // typed first, 40 characters per call
    std::string keys;                       // then typed through the latch
    std::string tapeFile;
    bool tapeWritable = false;
    std::string loadState;  // a state in place of the cold start
    std::string saveState;  // the state at the end of the run
    double seconds = 10;
    bool untilIdle = false;
    bool useSettingsFile = false;  // read "zorbanex.ini" at start, write it at the end
    bool printScreen = false;
    std::string screenshotFile;
    bool printCycles = false;
    bool help = false;
};

enum HeadlessStatus : int {
    headlessDone = 0,
    headlessFailed = 1,        // a file could not be read or written
    headlessBadArguments = 2,
    headlessTimeLimit = 3,     // the time ran out before the machine was idle
};

// Reads the command line (without the program name). False with a message
// in `error` for an unknown option or a bad value.
bool parseHeadlessArguments(const std::vector<std::string>& arguments, HeadlessOptions& options,
                            std::string& error);

// `--keys` text with its escapes (\r or \n RETURN, \e Escape, \b Backspace,
// \\ a backslash, \xHH any code) turned into key codes; characters map as
// the injector types them. False on a bad escape.
bool parseKeyText(const std::string& text, std::vector<uint8_t>& codes, std::string& error);

// Runs the machine; results go to `out`, notifications and errors to `err`.
HeadlessStatus runHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

extern const char* const headlessHelp;
