/*
 * Support shared by the fuzz targets: running the emulated processor for a budget of cycles, a
 * scratch folder, and the report of a failed check. The folder is made on the first call of
 * `scratchFolder`, which also registers its removal at exit. `fuzzFailure` ends in `abort`, which
 * runs no exit handlers, so the scratch files are still there after a failed check.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

#include "core/cpu.h"
#include "core/machine.h"
#include "devices/display.h"
#include "devices/screen_text.h"
#include "machine/clock.h"

namespace {

// In memory where there is a tmpfs: the writers sync every file they replace.
std::filesystem::path scratchParent() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::string makeFolder() {
    // `mkdtemp` overwrites the six X in place, so the pattern has to be a writable string, and
    // afterwards it holds the real name.
    std::string pattern = (scratchParent() / "zorbanex-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern + "/";
}

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
}

// libFuzzer reads this section as extra coverage counters.
__attribute__((used, section("__libfuzzer_extra_counters"))) uint8_t firmwareCoverage[65536];

}  // namespace

// Runs whole instructions, so the last one may go past `budget`. The coverage counter is raised
// before the instruction runs, while PC still holds its address.
void steppedCycles(int32_t budget, bool markCoverage) {
    for (int32_t spent = 0; spent < budget;) {
        if (markCoverage) ++firmwareCoverage[machine.cpu.PC];
        int cycles = executeInstruction();
        if (cycles < 0) {
            // A negative result is no cycle count, and adding it would take time off `spent`;
            // unless `invalidOpcodeMet` ends the run, a fixed cost stands in for it.
            if (invalidOpcodeMet()) return;
            cycles = undefinedOpcodeCycles;
        }
        spent += cycles;
        countCycles(cycles);
        passClockEvents();
    }
}

const std::string& scratchFolder() {
    // Never destroyed, so that it outlives the exit handler that removes it.
    static const std::string* folder = [] {
        const std::string* made = new std::string(makeFolder());
        std::atexit(removeFolder);
        return made;
    }();
    return *folder;
}

void writeScratchFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // `fclose` is checked too, since buffered bytes may fail to be written only then.
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    // Skips continuation bytes (binary 10xxxxxx): "é" is C3 A9, of which only C3 counts, giving 1.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void showScreenWhenAsked() {
    if (!std::getenv("ZORBANEX_FUZZ_SCREEN")) return;
    for (const std::string& line : screenTextUtf8()) std::fprintf(stderr, "|%s|\n", line.c_str());
}

void fuzzFailure(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}
