/*
 * Drives the emulated machine as a user would and reads back the results for the BASIC tests. Text
 * goes in through the injector, from a clipboard string or a file, or as single key codes put in
 * the latch. The helpers then run the CPU until the firmware waits for a key again, so the screen
 * is read once the output is finished. Injector, clipboard and machine are shared state, so start
 * comes first and calls must follow one another in order. A failed ASSERT leaves only its own
 * helper, and the calling test goes on.
 */
#include "basic_machine.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/cpu.h"
#include "core/machine.h"
#include "devices/printer.h"
#include "firmware/basic_errors.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "tools/headless.h"

namespace {

const std::filesystem::path programFolder = std::filesystem::path(__FILE__).parent_path() / "basic";

// Checks before each slice, so a machine already waiting runs no cycles. The budget is rounded up
// to whole slices: 5000 runs up to 6000.
bool runUntilKeyWait(long cycles) {
    for (long spent = 0; spent < cycles; spent += 2000) {
        if (firmwareWaitsForKey()) return true;
        runCycles(2000);
    }
    return firmwareWaitsForKey();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string clipboard;

bool readClipboard(std::string& text) {
    text = clipboard;
    return true;
}

}  // namespace

// boot takes the BASIC before the RAM, the reverse of the order here; both are ints, so a swap
// would still compile.
void BasicMachine::start(int ramOption, bool tape, int basicOption) {
    boot(basicOption, ramOption, tape ? tapePath() : "");
}

void BasicMachine::type(const std::string& text, long cycles) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line, '\r')) {
        // getline removed the CR, so it is put back; a last line without one gets it too.
        clipboard = line + "\r";
        ASSERT_EQ(loadClipboardText(readClipboard), textLoaded);
        injector.state = injectorPending;
        for (int calls = 0; injector.state != injectorIdle; ++calls) {
            ASSERT_LT(calls, 100000) << "the injector did not get through " << line;
            injectorFeed();
        }
        // With 0 the program keeps running, as escapeAfter needs.
        if (cycles) {
            ASSERT_TRUE(runUntilKeyWait(cycles)) << "no key wait after " << line;
        }
    }
}

void BasicMachine::drop(const std::string& name, int charsPerCall) {
    ASSERT_EQ(loadFileText((programFolder / (name + ".bas")).string()), textLoaded) << name;
    injector.charsPerCall = charsPerCall;
    injector.state = injectorPending;
    for (int calls = 0; injector.state != injectorIdle; ++calls) {
        ASSERT_LT(calls, 10'000'000) << "the injector did not get through " << name;
        injectorFeed();
    }
    // type relies on this shared setting without setting it itself.
    injector.charsPerCall = 40;
    ASSERT_TRUE(runUntilKeyWait(400'000'000)) << "no key wait after " << name;
}

void BasicMachine::keys(const std::string& text, long cycles) {
    std::vector<uint8_t> codes;
    std::string error;
    ASSERT_TRUE(parseKeyText(text, codes, error)) << error;
    for (uint8_t code : codes) {
        ASSERT_TRUE(runUntilKeyWait(cycles)) << "no key wait before code " << int(code);
        latchKey(code);
        // The firmware can only react to the latched code while cycles run.
        runCycles(100);
    }
    ASSERT_TRUE(runUntilKeyWait(cycles));
}

void BasicMachine::escapeAfter(long cycles, uint8_t code) {
    runCycles(int32_t(cycles));
    ASSERT_FALSE(firmwareWaitsForKey()) << "the program was not running";
    latchKey(code);
    ASSERT_TRUE(runUntilKeyWait(400'000'000));
}

Lines BasicMachine::run(const std::string& text, const std::string& keyText) {
    type(text);
    type("CLS\r");
    // The doubled backslash passes the two characters \r on for parseKeyText to decode.
    keys("RUN\\r" + keyText);
    return shown();
}

Lines BasicMachine::shown() {
    Lines lines = screen();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

Lines BasicMachine::tail(size_t count) {
    Lines lines = shown();
    // With 5 rows and a count of 2, the first 3 go; the size test keeps end() - count inside the
    // vector.
    if (lines.size() > count) lines.erase(lines.begin(), lines.end() - count);
    return lines;
}

std::string BasicMachine::program(const std::string& name) {
    std::string text = readFile(programFolder / (name + ".bas"));
    // ASSERT needs a void function, so EXPECT is used where a value is returned.
    EXPECT_FALSE(text.empty()) << "no program " << name;
    std::string typed;
    for (char c : text)
        if (c == '\n') typed += '\r';
        else if (c != '\r') typed += c;
    return typed;
}

Lines BasicMachine::expected(const std::string& name) {
    std::istringstream text(readFile(programFolder / (name + ".screen")));
    Lines lines;
    std::string line;
    while (std::getline(text, line)) lines.push_back(line);
    EXPECT_FALSE(lines.empty()) << "no expected screen for " << name;
    return lines;
}

std::string BasicMachine::printed() const {
    printerClose();  // a line not ended yet is still in the device
    return readFile(temp.file("zorbanex-printer.txt"));
}

std::string BasicMachine::tapePath() const { return temp.file("tape.k7"); }

std::string configurationName(const ::testing::TestParamInfo<BasicConfiguration>& info) { return info.param.name; }

std::string in8K(const std::string& message) {
    for (const BasicErrorName& e : basicErrorNames) {
        const std::string words = e.words;
        if (message.compare(0, words.size(), words) != 0) continue;
        const std::string rest = message.substr(words.size());
        // The words must be the whole message or be followed by " IN "; a longer text that merely
        // begins with them is passed over.
        if (rest.empty() || rest.compare(0, 4, " IN ") == 0) return e.in8K + rest;
    }
    return message;
}
