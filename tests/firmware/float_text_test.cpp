// The number library's decimal text, both ways, in the emulated machine:
// reading is compared bit for bit with exact rational rounding, writing
// with the host's exact 9-digit rounding in the BASIC's printed form.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/machine.h"
#include "float_format.h"
#include "float_machine.h"

namespace {

// Each test runs against the full library and the compact build.
struct FloatText : ::testing::TestWithParam<FloatLibrary> {
    // A fatal failure here makes gtest skip the test body, so no routine is called when the
    // harness image is missing.
    void SetUp() override { ASSERT_TRUE(loadFloatLibrary(GetParam())); }
    bool compact() const { return GetParam() == FloatLibrary::compact; }
    // Units in the last place a read decimal may differ from the exact rounding. The full library
    // gets no allowance.
    int readingUlps() const { return compact() ? 1 : 0; }
};

struct ReadResult {
    FloatResult number;
    int length = 0;  // characters taken
};

// Reads text through fval. The routine gets the text's address in X and leaves the number in FAC,
// with X on the first character it did not take.
ReadResult readNumber(const std::string& text) {
    // The loop runs one step past the text to write the 0 that ends it, so leftovers of a longer
    // earlier text are not read as more digits.
    for (size_t i = 0; i <= text.size(); ++i) machine.bus.ram[floatText + i] = i < text.size() ? text[i] : 0;
    FloatCall call = callFloat(floatEntry("fval"), floatText);
    ReadResult r;
    // Carry set means B holds the error code. A call that did not return gives -1, which equals no
    // FloatError, so it cannot pass for an expected error.
    r.number.error = call.returned ? (call.carry ? call.B : 0) : -1;
    // FAC is fetched only after success; otherwise the value keeps its five zero bytes.
    if (r.number.error == floatOk) r.number.value = getFac();
    r.length = call.X - floatText;
    return r;
}

// Prints p through fstr and copies the text from the machine's RAM. The caller can also have the
// cycles of the fstr call alone, without those of loading FAC.
std::string writeNumber(const Packed& p, long* cycles = nullptr) {
    setFac(p);
    FloatCall call = callFloat(floatEntry("fstr"));
    if (cycles) *cycles = call.cycles;
    // The text must start exactly at FBUF. The substitute matches no printed number, so a
    // comparison with it fails and shows why.
    if (!call.returned || call.X != floatEntry("FBUF")) return "(no text)";
    std::string text;
    // The limit of 20 characters ends the copy even if the closing 0 is missing.
    for (uint16_t a = call.X; machine.bus.ram[a] && text.size() < 20; ++a) text += char(machine.bus.ram[a]);
    return text;
}

// Nine significant digits, a random exponent within the range.
std::string randomDecimal(OperandGenerator& gen, int minExp = -38, int maxExp = 37) {
    // One draw supplies all three choices: the remainder gives nine digits without a leading zero,
    // bits from 32 up the exponent, bits from 50 up the layout.
    uint64_t r = gen.next();
    long m = 100000000 + long(r % 900000000);
    // Both ends are included: the defaults give 76 exponents, -38 to 37. The largest text,
    // 9.99999999E37, stays below the overflow limit near 1.7E38.
    int e = minExp + int((r >> 32) % uint64_t(maxExp - minExp + 1));
    char buffer[40];
    // The exponent is adjusted so that each layout has the same magnitude. With m = 123456789 and
    // e = 5 they are 123456789E-3, 1.23456789E+5 and -.123456789E6, all 123456.789 in size. Only
    // the last is negative.
    switch ((r >> 50) % 3) {
        case 0: std::snprintf(buffer, sizeof buffer, "%ldE%d", m, e - 8); break;
        case 1: std::snprintf(buffer, sizeof buffer, "%ld.%08ldE%+d", m / 100000000, m % 100000000, e); break;
        default: std::snprintf(buffer, sizeof buffer, "-.%09ldE%d", m, e + 1); break;
    }
    return buffer;
}

TEST_P(FloatText, ReadsTheBasicsForms) {
    struct Case {
        const char* text;
        long double value;
        int length;
    };
    // Lengths pin down where reading stops: 12+3 ends before the sign, 1.2.3 before the second
    // point, while 2E takes the E though no digit follows. The bytes C5 and C8 act like E and H;
    // their literals are split because the hex escape would otherwise swallow the digits after it.
    // A length of -1 stands for the whole text.
    for (Case c : std::vector<Case>{{"0", 0, 1},        {"1", 1, 1},          {"-1", -1, 2},     {"+2.5", 2.5L, 4},
                                    {"  12", 12, 4},    {".5", 0.5L, 2},      {"5.", 5, 2},      {"1E10", 1e10L, 4},
                                    {"1e-2", 0.01L, 4}, {"2\xC5" "3", 2000, 3}, {"&\xC8" "1F", 31, 4}, {"1.5E+3", 1500, 6},  {"2E", 2, 2},      {"12+3", 12, 2},
                                    {"1.2.3", 1.2L, 3}, {"&HFF", 255, 4},     {"&hffff", 65535, 6},
                                    {"-&H10", -16, 5},  {"&H12345678", 0x12345678, 10},           {"A", 0, 0},
                                    {".", 0, 1},        {"000123.4500", 123.45L, 11},             {"4294967295", 4294967295.0L, 10},
                                    {"3E-39", 3e-39L, 5}, {"1.7E38", 1.7e38L, 6}, {"1E-40", 0, 5}, {"0E99", 0, 4},
                                    {"0.0000000000000000000000000000000000000000001E50", 1e7L, -1}}) {
        ReadResult r = readNumber(c.text);
        EXPECT_EQ(r.number.error, floatOk) << c.text;
        EXPECT_EQ(hex(r.number.value), hex(pack(c.value).value)) << c.text;
        EXPECT_EQ(r.length, c.length < 0 ? int(std::string(c.text).size()) : c.length) << c.text;
    }
    // 1.8E38 lies just above the largest number, about 1.70141183E38. Nine hex digits starting
    // with 1 need 33 bits, one more than the mantissa holds.
    for (const char* text : {"1E39", "1.8E38", "-9E99", "&H123456789"}) EXPECT_EQ(readNumber(text).number.error, floatOverflow) << text;
}

// Nine-digit decimals over the whole range (the compact build: within 1
// ulp where the power of ten is beyond 10^13), and exact ties between two
// numbers (m*10^e with an odd 33-bit m*5^e), read to the nearest even.
TEST_P(FloatText, ReadingIsCorrectlyRounded) {
    OperandGenerator gen(31337);
    int failures = 0;
    for (int i = 0; i < 3000 && failures < 10; ++i) {
        std::string text = randomDecimal(gen);
        FloatResult want = exactDecimal(text);
        ReadResult got = readNumber(text);
        if (got.number.error != want.error || std::llabs(ulpDistance(got.number.value, want.value)) > readingUlps()) {
            ++failures;
            ADD_FAILURE() << text << ": " << hex(got.number.value) << " error " << got.number.error << ", want "
                          << hex(want.value);
        }
    }
    int ties = 0;
    // The powers stop at 10^13, up to which the compact build must be exact too, so ties are
    // compared without a tolerance.
    for (long e = 0; e <= 13 && failures < 10; ++e) {
        long five = 1;
        for (int k = 0; k < e; ++k) five *= 5;
        for (int tries = 0; tries < 400; ++tries) {
            uint64_t m = 1 + gen.next() % 999999999;
            // The factor 2^e only shifts, so an odd 33-bit m*5^e leaves exactly half a unit below
            // the 32-bit mantissa. For m = 858993461 and e = 1 the product is 4294967305, or 2^32
            // + 9; the value 8589934610 lies midway between 8589934608 and 8589934612, and the
            // first has the even mantissa.
            if (m % 2 == 0 || m % 5 == 0 || __int128(m) * five >> 32 != 1) continue;  // m*5^e: 33 bits, odd
            std::string text = std::to_string(m) + "E" + std::to_string(e);
            FloatResult want = exactDecimal(text);
            ReadResult got = readNumber(text);
            ++ties;
            if (got.number != want) {
                ++failures;
                ADD_FAILURE() << "tie " << text << ": " << hex(got.number.value) << ", want " << hex(want.value);
            }
        }
    }
    // Most draws fail the filter above, so this makes sure that enough ties were really tried.
    EXPECT_GT(ties, 50);
}

// A tenth significant digit counts in both libraries: it rounds the
// number instead of being dropped (923456.7886 is nearer 923456.789 than
// 923456.788 only through its last digit).
TEST_P(FloatText, TheTenthDigitRounds) {
    // The last text is 2^33 - 1, a tie whose rounding up carries through the whole mantissa into
    // the exponent.
    for (const char* text : {"923456.7886", "9234567886", "1.999999999", "99999999.99", "-4.000000001E-5", "8589934591"}) {
        ReadResult got = readNumber(text);
        EXPECT_EQ(got.number, exactDecimal(text)) << text << ": " << hex(got.number.value);
    }
    EXPECT_EQ(writeNumber(readNumber("923456.7886").number.value), " 923456.789");
}

// More digits than a number keeps, as programs type pi or big counts. The
// full library gathers twelve digits: up to twelve it reads correctly
// rounded, beyond within one unit in the last place (the dropped digits
// only matter within a few thousandths of a unit of a rounding boundary).
// The compact build keeps ten digits.
TEST_P(FloatText, LongDigitStringsAreReadToTheLastBits) {
    struct Case {
        std::string text;
        int ulps;
    };
    // The argument counts significant digits, without leading zeros: 0.000000000012345678901234
    // has 14. The compact build gets 8 units whatever the count.
    auto tolerance = [&](int digits) { return compact() ? 8 : digits <= 12 ? 0 : 1; };
    std::vector<Case> cases = {{"4294967299", tolerance(10)},        {"42949672991", tolerance(11)},
                               {"123456789012", tolerance(12)},      {"99999999999.5", tolerance(12)},
                               {"3.14159265358979", tolerance(15)},  {"429496729912345", tolerance(15)},
                               {"2.718281828459045", tolerance(16)}, {"1.00000000000001E-30", tolerance(15)},
                               {"0.000000000012345678901234", tolerance(14)}};
    OperandGenerator gen(4711);
    for (int i = 0; i < 400; ++i) {  // 10 to 16 significant digits anywhere in the range
        uint64_t r = gen.next();
        int digits = 10 + int(r % 7);
        // The first digit is 1 to 9, so the text has exactly the chosen number of significant
        // digits.
        std::string mantissa = std::to_string(1 + (r >> 8) % 9);
        for (int d = 1; d < digits; ++d) mantissa += char('0' + gen.next() % 10);
        // Exponents run from -35 to 34, which keeps the values clear of overflow and of the
        // smallest numbers.
        std::string text = mantissa.substr(0, 1) + "." + mantissa.substr(1) + "E" + std::to_string(int(gen.next() % 70) - 35);
        cases.push_back({text, tolerance(digits)});
    }
    int failures = 0;
    for (const Case& c : cases) {
        FloatResult want = exactDecimal(c.text);
        ReadResult got = readNumber(c.text);
        if (got.number.error != want.error || std::llabs(ulpDistance(got.number.value, want.value)) > c.ulps) {
            // Every case is still tried, but only the first ten failures are reported.
            if (++failures <= 10)
                ADD_FAILURE() << c.text << ": " << hex(got.number.value) << ", want " << hex(want.value);
        }
    }
}

TEST_P(FloatText, WritesAsTheBasicPrints) {
    struct Case {
        long double value;
        const char* text;
    };
    // A positive number has a space in the sign's place, and trailing zeros are dropped:
    // 4294967295 rounds to 4.29496730 and prints as 4.2949673E+09. The pairs .01 and .001,
    // 999999999 and 1E9 mark where the exponent form begins.
    for (Case c : std::vector<Case>{{0, " 0"},
                                    {1, " 1"},
                                    {-1, "-1"},
                                    {0.5L, " .5"},
                                    {100, " 100"},
                                    {12.5L, " 12.5"},
                                    {0.01L, " .01"},
                                    {0.001L, " 1E-03"},
                                    {-1.5e-5L, "-1.5E-05"},
                                    {999999999, " 999999999"},
                                    {9.99999999L, " 9.99999999"},  // below a power of ten: not 10
                                    {9.99999995L, " 9.99999995"},
                                    {0.00999999999L, " 9.99999999E-03"},
                                    {9.999999999L, " 10"},
                                    {1e9L, " 1E+09"},
                                    {123456789012.0L, " 1.23456789E+11"},
                                    {4294967295.0L, " 4.2949673E+09"},  // an exact tie, up
                                    {1000000005, " 1E+09"},             // an exact tie, to even
                                    {1000000015, " 1.00000002E+09"},
                                    {0.1L, " .1"},
                                    {-0.3L, "-.3"},
                                    {1e38L, " 1E+38"},
                                    {1.7e38L, " 1.7E+38"},
                                    {3e-39L, " 3E-39"}}) {
        EXPECT_EQ(writeNumber(pack(c.value).value), c.text) << (double)c.value;
    }
    // The largest number, (2^32 - 1) * 2^95, and below it the smallest positive one, 2^31 * 2^-159
    // = 2^-128.
    EXPECT_EQ(writeNumber(fromFields(false, 0xFFFFFFFF, 95)), " 1.70141183E+38");
    EXPECT_EQ(writeNumber(fromFields(false, 0x80000000, -159)), " 2.93873588E-39");
}

TEST_P(FloatText, PrintsSumsAndQuotientsAsExpected) {
    // Operand order matters for fsub and fdiv: a goes to FAC and b is addressed by X, giving a - b
    // and a / b.
    auto op = [](const char* entry, long double a, long double b) {
        return floatBinary(entry, pack(a).value, pack(b).value).value;
    };
    EXPECT_EQ(writeNumber(op("fadd", 0.1L, 0.2L)), " .3");
    EXPECT_EQ(writeNumber(op("fdiv", 1, 3)), " .333333333");
    // The quotient passes through long double and back unchanged, so the product starts from the
    // library's own rounded third.
    EXPECT_EQ(writeNumber(op("fmul", unpack(op("fdiv", 1, 3)), 3)), " 1");
    EXPECT_EQ(writeNumber(op("fsub", 1, 0.9L)), " .1");
    EXPECT_EQ(writeNumber(op("fdiv", 2, 3)), " .666666667");
}

TEST_P(FloatText, WritingIsCorrectlyRounded) {
    OperandGenerator gen(4711);
    int failures = 0;
    for (int i = 0; i < 3000 && failures < 10; ++i) {
        // Odd rounds cover the wide exponent range, even ones concentrate on moderate sizes.
        Packed p = i % 2 ? gen.number(-127, 127) : gen.number(-20, 31);
        std::string want = basicText(p), got = writeNumber(p);
        if (got != want) {
            ++failures;
            ADD_FAILURE() << hex(p) << ": " << got << ", want " << want;
        }
    }
}

// This holds for numbers read from nine digits, not for every packed number: 4294967295 prints as
// 4.2949673E+09, which reads back as 4294967300.
TEST_P(FloatText, NineDigitDecimalsSurviveARoundTrip) {
    OperandGenerator gen(2718);
    int failures = 0;
    for (int i = 0; i < 2000 && failures < 10; ++i) {
        std::string text = randomDecimal(gen);
        Packed first = readNumber(text).number.value;
        std::string printed = writeNumber(first);
        Packed again = readNumber(printed).number.value;
        if (first != again) {
            ++failures;
            ADD_FAILURE() << text << " -> " << printed << ": " << hex(first) << " then " << hex(again);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Float, FloatText, ::testing::Values(FloatLibrary::full, FloatLibrary::compact),
                         [](const auto& info) { return std::string(floatLibraryName(info.param)); });

}  // namespace
