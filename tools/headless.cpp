/*
 * Turns a command line into one run of the machine without a window, and its outcome into an exit
 * status. parseHeadlessArguments fills the options; runHeadless checks them, loads the ROMs,
 * starts the machine, restores a state if asked, types the text file and the keys, and then writes
 * the outputs. The machine, tape and injector are global, and the host callbacks reach the run
 * through the global `shell`, so runs must follow one another and not overlap. Problems found
 * before the emulation loop mostly end the run at once; later ones are kept in the status while
 * the remaining outputs are still written.
 */
#include "tools/headless.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "assets/messages.h"
#include "core/bus.h"
#include "core/machine.h"
#include "devices/frame_buffer.h"
#include "devices/printer.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "files/atomic_file.h"
#include "files/png.h"
#include "files/paths.h"
#include "files/settings_file.h"
#include "files/whole_file.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "machine/settings.h"
#include "machine/snapshot.h"
#include "machine/start.h"
#ifndef ZORBANEX_NO_FIRMWARE
#include "firmware/built_in_roms.h"
#endif

// The limits are given here in words only. parseHeadlessArguments holds the ranges it checks and
// loadRomFile the exact image sizes, so a change there needs one here.
const char* const headlessHelp =
    "Usage: zorbanex-run [options]\n"
    "Runs the Proteus III without a window and prints what was asked.\n"
    "\n"
    "Machine:\n"
    "  --basic 14k|8k        BASIC option (default 14k; 8k comes with the monitor)\n"
    "  --ram 16k|32k         memory size (default 32k)\n"
    "  --speed KHZ           processor clock, 100..9999 kHz (default 1000)\n"
    "  --rom-14k FILE        replace the 14K BASIC image (exactly 14336 bytes)\n"
    "  --rom-8k FILE         replace the 8K BASIC image (exactly 8192 bytes)\n"
    "  --rom-monitor FILE    replace the monitor image (exactly 2048 bytes)\n"
    "  --settings            read zorbanex.ini from the current folder first and\n"
    "                        write it back at the end (the options above win)\n"
    "Input:\n"
    "  --type FILE           type a text file into the machine, 40 characters per\n"
    "                        call, as the keyboard simulation does\n"
    "  --keys TEXT           then type TEXT through the key queue, each key once\n"
    "                        the firmware has taken the one before:\n"
    "                        \\r RETURN, \\e Escape, \\b Backspace,\n"
    "                        \\\\ backslash, \\xHH any key code\n"
    "  --tape FILE           put a .k7 tape in the recorder (write-protected)\n"
    "  --tape-writable       let the machine write the tape; saved a second after\n"
    "                        the machine stops writing it, and at the end\n"
    "States:\n"
    "  --load-state FILE     start from a state saved by --save-state or the\n"
    "                        window (its RAM, BASIC, speed and tape replace the\n"
    "                        options above; --tape still puts another tape in)\n"
    "  --save-state FILE     save the machine's state at the end of the run\n"
    "Running:\n"
    "  --seconds N           emulated seconds to run after typing (default 10)\n"
    "  --until-idle          stop as soon as nothing is left to type and the\n"
    "                        firmware waits for a key\n"
    "Output:\n"
    "  --screen              print the 16 x 64 screen as UTF-8 text\n"
    "  --screenshot FILE     save the screen as a 560 x 432 picture: a PNG for a\n"
    "                        .png name, a BMP otherwise\n"
    "  --cycles              print the cycles run after --type finished\n"
    "  --help                this text\n"
    "\n"
    "Notifications go to standard error. Exit status: 0 done, 1 a file could\n"
    "not be read or written, 2 bad arguments (a ROM image that cannot be\n"
    "taken, or a state or screenshot named as one of the run's own files,\n"
    "among them), 3 the time ran out before idle.\n";

