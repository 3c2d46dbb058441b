// The 6803's data operations and their condition codes.
//
// Each function computes a result from its operands and rewrites the flags
// it affects in `cc`, leaving the others alone. Flags come from whole-
// register arithmetic: a 9- or 17-bit intermediate gives carry and borrow,
// the exclusive-or of operands and result gives half carry and overflow.
#pragma once

#include <cstdint>

#include "core/machine.h"

namespace alu {

constexpr uint8_t nzvc = flagN | flagZ | flagV | flagC;

[[gnu::always_inline]] inline uint8_t nz8(unsigned r) { return uint8_t((r & 0x80) >> 4 | ((r & 0xFF) == 0) << 2); }
[[gnu::always_inline]] inline uint8_t nz16(unsigned r) { return uint8_t((r & 0x8000) >> 12 | ((r & 0xFFFF) == 0) << 2); }

// V := N xor C, from the new N and C.
[[gnu::always_inline]] inline uint8_t withShiftOverflow(uint8_t flags) {
    return uint8_t(flags | ((((flags >> 3) ^ flags) & 1) << 1));
}

[[gnu::always_inline]] inline uint8_t add8(uint8_t& cc, uint8_t a, uint8_t m, unsigned carryIn) {
    unsigned r = a + m + carryIn;
    unsigned halfCarry = (a ^ m ^ r) & 0x10;
    unsigned overflow = (a ^ r) & (m ^ r) & 0x80;
    cc = uint8_t((cc & ~(flagH | nzvc)) | halfCarry << 1 | nz8(r) | overflow >> 6 | (r >> 8 & 1));
    return uint8_t(r);
}

[[gnu::always_inline]] inline uint8_t sub8(uint8_t& cc, uint8_t a, uint8_t m, unsigned borrowIn) {
    unsigned r = unsigned(a) - m - borrowIn;
    unsigned overflow = (a ^ m) & (a ^ r) & 0x80;
    cc = uint8_t((cc & ~nzvc) | nz8(r) | overflow >> 6 | (r >> 8 & 1));
    return uint8_t(r);
}

// Loads, stores, transfers and the logic operations: N, Z from the value, V := 0.
[[gnu::always_inline]] inline uint8_t logic8(uint8_t& cc, uint8_t r) {
    cc = uint8_t((cc & ~(flagN | flagZ | flagV)) | nz8(r));
    return r;
}

[[gnu::always_inline]] inline uint8_t neg8(uint8_t& cc, uint8_t m) {
    uint8_t r = uint8_t(-m);
    cc = uint8_t((cc & ~nzvc) | nz8(r) | (r == 0x80) << 1 | (r != 0));
    return r;
}

[[gnu::always_inline]] inline uint8_t com8(uint8_t& cc, uint8_t m) {
    uint8_t r = uint8_t(~m);
    cc = uint8_t((cc & ~nzvc) | nz8(r) | flagC);
    return r;
}

[[gnu::always_inline]] inline uint8_t inc8(uint8_t& cc, uint8_t m) {
    uint8_t r = uint8_t(m + 1);
    cc = uint8_t((cc & ~(flagN | flagZ | flagV)) | nz8(r) | (m == 0x7F) << 1);
    return r;
}

[[gnu::always_inline]] inline uint8_t dec8(uint8_t& cc, uint8_t m) {
    uint8_t r = uint8_t(m - 1);
    cc = uint8_t((cc & ~(flagN | flagZ | flagV)) | nz8(r) | (m == 0x80) << 1);
    return r;
}

[[gnu::always_inline]] inline uint8_t clr8(uint8_t& cc) {
    cc = uint8_t((cc & ~nzvc) | flagZ);
    return 0;
}

[[gnu::always_inline]] inline void tst8(uint8_t& cc, uint8_t m) { cc = uint8_t((cc & ~nzvc) | nz8(m)); }

// Shifts and rotates: `r` is the result, `carryOut` the bit shifted out.
[[gnu::always_inline]] inline uint8_t shifted8(uint8_t& cc, unsigned r, unsigned carryOut) {
    cc = uint8_t((cc & ~nzvc) | withShiftOverflow(uint8_t(nz8(r) | carryOut)));
    return uint8_t(r);
}

[[gnu::always_inline]] inline uint8_t asl8(uint8_t& cc, uint8_t m) { return shifted8(cc, unsigned(m) << 1, m >> 7); }
[[gnu::always_inline]] inline uint8_t rol8(uint8_t& cc, uint8_t m) { return shifted8(cc, unsigned(m) << 1 | (cc & flagC), m >> 7); }
[[gnu::always_inline]] inline uint8_t lsr8(uint8_t& cc, uint8_t m) { return shifted8(cc, m >> 1, m & 1); }
[[gnu::always_inline]] inline uint8_t asr8(uint8_t& cc, uint8_t m) { return shifted8(cc, (m >> 1) | (m & 0x80), m & 1); }
[[gnu::always_inline]] inline uint8_t ror8(uint8_t& cc, uint8_t m) { return shifted8(cc, (m >> 1) | (cc & flagC) << 7, m & 1); }

[[gnu::always_inline]] inline uint8_t daa(uint8_t& cc, uint8_t a) {
    unsigned v = a;
    if ((cc & flagH) || (a & 0x0F) > 9) v += 0x06;
    if ((cc & flagC) || v > 0x9F) v += 0x60;
    unsigned carry = (cc & flagC) | (v > 0xFF);
    cc = uint8_t((cc & ~nzvc) | withShiftOverflow(uint8_t(nz8(v) | carry)));
    return uint8_t(v);
}

[[gnu::always_inline]] inline uint16_t add16(uint8_t& cc, uint16_t d, uint16_t m) {
    unsigned r = unsigned(d) + m;
    unsigned overflow = (d ^ r) & (m ^ r) & 0x8000;
    cc = uint8_t((cc & ~nzvc) | nz16(r) | overflow >> 14 | (r >> 16 & 1));
    return uint16_t(r);
}

[[gnu::always_inline]] inline uint16_t sub16(uint8_t& cc, uint16_t d, uint16_t m) {
    unsigned r = unsigned(d) - m;
    unsigned overflow = (d ^ m) & (d ^ r) & 0x8000;
    cc = uint8_t((cc & ~nzvc) | nz16(r) | overflow >> 14 | (r >> 16 & 1));
    return uint16_t(r);
}

[[gnu::always_inline]] inline uint16_t logic16(uint8_t& cc, uint16_t r) {
    cc = uint8_t((cc & ~(flagN | flagZ | flagV)) | nz16(r));
    return r;
}

[[gnu::always_inline]] inline uint16_t asl16(uint8_t& cc, uint16_t d) {
    unsigned r = unsigned(d) << 1;
    cc = uint8_t((cc & ~nzvc) | withShiftOverflow(uint8_t(nz16(r) | d >> 15)));
    return uint16_t(r);
}

[[gnu::always_inline]] inline uint16_t lsr16(uint8_t& cc, uint16_t d) {
    unsigned r = d >> 1;
    cc = uint8_t((cc & ~nzvc) | withShiftOverflow(uint8_t(nz16(r) | (d & 1))));
    return uint16_t(r);
}

}  // namespace alu
