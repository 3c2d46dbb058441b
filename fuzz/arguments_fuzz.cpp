// The headless runner's command line, which scripts and tests write: any
// list of arguments is either refused with a message or taken as the user
// wrote it (the last --basic, --ram and --speed given are the machine that
// runs, whose BASIC is mapped and whose time limit and ticks can be
// counted), and `--keys` text is taken exactly when each escape is one the
// help lists (\x with two hexadecimal digits).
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

// The machine options as the help describes them, read independently.
struct Asked {
    int basicOption = 1, ramOption = 1, speedKHz = 1000;
};

Asked askedFor(const std::vector<std::string>& arguments) {
    const std::vector<std::string> withValue = {"--basic",  "--ram",     "--speed", "--seconds", "--rom-14k",
                                                "--rom-8k", "--rom-monitor", "--type", "--keys", "--tape",
                                                "--screenshot", "--load-state", "--save-state"};
    Asked asked;
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (std::find(withValue.begin(), withValue.end(), option) == withValue.end()) continue;
        const std::string& value = arguments[++i];
        if (option == "--basic") asked.basicOption = value == "8k" ? 0 : 1;
        if (option == "--ram") asked.ramOption = value == "16k" ? 0 : 1;
        if (option == "--speed") asked.speedKHz = int(std::strtod(value.c_str(), nullptr));  // "4e2" is 400
    }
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
    if (parseHeadlessArguments(arguments, options, error)) {
        Asked asked = askedFor(arguments);
        FUZZ_CHECK(options.basicOption == asked.basicOption);
        FUZZ_CHECK(options.ramOption == asked.ramOption);
        FUZZ_CHECK(options.speedKHz == asked.speedKHz);
        // The machine so configured has its BASIC's reset vector in ROM.
        machine.config.basicOption = options.basicOption;
        machine.config.ramOption = options.ramOption;
        configureMemory();
        FUZZ_CHECK(machine.bus.readPage[0xFF] != nullptr && machine.bus.readPage[0xFF] != machine.bus.zeroPage.data());
        FUZZ_CHECK(machine.bus.ramLimit == (asked.ramOption == 0 ? 0x4000 : 0x8000));
        // A tick's budget and the run's limit in cycles are counted without overflow.
        FUZZ_CHECK(options.speedKHz > 0 && int64_t(options.speedKHz) * cyclesPerKHzTick <= INT32_MAX);
        FUZZ_CHECK(options.seconds >= 0 && options.seconds * options.speedKHz * 1000.0 < 9.2e18);
    } else {
        FUZZ_CHECK(!error.empty());
    }
    return 0;
}