namespace {

// Moves `i` onto the value, so that the caller's loop goes on behind it. The value is taken as it
// stands, even if it looks like an option: "--type --screen" names a file called --screen.
bool takeValue(const std::vector<std::string>& arguments, size_t& i, std::string& value, std::string& error) {
    if (i + 1 >= arguments.size()) {
        error = "missing value after " + arguments[i];
        return false;
    }
    value = arguments[++i];
    return true;
}

// The order of the two names matters: the first gives 1 and the second 0, so 14k and 32k are the
// options with value 1. Other text leaves `result` as it was.
bool parseChoice(const std::string& value, const char* first, const char* second, int& result) {
    if (value == first) result = 1;
    else if (value == second) result = 0;
    else return false;
    return true;
}

bool parseNumber(const std::string& text, double low, double high, double& result) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "10s" stops at the s and is refused. Empty text needs its
    // own test, as strtod then also stops at the end. The range test is written as a negation so
    // that "nan", for which both comparisons are false, is refused too.
    if (text.empty() || *end != '\0' || !(value >= low && value <= high)) return false;
    result = value;
    return true;
}

}  // namespace

// Reads from left to right, so a repeated option takes its last value. At the first error it
// returns false with the options before it already stored; the caller should then use only the
// message.
bool parseHeadlessArguments(const std::vector<std::string>& arguments, HeadlessOptions& options,
                            std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        // A reference to the element and not to the index: it still names the option after
        // takeValue has moved `i` to the value.
        const std::string& option = arguments[i];
        std::string value;
        double number = 0;
        if (option == "--help") {
            // The flag is only noted. The arguments after it are still checked, so a wrong one is
            // reported even beside --help.
            options.help = true;
        } else if (option == "--basic") {
            if (!takeValue(arguments, i, value, error)) return false;
            if (!parseChoice(value, "14k", "8k", options.basicOption)) {
                error = "--basic takes 14k or 8k, not " + value;
                return false;
            }
        } else if (option == "--ram") {
            if (!takeValue(arguments, i, value, error)) return false;
            if (!parseChoice(value, "32k", "16k", options.ramOption)) {
                error = "--ram takes 16k or 32k, not " + value;
                return false;
            }
        } else if (option == "--speed") {
            if (!takeValue(arguments, i, value, error)) return false;
            // The range is tested first, so the conversion to int cannot overflow. It then catches
            // fractions: 1000.5 is refused, while "1e3" passes as 1000.
            if (!parseNumber(value, 100, 9999, number) || number != int(number)) {
                error = "--speed takes a whole number of kHz from 100 to 9999, not " + value;
                return false;
            }
            options.speedKHz = int(number);
        } else if (option == "--seconds") {
            if (!takeValue(arguments, i, value, error)) return false;
            // Fractions are allowed, and 0 means that the emulation loop runs no cycles. The upper
            // limit keeps the cycle count far inside 64 bits: 1e6 seconds at 9999 kHz are about
            // 1e13 cycles.
            if (!parseNumber(value, 0, 1e6, number)) {
                error = "--seconds takes a number of emulated seconds, not " + value;
                return false;
            }
            options.seconds = number;
        } else if (option == "--rom-14k" || option == "--rom-8k" || option == "--rom-monitor" ||
                   option == "--type" || option == "--keys" || option == "--tape" || option == "--screenshot" ||
                   option == "--load-state" || option == "--save-state") {
            if (!takeValue(arguments, i, value, error)) return false;
            if (option == "--rom-14k") options.rom14k = value;
            if (option == "--rom-8k") options.rom8k = value;
            if (option == "--rom-monitor") options.romMonitor = value;
            if (option == "--type") options.typeFile = value;
            if (option == "--keys") options.keys = value;
            if (option == "--tape") options.tapeFile = value;
            if (option == "--screenshot") options.screenshotFile = value;
            if (option == "--load-state") options.loadState = value;
            if (option == "--save-state") options.saveState = value;
        } else if (option == "--tape-writable") {
            options.tapeWritable = true;
        } else if (option == "--until-idle") {
            options.untilIdle = true;
        } else if (option == "--settings") {
            options.useSettingsFile = true;
        } else if (option == "--screen") {
            options.printScreen = true;
        } else if (option == "--cycles") {
            options.printCycles = true;
        } else {
            error = "unknown option " + option + " (see --help)";
            return false;
        }
    }
    // The codes are thrown away. Parsing the keys here lets a bad escape be refused as an argument
    // error; runHeadless parses them again for use.
    std::vector<uint8_t> codes;
    return parseKeyText(options.keys, codes, error);
}

