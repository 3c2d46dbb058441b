// What the fuzz targets share: a private scratch folder for inputs that
// the program reads from files, and a check that stops the run with a
// message when a property the code promises does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A folder of its own for this process (ends in "/"), made on first use
// and removed at exit.
const std::string& scratchFolder();

// Replaces `path` with the bytes; aborts the run when it cannot.
void writeScratchFile(const std::string& path, const uint8_t* data, std::size_t size);

// What runCycles does, one instruction at a time and with nothing kept
// aside: the reference the run loop is compared with, and a way to see the
// firmware's own paths. With `markCoverage`, each address the processor
// executes counts as coverage for libFuzzer, which then looks for inputs
// that take the firmware somewhere new.
void steppedCycles(int32_t budget, bool markCoverage = false);

// With ZORBANEX_FUZZ_SCREEN set (replaying a finding by hand), the screen
// as text on standard error.
void showScreenWhenAsked();

// Characters in a UTF-8 text.
std::size_t utf8Length(const std::string& text);

// A broken promise is a finding, like a crash: libFuzzer keeps the input.
[[noreturn]] void fuzzFailure(const char* what, const char* file, int line);
#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : fuzzFailure(#condition, __FILE__, __LINE__))
