// The number library's format and four operations, run in the emulated
// machine and compared bit for bit with exact host arithmetic.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/machine.h"
#include "float_format.h"
#include "float_machine.h"

namespace {

// Each test runs against the full library and the compact build.
struct FloatArith : ::testing::TestWithParam<FloatLibrary> {
    void SetUp() override { ASSERT_TRUE(loadFloatLibrary(GetParam())); }
    bool compact() const { return GetParam() == FloatLibrary::compact; }
};

Packed num(long double v) { return pack(v).value; }

// Largest, smallest and the numbers around 1 and 2.
const Packed largest = fromFields(false, 0xFFFFFFFF, 127 - 32);
const Packed smallest = fromFields(false, 0x80000000, -127 - 32);  // 2^-128
const Packed oneUlp = fromFields(false, 0x80000001, -31);          // 1 + 2^-31
const Packed belowOne = fromFields(false, 0xFFFFFFFF, -32);        // 1 - 2^-32
const Packed belowTwo = fromFields(false, 0xFFFFFFFF, -31);        // 2 - 2^-31
const Packed halfUlpOne = fromFields(false, 0x80000000, -63);      // 2^-32, half of 1's ulp
const Packed aboveHalf = fromFields(false, 0x80800000, -63);       // a little more
const Packed belowHalf = fromFields(false, 0xC0000000, -64);       // 3/4 of the half

struct BinaryCase {
    const char* entry;
    Packed a, b;
};

FloatResult reference(const std::string& entry, const Packed& a, const Packed& b) {
    if (entry == "fadd") return exactAdd(a, b);
    if (entry == "fsub") return exactSub(a, b);
    if (entry == "fsubr") return exactSub(b, a);
    if (entry == "fmul") return exactMul(a, b);
    if (entry == "fdiv") return exactDiv(a, b);
    return exactDiv(b, a);  // fdivr
}

void expectBinary(const BinaryCase& c) {
    FloatResult want = reference(c.entry, c.a, c.b);
    FloatResult got = floatBinary(c.entry, c.a, c.b);
    EXPECT_EQ(got.error, want.error) << c.entry << " " << hex(c.a) << " " << hex(c.b);
    if (want.error == floatOk) {
        EXPECT_EQ(hex(got.value), hex(want.value)) << c.entry << " " << hex(c.a) << " " << hex(c.b);
    }
}

TEST_P(FloatArith, LoadStoreAndSignKeepEveryBit) {
    for (const Packed& p : {num(1), num(-1), num(0.1L), largest, smallest, num(-123456.789L)}) {
        setFac(p);
        EXPECT_EQ(hex(getFac()), hex(p));
        callFloat(floatEntry("fneg"));
        EXPECT_EQ(unpack(getFac()), -unpack(p));
        callFloat(floatEntry("fabs"));
        EXPECT_EQ(unpack(getFac()), std::fabs(unpack(p)));
    }
    // 0 is stored as five zeros whatever its sign.
    setFac(num(0));
    callFloat(floatEntry("fneg"));
    EXPECT_EQ(hex(getFac()), "0000000000");
}

TEST_P(FloatArith, EdgeCasesMatchExactArithmetic) {
    const Packed one = num(1), two = num(2), three = num(3), zero = num(0);
    std::vector<BinaryCase> cases = {
        // zeros, signs and cancellation to exactly 0
        {"fadd", zero, zero}, {"fadd", one, zero}, {"fadd", zero, num(-5)}, {"fsub", three, three},
        {"fsub", zero, one}, {"fsubr", one, three}, {"fadd", num(-2.5L), num(2.5L)},
        // carries out of the mantissa, and borrows that lose many places
        {"fadd", belowTwo, fromFields(false, 0x80000000, -62)}, {"fadd", largest, largest},
        {"fsub", oneUlp, one}, {"fsub", one, belowOne}, {"fsub", two, belowTwo},
        // ties to even, exact and one place off
        {"fadd", one, halfUlpOne}, {"fadd", oneUlp, halfUlpOne}, {"fadd", one, aboveHalf},
        {"fadd", one, belowHalf}, {"fsub", oneUlp, halfUlpOne}, {"fsub", oneUlp, aboveHalf},
        {"fsub", one, fromFields(false, 0x80000000, -65)}, {"fsub", two, halfUlpOne},
        // a tie one place apart, of either parity; a carry out made by the
        // rounding alone; differences that land just below, on and above 1
        {"fadd", one, fromFields(false, 0x80000001, -32)},
        {"fadd", fromFields(false, 0x80000001, -31), fromFields(false, 0x80000001, -32)},
        {"fadd", fromFields(false, 0xFFFFFFFF, -32), fromFields(false, 0xC0000000, -64)},
        {"fsub", fromFields(false, 0x80000001, -31), fromFields(false, 0xA0000000, -62)},
        {"fsub", fromFields(false, 0x80000001, -31), fromFields(false, 0xBF7CED91, -62)},
        {"fsub", fromFields(false, 0x80000001, -31), fromFields(false, 0xC10624DD, -62)},
        // alignments across the guard byte and beyond
        {"fadd", one, num(std::ldexp(1.0L, -7))}, {"fadd", one, num(std::ldexp(1.0L, -40))},
        {"fadd", one, num(std::ldexp(1.0L, -41))}, {"fsub", one, num(std::ldexp(1.0L, -41))},
        {"fsub", one, num(std::ldexp(1.0L, -100))}, {"fadd", smallest, largest},
        {"fadd", fromFields(false, 0xAAAAAAAB, -40), fromFields(true, 0xFFFFFFFF, -73)},
        // underflow to 0, overflow
        {"fsub", fromFields(false, 0x80000001, -159), smallest}, {"fmul", largest, two},
        {"fmul", smallest, num(0.5L)}, {"fmul", largest, largest}, {"fmul", smallest, smallest},
        // products: normalised or not, exponents at the ends of the range
        {"fmul", one, num(-7)}, {"fmul", belowTwo, belowTwo}, {"fmul", belowOne, belowOne},
        {"fmul", fromFields(false, 0x80000000, 126 - 32), num(0.75L)}, {"fmul", zero, largest},
        {"fmul", fromFields(false, 0xFFFFFFFF, 0), fromFields(false, 0xFFFFFFFF, 0)},
        {"fmul", fromFields(false, 0x80000001, 0), fromFields(false, 0xFFFFFFFF, 0)},
        // quotients on both sides of 1, exact, and at the ends
        {"fdiv", one, three}, {"fdiv", two, three}, {"fdiv", three, three}, {"fdiv", num(10), num(4)},
        {"fdiv", zero, three}, {"fdiv", one, zero}, {"fdivr", zero, one}, {"fdiv", largest, num(0.5L)},
        {"fdiv", smallest, two}, {"fdiv", largest, smallest}, {"fdiv", smallest, largest},
        {"fdiv", belowTwo, belowOne}, {"fdiv", belowOne, belowTwo}, {"fdiv", oneUlp, belowOne},
        {"fdiv", num(-1), num(7)}, {"fdivr", num(7), num(-1)},
        {"fdiv", fromFields(false, 0xFFFFFFFF, 0), fromFields(false, 0x80000000, 0)},
        {"fdiv", fromFields(false, 0x80000000, 0), fromFields(false, 0xFFFFFFFF, 0)},
        {"fdiv", fromFields(false, 0xFFFFFFFE, 0), fromFields(false, 0xFFFFFFFF, 0)},
        // a third quotient byte of 255 that its estimate, made without the
        // divisor's last byte ($FF), takes one up to 256: the quotient ends
        // $FFFF and just below the next unit, and rounds up into the bytes
        // above it
        {"fdiv", fromFields(false, 0xEFB3A03C, 0), fromFields(false, 0xF7B103FF, 0)},
        {"fdivr", fromFields(false, 0xE5322AFF, 0), fromFields(false, 0x98318629, 0)},
    };
    for (const BinaryCase& c : cases) expectBinary(c);
}

// A few thousand operands per operation, over exponents that make the
// alignments vary and over the whole range.
TEST_P(FloatArith, RandomOperandsAreCorrectlyRounded) {
    OperandGenerator gen(20240601);
    for (const char* entry : {"fadd", "fsub", "fmul", "fdiv"}) {
        int failures = 0;
        for (int i = 0; i < 4000 && failures < 10; ++i) {
            bool wide = i % 8 == 0;
            Packed a = wide ? gen.number(-127, 127) : gen.number(-20, 20);
            Packed b = wide ? gen.number(-127, 127) : gen.number(-20, 20);
            if (i % 16 == 1) b = gen.number(fields(a).exponent + 32 - 2, fields(a).exponent + 32 + 2);
            FloatResult want = reference(entry, a, b);
            FloatResult got = floatBinary(entry, a, b);
            if (got != want) {
                ++failures;
                ADD_FAILURE() << entry << " " << hex(a) << " " << hex(b) << ": " << hex(got.value) << " error "
                              << got.error << ", want " << hex(want.value) << " error " << want.error;
            }
        }
    }
}

// Quotients built to lie close to the half between two numbers, and out
// to a few hundredths of an ulp from it: where the last byte's estimate
// cannot round and the exact remainder must, and where it just can.
TEST_P(FloatArith, QuotientsNearTheHalfAreCorrectlyRounded) {
    OperandGenerator gen(20240604);
    int failures = 0;
    for (int i = 0; i < 2000 && failures < 10; ++i) {
        uint64_t r = gen.next();
        uint32_t d = uint32_t(r) | 0x80000000u, q = uint32_t(r >> 32) | 0x80000000u;
        // N = (q + 1/2 + e/D) * D: within 1/32 of an ulp of a half either way
        int64_t e = int64_t(gen.next() % (d / 16)) - int64_t(d / 32);
        if (i % 4 == 0) e /= 4096;
        uint64_t n = uint64_t((((unsigned __int128)q << 1 | 1) * d) >> 1) + e;
        int shift = 0;
        while (n >> 32) n >>= 1, ++shift;
        if (!(n & 0x80000000u)) continue;
        Packed a = fromFields(i % 2, uint32_t(n), shift - 32), b = fromFields(i % 3 == 0, d, -32);
        for (const char* entry : {"fdiv", "fdivr"}) {
            Packed x = entry[4] ? b : a, y = entry[4] ? a : b;  // fdivr: (X) / FAC
            FloatResult want = exactDiv(a, b), got = floatBinary(entry, x, y);
            if (got != want) {
                ++failures;
                ADD_FAILURE() << entry << " " << hex(x) << " " << hex(y) << ": " << hex(got.value) << ", want "
                              << hex(want.value);
            }
        }
    }
}

// A FAC of one mantissa byte (a small integer, as in X*2 or the functions'
// reductions) takes a shorter product.
TEST_P(FloatArith, SmallIntegerTimesAnyNumberIsCorrectlyRounded) {
    OperandGenerator gen(20240603);
    int failures = 0;
    for (int i = 0; i < 2000 && failures < 10; ++i) {
        long k = long(gen.next() % 255) + 1;
        Packed a = num(i % 2 ? -k : k), b = gen.number(-127, 127);
        FloatResult want = exactMul(a, b), got = floatBinary("fmul", a, b);
        if (got != want) {
            ++failures;
            ADD_FAILURE() << "fmul " << k << " " << hex(b) << ": " << hex(got.value) << " error " << got.error
                          << ", want " << hex(want.value) << " error " << want.error;
        }
    }
}

// xdiv, the functions' quotient of FAC and a 6-byte number, both with a
// guard byte: the 40 leading bits of the exact quotient, whatever is left
// below them jammed into the lowest.
TEST_P(FloatArith, ExtendedQuotientKeepsFortyBitsAndJamsTheRest) {
    OperandGenerator gen(20240602);
    uint8_t* ram = machine.bus.ram.data();
    const uint16_t fac = floatEntry("FACE");
    for (int i = 0; i < 3000; ++i) {
        const uint64_t top = 1ull << 39, mask = (1ull << 40) - 1;
        uint64_t n = (gen.next() & mask) | top, d = (gen.next() & mask) | top;
        if (i % 4 == 1) d &= ~0xFFull;                            // a divisor without guard bits
        if (i % 4 == 2) n = std::clamp(d + gen.next() % 5 - 2, top, mask);  // N close to D
        ram[fac] = 0x90;
        for (int k = 0; k < 5; ++k) ram[fac + 1 + k] = uint8_t(n >> (32 - 8 * k));
        ram[fac + 6] = 0;
        ram[floatOperand] = 0x88;
        for (int k = 0; k < 5; ++k) ram[floatOperand + 1 + k] = uint8_t(d >> (32 - 8 * k));
        ram[floatOperand + 1] &= 0x7F;
        ASSERT_TRUE(callFloat(floatEntry("xdiv"), floatOperand).returned);
        unsigned __int128 dividend = (unsigned __int128)n << (n >= d ? 39 : 40);
        uint64_t want = uint64_t(dividend / d) | (dividend % d != 0);
        uint64_t got = 0;
        for (int k = 0; k < 5; ++k) got = got << 8 | ram[fac + 1 + k];
        ASSERT_EQ(got, want) << std::hex << n << " / " << d;
        ASSERT_EQ(ram[fac], n >= d ? 0x89 : 0x88) << std::hex << n << " / " << d;
    }
}

// The interpreter takes a set carry for an error: these never set it.
TEST_P(FloatArith, EntriesThatCannotFailClearCarry) {
    for (long double v : {-0.5L, 0.0L, 2.5L, -3.0L, 1e20L}) {
        for (const char* entry : {"fneg", "fabs", "fsgn", "fint", "ftst", "frnd", "fst", "fld"}) {
            setFac(num(v));
            putPacked(floatOperand, num(v));
            machine.cpu.CC |= flagC;
            FloatCall call = callFloat(floatEntry(entry), floatOperand);
            EXPECT_FALSE(call.carry) << entry << "(" << (double)v << ")";
        }
        for (const char* entry : {"fitof", "futof"}) {
            FloatCall call = callFloat(floatEntry(entry), 0, 0x80, 0x01);
            EXPECT_FALSE(call.carry) << entry;
        }
    }
}

TEST_P(FloatArith, CompareAndSign) {
    struct Case {
        long double a, b;
    };
    for (Case c : std::vector<Case>{{1, 2}, {2, 1}, {-1, -2}, {-2, -1}, {3, 3}, {0, 0}, {0, 1}, {0, -1},
                                    {-1, 0}, {1, 0}, {-1, 1}, {1, -1}, {1, 1 + std::ldexp(1.0L, -31)}}) {
        setFac(num(c.a));
        putPacked(floatOperand, num(c.b));
        FloatCall call = callFloat(floatEntry("fcmp"), floatOperand);
        int want = c.a < c.b ? -1 : c.a > c.b ? 1 : 0;
        EXPECT_EQ(int8_t(call.A), want) << c.a << " vs " << c.b;
        EXPECT_EQ(call.X, floatOperand);
        FloatCall test = callFloat(floatEntry("ftst"));
        EXPECT_EQ(int8_t(test.A), c.a < 0 ? -1 : c.a > 0 ? 1 : 0) << c.a;
        EXPECT_EQ(bool(test.CC & flagZ), c.a == 0) << c.a;  // Z and N follow A, for callers that branch
        EXPECT_EQ(bool(test.CC & flagN), c.a < 0) << c.a;
        callFloat(floatEntry("fsgn"));
        EXPECT_EQ(unpack(getFac()), c.a < 0 ? -1 : c.a > 0 ? 1 : 0) << c.a;
    }
}

TEST_P(FloatArith, IntegerPartGoesTowardMinusInfinity) {
    struct Case {
        long double x, want;
    };
    for (Case c : std::vector<Case>{{0, 0}, {0.5L, 0}, {-0.5L, -1}, {1, 1}, {-1, -1}, {2.5L, 2}, {-2.5L, -3},
                                    {255.999L, 255}, {-256.001L, -257}, {65536.5L, 65536}, {-8388607.5L, -8388608},
                                    {2147483647.5L, 2147483647}, {-2147483647.5L, -2147483648.0L},
                                    {4294967295.0L, 4294967295.0L}, {1e30L, unpack(num(1e30L))},
                                    {unpack(belowOne), 0}, {-unpack(belowOne), -1}, {-unpack(smallest), -1}}) {
        setFac(num(c.x));
        callFloat(floatEntry("fint"));
        EXPECT_EQ(unpack(getFac()), c.want) << (double)c.x;
    }
}

TEST_P(FloatArith, SixteenBitConversions) {
    for (int v : {0, 1, -1, 255, 256, -256, 12345, 32767, -32768, -32767, 1000}) {
        FloatCall call = callFloat(floatEntry("fitof"), 0, uint8_t(v >> 8), uint8_t(v));
        ASSERT_TRUE(call.returned);
        EXPECT_EQ(unpack(getFac()), v);
    }
    for (unsigned v : {0u, 1u, 32768u, 40000u, 65535u}) {
        callFloat(floatEntry("futof"), 0, uint8_t(v >> 8), uint8_t(v));
        EXPECT_EQ(unpack(getFac()), v);
    }
    struct Case {
        long double x;
        int toInt;   // or floatRange
        long toUns;  // or -1 for floatRange
    };
    const int range = 1 << 20;
    for (Case c : std::vector<Case>{{0, 0, 0}, {0.9L, 0, 0}, {-0.9L, 0, 0}, {1.9L, 1, 1}, {-1.9L, -1, -1},
                                    {32767.9L, 32767, 32767}, {32768, range, 32768}, {-32768, -32768, -1},
                                    {-32768.9L, -32768, -1}, {-32769, range, -1}, {65535.5L, range, 65535},
                                    {65536, range, -1}, {1e20L, range, -1}, {-1e20L, range, -1}}) {
        setFac(num(c.x));
        FloatCall call = callFloat(floatEntry("fftoi"));
        if (c.toInt == range) {
            EXPECT_TRUE(call.carry) << (double)c.x;
            EXPECT_EQ(call.B, floatRange);
        } else {
            EXPECT_FALSE(call.carry) << (double)c.x;
            EXPECT_EQ(int16_t(call.A << 8 | call.B), c.toInt) << (double)c.x;
        }
        setFac(num(c.x));
        call = callFloat(floatEntry("fftou"));
        if (c.toUns < 0) {
            EXPECT_TRUE(call.carry) << (double)c.x;
            EXPECT_EQ(call.B, floatRange);
        } else {
            EXPECT_FALSE(call.carry) << (double)c.x;
            EXPECT_EQ(uint16_t(call.A << 8 | call.B), c.toUns) << (double)c.x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Float, FloatArith, ::testing::Values(FloatLibrary::full, FloatLibrary::compact),
                         [](const auto& info) { return std::string(floatLibraryName(info.param)); });

}  // namespace