// Plain characters go through injectedKeyCode, while the other escapes and \xHH give their codes
// directly, so \x can send a code as it is. Control characters in the text itself, such as a real
// line feed, are dropped. On an error `codes` keeps what came before it.
bool parseKeyText(const std::string& text, std::vector<uint8_t>& codes, std::string& error) {
    codes.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a plain char may be negative above 127 and would then fail the test
        // for 32 and vanish.
        uint8_t c = uint8_t(text[i]);
        if (c != '\\') {
            if (c >= 32) codes.push_back(injectedKeyCode(c));
            continue;
        }
        // A backslash as the last character gives the zero character here, which no case takes, so
        // it ends as an unknown escape.
        char escape = i + 1 < text.size() ? text[++i] : '\0';
        switch (escape) {
        case 'r':
        case 'n': codes.push_back(13); break;
        case 'e': codes.push_back(27); break;
        case 'b': codes.push_back(8); break;
        case '\\': codes.push_back(injectedKeyCode('\\')); break;
        case 'x': {
            // `i` stands on the x, so i + 1 is at most the size and substr cannot throw. It may
            // return fewer than two characters, which is why the size is tested before the digits
            // are looked at.
            std::string digits = text.substr(i + 1, 2);
            char* end = nullptr;
            long code = std::strtol(digits.c_str(), &end, 16);
            // strtol alone would take a sign or a blank ("\x-1", "\x 5").
            auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
            if (digits.size() != 2 || !isHex(digits[0]) || !isHex(digits[1]) || *end != '\0') {
                error = "--keys: \\x needs two hexadecimal digits";
                return false;
            }
            codes.push_back(uint8_t(code));
            // Skips the digits; the loop's own step then leaves the second one. In "\x1BA" the x
            // is at 1, `i` becomes 3 and the loop goes on at 4 with the A, after code 27 was
            // stored.
            i += 2;
            break;
        }
        default: error = std::string("--keys: unknown escape \\") + escape; return false;
        }
    }
    return true;
}

