// The headless runner's command line, which scripts and tests write: any
// list of arguments is either taken with every value in its range or
// refused with a message, and `--keys` text is taken exactly when each
// escape is one the help lists (\x with two hexadecimal digits).
//
// An input is the arguments separated by NUL bytes; the whole input is
// also tried as a `--keys` text.
#include <cctype>
#include <string>
#include <vector>

#include "fuzz_support.h"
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
        FUZZ_CHECK(options.basicOption == 0 || options.basicOption == 1);
        FUZZ_CHECK(options.ramOption == 0 || options.ramOption == 1);
        FUZZ_CHECK(options.speedKHz >= 100 && options.speedKHz <= 9999);
        FUZZ_CHECK(options.seconds >= 0 && options.seconds <= 1e6);
    } else {
        FUZZ_CHECK(!error.empty());
    }
    return 0;
}
