// The disassembler over any bytes anywhere in the address space. Every line
// is exactly 30 characters in its columns, nothing is written past its end,
// an instruction is one to three bytes, and a walk from any address goes
// forward through memory without skipping or repeating.
//
// The first two bytes of an input are the address to start from; the rest
// is placed in memory from there (wrapping at $FFFF): every page is RAM but
// the I/O page, which keeps its own reads.
#include <cctype>
#include <cstring>

#include "core/machine.h"
#include "debugger/disassembler.h"
#include "fuzz_support.h"

namespace {

bool isHex(char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); }

void checkLine(const char* line, int address, int length) {
    FUZZ_CHECK(std::strlen(line) == 30);
    char expected[8];
    std::snprintf(expected, sizeof expected, "%04x ", address & 0xFFFF);
    FUZZ_CHECK(std::memcmp(line, expected, 5) == 0);
    for (int i = 0; i < 2 * length; ++i) FUZZ_CHECK(isHex(line[5 + i]));
    for (int i = 2 * length; i < 10; ++i) FUZZ_CHECK(line[5 + i] == ' ');
    FUZZ_CHECK(std::isupper(static_cast<unsigned char>(line[15])) || line[15] == '?');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    resetMachine();
    int start = data[0] << 8 | data[1];
    MemoryBus& bus = machine.bus;
    for (int page = 0; page < 256; ++page)
        if (page != ioPageStart >> 8) bus.readPage[page] = &bus.ram[page * 256];
    for (size_t i = 2; i < size; ++i) {
        int at = int((start + i - 2) & 0xFFFF);
        bus.ram[at] = data[i];
        if (at >= ioPageStart && at < ioPageStart + ioPageSize) bus.io[at - ioPageStart] = data[i];
    }

    int address = start;
    const int end = start + int(size);  // a few instructions past the data
    while (address < end) {
        char line[64];
        std::memset(line, '#', sizeof line);
        int next = disassembleAt(line, address);
        int length = next - address;
        FUZZ_CHECK(length >= 1 && length <= 3);
        checkLine(line, address, length);
        for (size_t i = 31; i < sizeof line; ++i) FUZZ_CHECK(line[i] == '#');
        address = next;
    }
    return 0;
}