namespace {

// What the window would do, for the machine's host callbacks.
struct HeadlessShell {
    // Set through the setPause callback. The emulation loop ends when it is true, as nobody is
    // there to resume the machine.
    bool paused = false;
    long presentations = 0;
    // Borrowed from the caller for the length of the run; null means that notifications are
    // dropped.
    std::ostream* err = nullptr;
    StoredSettings settings;  // the settings file's, with --settings
};
// At file level because the callbacks are a plain function and lambdas without captures.
// runHeadless makes it anew for each run.
HeadlessShell shell;

void postNotification(int number) {
    if (!shell.err) return;  // the run is over
    *shell.err << "notification " << number << ": " << messageTextIn(number, shell.settings.language);
    // This notification alone is followed by the opcode and its address, taken from the clock's
    // record. The address is cut to 16 bits, so four hexadecimal digits are enough.
    if (number == 35) {
        const RunClock& clock = machine.clock;
        char detail[32];
        std::snprintf(detail, sizeof detail, " (%02x at %04x)", clock.undefinedOpcode,
                      clock.undefinedOpcodeAddress & 0xFFFF);
        *shell.err << detail;
    }
    *shell.err << "\n";
}

// ": " and why a file could not be read, when that can be told.
std::string because(const std::string& path, std::size_t maxSize) {
    std::string problem = fileProblem(path, maxSize);
    return problem.empty() ? "" : ": " + problem;
}

// Only a regular file, its size known before anything is read: a device
// or a fifo could block or never end, a huge file would fill the memory.
bool loadRomFile(const std::string& path, uint8_t* image, size_t size, std::ostream& err) {
    // Uses the error_code forms, so a path that cannot be examined becomes a message and not an
    // exception. `image` must have room for `size` bytes.
    std::error_code error;
    bool regular = std::filesystem::is_regular_file(path, error);
    std::uintmax_t fileSize = regular ? std::filesystem::file_size(path, error) : 0;
    std::ifstream file;
    if (regular && !error) file.open(path, std::ios::binary);
    if (!regular || error || !file) {
        err << "cannot read ROM image " << path << because(path, size) << "\n";
        return false;
    }
    std::vector<char> bytes(size + 1);  // one more, to see a file that grew meanwhile
    file.read(bytes.data(), std::streamsize(bytes.size()));
    size_t got = size_t(file.gcount());
    // The two sizes differ if the file changed between the look and the reading. The message gives
    // the size on disk if that was wrong, otherwise the bytes really read.
    if (fileSize != size || got != size) {
        err << "ROM image " << path << " has " << (fileSize != size ? fileSize : got)
            << " bytes; it must have exactly " << size << "\n";
        return false;
    }
    // Copied only after all the checks, so a refused file leaves the image as it was.
    std::copy_n(bytes.begin(), size, image);
    return true;
}

// The built-in images come first and each file given replaces its own image, so replacing one ROM
// leaves the other two. The first file that fails ends the loading.
bool loadRoms(const HeadlessOptions& options, RomImages& roms, std::ostream& err) {
#ifndef ZORBANEX_NO_FIRMWARE
    loadBuiltInRoms(roms);
#endif
    if (!options.rom14k.empty() && !loadRomFile(options.rom14k, roms.basic14k.data(), roms.basic14k.size(), err))
        return false;
    if (!options.rom8k.empty() && !loadRomFile(options.rom8k, roms.basic8k.data(), roms.basic8k.size(), err))
        return false;
    if (!options.romMonitor.empty() &&
        !loadRomFile(options.romMonitor, roms.monitor.data(), roms.monitor.size(), err))
        return false;
    return true;
}

// Types the text file, ticking as the window does: ten feeder calls per
// tick. False when the firmware stops taking characters for good.
bool typeTextFile() {
    // Progress is the injector's read index moving within a tick. A single character taken sets
    // the count back to zero, so a slow program is not given up as long as it goes on reading.
    int ticksWithoutProgress = 0;
    while (injector.state != injectorIdle) {
        size_t before = injector.readIndex;
        // The state is tested before each call because the text can run out in the middle of a
        // tick.
        for (int call = 0; call < 10 && injector.state == injectorPending; ++call) injectorFeed();
        tapeWriteBackWhenQuiet();  // a typed SAVE reaches its file too
        ticksWithoutProgress = injector.readIndex == before ? ticksWithoutProgress + 1 : 0;
        if (ticksWithoutProgress > 100) return false;  // 200 million instructions without a key wait
    }
    return true;
}

}  // namespace

namespace {

// An output written over one of the run's own files (a state saved over
// the tape, say) would lose it: such a command line is refused.
bool outputsSpareTheInputs(const HeadlessOptions& options, std::ostream& err) {
    const std::pair<const char*, const std::string*> outputs[] = {{"--save-state", &options.saveState},
                                                                  {"--screenshot", &options.screenshotFile}};
    // --load-state is not among these: a state is read in full before the run and written after
    // it, so it may be saved over itself.
    const std::pair<const char*, const std::string*> inputs[] = {
        {"--tape", &options.tapeFile}, {"--type", &options.typeFile}, {"--rom-14k", &options.rom14k},
        {"--rom-8k", &options.rom8k},  {"--rom-monitor", &options.romMonitor}};
    for (const auto& [outputOption, output] : outputs)
        for (const auto& [inputOption, input] : inputs) {
            std::error_code error;
            // Compares the files and not their names, so "t.k7" and "./t.k7" or a link to it are
            // seen as the same. An output that does not exist yet gives false and is accepted.
            if (output->empty() || input->empty() || !std::filesystem::equivalent(*output, *input, error)) continue;
            err << outputOption << " " << *output << " is the file of " << inputOption
                << "; it is left as it was\n";
            return false;
        }
    return true;
}

}  // namespace

