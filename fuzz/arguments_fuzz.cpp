// The headless runner's command line, which scripts and tests write: any
// list of arguments is taken exactly when the help says it is (every option
// known, each value there and of its kind), and then as the user wrote it
// (for each option the last value given; the machine that runs has its
// BASIC mapped and a time limit and ticks that can be counted); `--keys`
// text is taken exactly when each escape is one the help lists (\x with
// two hexadecimal digits).
//
// An input is the arguments separated by NUL bytes; the whole input is
// also tried as a `--keys` text.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/bus.h"
#include "core/machine.h"
#include "fuzz_support.h"
#include "machine/clock.h"
#include "machine/io_page.h"
#include "tools/headless.h"

namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)); }

// The escapes of the help text, read independently: the number of key
// codes the text gives, or -1 when an escape is bad.
long expectedCodes(const std::string& text) {
    long codes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            codes += static_cast<unsigned char>(text[i]) >= 32;
            continue;
        }
        if (++i == text.size()) return -1;
        char escape = text[i];
        if (escape == 'x') {
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return -1;
            i += 2;
        } else if (std::string("rneb\\").find(escape) == std::string::npos) {
            return -1;
        }
        ++codes;
    }
    return codes;
}

// The whole command line as the help describes it, read independently:
// whether it is taken, and then every option's value.
struct Asked {
    bool taken = true;
    HeadlessOptions options;
};

bool numberIn(const std::string& text, double low, double high, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && value >= low && value <= high;
}

Asked askedFor(const std::vector<std::string>& arguments) {
    Asked asked;
    HeadlessOptions& o = asked.options;
    const std::vector<std::pair<std::string, bool*>> flags = {
        {"--help", &o.help},         {"--tape-writable", &o.tapeWritable}, {"--until-idle", &o.untilIdle},
        {"--settings", &o.useSettingsFile}, {"--screen", &o.printScreen}, {"--cycles", &o.printCycles}};
    const std::vector<std::pair<std::string, std::string*>> files = {
        {"--rom-14k", &o.rom14k},   {"--rom-8k", &o.rom8k},     {"--rom-monitor", &o.romMonitor},
        {"--type", &o.typeFile},    {"--keys", &o.keys},        {"--tape", &o.tapeFile},
        {"--screenshot", &o.screenshotFile}, {"--load-state", &o.loadState}, {"--save-state", &o.saveState}};
    for (size_t i = 0; i < arguments.size() && asked.taken; ++i) {
        const std::string& option = arguments[i];
        auto flag = std::find_if(flags.begin(), flags.end(), [&](const auto& f) { return f.first == option; });
        if (flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == option; });
        bool machineOption = option == "--basic" || option == "--ram" || option == "--speed" || option == "--seconds";
        if ((file == files.end() && !machineOption) || i + 1 == arguments.size()) {
            asked.taken = false;
            break;
        }
        const std::string& value = arguments[++i];
        double number = 0;
        if (file != files.end()) *file->second = value;
        else if (option == "--basic" && (value == "14k" || value == "8k")) o.basicOption = value == "14k";
        else if (option == "--ram" && (value == "32k" || value == "16k")) o.ramOption = value == "32k";
        else if (option == "--speed" && numberIn(value, 100, 9999, number) && number == double(long(number)))
            o.speedKHz = int(number);  // "4e2" is 400
        else if (option == "--seconds" && numberIn(value, 0, 1e6, number)) o.seconds = number;
        else asked.taken = false;
    }
    if (expectedCodes(o.keys) < 0) asked.taken = false;
    return asked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::vector<uint8_t> codes;
    std::string error;
    const long expected = expectedCodes(input);
    const bool taken = parseKeyText(input, codes, error);
    FUZZ_CHECK(taken == (expected >= 0));
    FUZZ_CHECK(taken ? long(codes.size()) == expected : !error.empty());

    std::vector<std::string> arguments;
    for (size_t start = 0; start <= size && arguments.size() < 64;) {
        size_t end = input.find('\0', start);
        if (end == std::string::npos) end = size;
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    HeadlessOptions options;
    error.clear();
    const Asked asked = askedFor(arguments);
    const bool parsed = parseHeadlessArguments(arguments, options, error);
    FUZZ_CHECK(parsed == asked.taken);
    if (parsed) {
        const HeadlessOptions& a = asked.options;
        FUZZ_CHECK(options.basicOption == a.basicOption && options.ramOption == a.ramOption &&
                   options.speedKHz == a.speedKHz && options.seconds == a.seconds);
        FUZZ_CHECK(options.rom14k == a.rom14k && options.rom8k == a.rom8k && options.romMonitor == a.romMonitor);
        FUZZ_CHECK(options.typeFile == a.typeFile && options.keys == a.keys && options.tapeFile == a.tapeFile);
        FUZZ_CHECK(options.screenshotFile == a.screenshotFile && options.loadState == a.loadState &&
                   options.saveState == a.saveState);
        FUZZ_CHECK(options.help == a.help && options.tapeWritable == a.tapeWritable &&
                   options.untilIdle == a.untilIdle && options.useSettingsFile == a.useSettingsFile &&
                   options.printScreen == a.printScreen && options.printCycles == a.printCycles);
        // The machine so configured has its BASIC's reset vector in ROM.
        machine.config.basicOption = options.basicOption;
        machine.config.ramOption = options.ramOption;
        configureMemory();
        FUZZ_CHECK(machine.bus.readPage[0xFF] != nullptr && machine.bus.readPage[0xFF] != machine.bus.zeroPage.data());
        FUZZ_CHECK(machine.bus.ramLimit == (options.ramOption == 0 ? 0x4000 : 0x8000));
        // A tick's budget and the run's limit in cycles are counted without overflow.
        FUZZ_CHECK(options.speedKHz > 0 && int64_t(options.speedKHz) * cyclesPerKHzTick <= INT32_MAX);
        FUZZ_CHECK(options.seconds >= 0 && options.seconds * options.speedKHz * 1000.0 < 9.2e18);
    } else {
        FUZZ_CHECK(!error.empty());
    }
    return 0;
}