// Until typing starts, a problem returns at once and no output is written. After that it only sets
// the status: the screen, state and tape are still written after a time-out, and a failed write
// then turns the status into headlessFailed.
HeadlessStatus runHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    // Clears a pause or a language left by an earlier run in the same process.
    shell = HeadlessShell{};
    shell.err = &err;
    // Comes before anything is created or started, so a refused command line leaves the files
    // untouched.
    if (!outputsSpareTheInputs(options, err)) return headlessBadArguments;
    auto roms = std::make_unique<RomImages>();
    if (!loadRoms(options, *roms, err)) return headlessBadArguments;

    std::vector<uint8_t> keys;
    std::string keyError;
    // Checked again because a caller may fill the options itself and never go through
    // parseHeadlessArguments.
    if (!parseKeyText(options.keys, keys, keyError)) {
        err << keyError << "\n";
        return headlessBadArguments;
    }

    MachineOptions start;
    start.roms = roms.get();
    start.baseFolder = currentBaseFolder();
    const std::string& baseFolder = start.baseFolder;
    if (options.useSettingsFile) {
        loadSettingsFile(baseFolder, shell.settings, start.tapeFolder, start.tapeFileName);
        start.config = machineConfigFrom(shell.settings);
    }
    // Set after the settings file's values, which they replace.
    start.config.basicOption = options.basicOption;
    start.config.ramOption = options.ramOption;
    start.config.speedKHz = options.speedKHz;
    if (!options.tapeFile.empty()) {
        // A writable tape that does not exist yet starts empty, to be saved on.
        std::error_code ignored;
        if (options.tapeWritable && !std::filesystem::exists(options.tapeFile, ignored))
            std::ofstream(options.tapeFile, std::ios::binary);
        // Made absolute first, so that a name relative to the current folder is split into the
        // folder it really means.
        std::string full = std::filesystem::absolute(options.tapeFile, ignored).string();
        SplitPath path = splitPath(full, baseFolder);
        start.tapeFolder = path.folder;
        start.tapeFileName = path.name;
        start.config.tapeWriteProtect = !options.tapeWritable;
    }
    HostCallbacks callbacks;
    callbacks.present = [] { ++shell.presentations; };
    callbacks.notify = postNotification;
    callbacks.setPause = [](bool on) { shell.paused = on; };
    callbacks.isPaused = [] { return shell.paused; };
    startMachine(start, callbacks);
    if (!options.loadState.empty()) {
        // Loaded into a machine that has already been started: the state then replaces what the
        // options set up.
        SnapshotStatus loaded = loadSnapshotFile(options.loadState);
        if (loaded != snapshotDone) {
            err << "cannot load state " << options.loadState << ": " << messageTextIn(loaded, languageEnglish);
            // Only an unreadable file has a reason from the system to add; the other refusals are
            // explained by their message alone.
            if (loaded == snapshotUnreadable) err << " (" << fileProblem(options.loadState, snapshotMaxSize) << ")";
            err << "\n";
            return headlessFailed;
        }
        // The state brings its own tape and write protection, so a tape named on the command line
        // has to be put in again, with its own protection, after the load.
        if (!options.tapeFile.empty()) {
            tape.folder = start.tapeFolder;
            tape.fileName = start.tapeFileName;
            machine.config.tapeWriteProtect = start.config.tapeWriteProtect;
            tapeLoad(false);
        }
    }
    // Covers both ways in, the tape mounted at the start and the one put in after a state. It is
    // fatal only for a tape asked for with --tape.
    if (!options.tapeFile.empty() && !tape.loaded) {
        err << "cannot open tape " << options.tapeFile << because(options.tapeFile, maxTapeSize) << "\n";
        return headlessFailed;
    }

    HeadlessStatus status = headlessDone;
    if (!options.typeFile.empty()) {
        TextLoad load = loadFileText(options.typeFile);
        if (load == textUnreadable || load == textTooLarge) {
            err << "cannot read text file " << options.typeFile << because(options.typeFile, maxInjectorText) << "\n";
            return headlessFailed;
        }
        injector.charsPerCall = 40;
        injector.state = injectorPending;
        if (!typeTextFile()) {
            err << "the machine stopped taking keys while typing " << options.typeFile << "\n";
            // Not a return: the emulation loop is skipped, but the screen and the other outputs
            // still show where the typing stopped.
            status = headlessTimeLimit;
        }
    }

    // Run in steps of about a millisecond. The keys go through the key
    // queue one at a time, the next once the firmware has taken the one
    // before: the queue latches a key when the running program reads the
    // empty latch (its key wait, or INKEY$), and a key the display clears
    // before it was taken is latched again. Nothing depends on a timer, so
    // the same arguments always type the same thing. The speed is a
    // state's, if one was loaded.
    const int speedKHz = machine.config.speedKHz;
    const int64_t tickCycles = int64_t(speedKHz) * cyclesPerKHzTick;
    // One kHz is 1000 cycles a second, so 10 seconds at 1000 kHz are 10,000,000 cycles. In steps
    // of 1000 cycles that takes 10,000 turns of the loop.
    const int64_t limit = int64_t(options.seconds * speedKHz * 1000.0);
    const int32_t step = std::max(1, speedKHz);
    // Taken after the text file was typed, so --cycles counts the keys and the running but not the
    // typing of the file.
    const int64_t cyclesBefore = machine.clock.totalCycles;
    int64_t elapsed = 0;  // emulated time as the budgets asked for, even where nothing ran
    size_t nextKey = 0;
    bool idle = false;
    while (status == headlessDone && !shell.paused) {
        // One key in the queue at a time, so that an Escape stays in its place.
        if (nextKey < keys.size() && queuedKeyCount() == 0) queueKeyCode(keys[nextKey++]);
        // All three are needed: a key not yet handed over, or one still in the queue, means more
        // work even while the firmware waits. The test stands before the time limit, so a machine
        // already waiting counts as idle even with --seconds 0.
        if (options.untilIdle && nextKey == keys.size() && queuedKeyCount() == 0 && firmwareWaitsForKey()) {
            idle = true;
            break;
        }
        if (elapsed >= limit) break;
        int32_t budget = int32_t(std::min<int64_t>(step, tickCycles));
        runCycles(budget);
        elapsed += budget;
        // Lets a recording reach its file during the run and not only at its end.
        tapeWriteBackWhenQuiet();
    }
    // A pause also ends the loop without idle and is reported here. The test of the status keeps a
    // failed typing from getting a second message.
    if (options.untilIdle && !idle && status == headlessDone) {
        err << "the machine was not idle after " << options.seconds << " emulated seconds\n";
        status = headlessTimeLimit;
    }

    if (!options.saveState.empty() && saveSnapshotFile(options.saveState) != snapshotDone) {
        err << "cannot write state " << options.saveState << ": " << writeProblem(errno) << "\n";
        status = headlessFailed;
    }
    if (options.printScreen)
        for (const std::string& line : screenTextUtf8()) {
            std::string trimmed = line;
            // A blank row gives npos + 1, which is 0, and is printed as an empty line, so the
            // number of rows stays the same.
            trimmed.erase(trimmed.find_last_not_of(' ') + 1);
            out << trimmed << "\n";
        }
    if (options.printCycles) out << "cycles: " << machine.clock.totalCycles - cyclesBefore << "\n";
    if (!options.screenshotFile.empty() && !writePictureForName(options.screenshotFile, frameBuffer.pixels.data())) {
        err << "cannot write screenshot " << options.screenshotFile << ": " << writeProblem(errno) << "\n";
        status = headlessFailed;
    }
    printerClose();
    // Catches a recording that the loop had not yet written back, such as one made just before the
    // run ended.
    if (tape.modified && !tapeWriteBack()) {
        // Named from the tape in the recorder and not from the options, since it may have come
        // from a state or the settings file.
        err << "cannot write tape " << tape.folder << tape.fileName << " back: " << writeProblem(tape.writeBackError)
            << "\n";
        status = headlessFailed;
    }
    if (options.useSettingsFile) {
        // Stores the machine's configuration as it is now, so values brought by the options or a
        // loaded state go into the settings file, along with the tape in the recorder.
        storeMachineConfig(machine.config, shell.settings);
        if (!saveSettingsFile(baseFolder, shell.settings, tape.folder, tape.fileName)) {
            err << "cannot write settings " << baseFolder << settingsFileName << ": " << writeProblem(errno) << "\n";
            status = headlessFailed;
        }
    }
    shell.err = nullptr;  // the caller's stream may go; the machine may run on
    return status;
}
