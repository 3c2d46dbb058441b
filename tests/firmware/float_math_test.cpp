// The number library's functions in the emulated machine: SQR exactly
// against integer square roots, the others within one unit in the last
// place (the full library) or a few (the compact build) of the host's
// long double result rounded to the format, over their main ranges; the
// errors they report; RND's seeding and repeats.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/machine.h"
#include "float_format.h"
#include "float_machine.h"

namespace {

// Each test runs against the full library and the compact build.
struct FloatMath : ::testing::TestWithParam<FloatLibrary> {
    void SetUp() override { ASSERT_TRUE(loadFloatLibrary(GetParam())); }
    bool compact() const { return GetParam() == FloatLibrary::compact; }
};

Packed num(long double v) { return pack(v).value; }

constexpr int compactUlps = 3;

struct Function {
    const char* entry;
    long double (*host)(long double);
    std::function<Packed(OperandGenerator&)> operand;  // the main range
};

const std::vector<Function> functions = {
    {"fexp", expl, [](OperandGenerator& g) { return g.uniform(-87, 88); }},
    {"fexp", expl, [](OperandGenerator& g) { return g.number(-30, 0); }},
    {"flog", logl, [](OperandGenerator& g) { return g.number(-127, 127, false); }},
    {"flog", logl, [](OperandGenerator& g) { return g.uniform(0.5L, 2); }},
    {"fsin", sinl, [](OperandGenerator& g) { return g.uniform(-100, 100); }},
    {"fsin", sinl, [](OperandGenerator& g) { return g.number(-30, 0); }},
    {"fcos", cosl, [](OperandGenerator& g) { return g.uniform(-100, 100); }},
    {"fatn", atanl, [](OperandGenerator& g) { return g.number(-30, 30); }},
    {"ftan", tanl, [](OperandGenerator& g) { return g.uniform(-10, 10); }},  // the full library's only
};

// The functions' tolerance in units in the last place.
int ulps() { return loadedFloatLibrary() == FloatLibrary::full ? 1 : compactUlps; }

bool provided(const Function& f) { return loadedFloatLibrary() == FloatLibrary::full || std::string(f.entry) != "ftan"; }

void expectWithinUlps(const char* entry, long double (*host)(long double), const Packed& x, int& failures) {
    FloatResult want = pack(host(unpack(x)));
    FloatResult got = floatUnary(entry, x);
    if (got.error != want.error || std::llabs(ulpDistance(got.value, want.value)) > ulps()) {
        ++failures;
        ADD_FAILURE() << entry << "(" << hex(x) << " = " << (double)unpack(x) << "): " << hex(got.value) << " error "
                      << got.error << ", want " << hex(want.value) << " error " << want.error;
    }
}

TEST_P(FloatMath, SquareRootIsCorrectlyRounded) {
    for (long double v : {0.0L, 1.0L, 4.0L, 9.0L, 2.0L, 0.25L, 0.5L, 1e8L, 152399025.0L, 4294836225.0L, 1e30L, 3e-39L})
        EXPECT_EQ(hex(floatUnary("fsqr", num(v)).value), hex(exactSqrt(num(v)).value)) << (double)v;
    EXPECT_EQ(unpack(floatUnary("fsqr", num(152399025)).value), 12345);  // perfect squares are exact
    EXPECT_EQ(floatUnary("fsqr", num(-1)).error, floatIllegal);
    for (Packed p : {fromFields(false, 0xFFFFFFFF, 95), fromFields(false, 0x80000000, -159), fromFields(false, 0xFFFFFFFF, 0)})
        EXPECT_EQ(hex(floatUnary("fsqr", p).value), hex(exactSqrt(p).value)) << hex(p);
    // The top 32 bits of the radicand one below a square, (y+1)^2 - 1: the
    // remainder of the root's top half at its largest, for both parities of
    // the exponent, and a bit below them in the odd case.
    for (uint64_t y : {32768u, 40000u, 46339u, 65535u}) {
        uint64_t top = (y + 1) * (y + 1) - 1;
        for (Packed p : {top >> 31 ? fromFields(false, uint32_t(top), 0) : fromFields(false, uint32_t(top << 1), 1),
                         top >> 31 ? fromFields(false, uint32_t(top), 0) : fromFields(false, uint32_t(top << 1 | 1), 1)})
            EXPECT_EQ(hex(floatUnary("fsqr", p).value), hex(exactSqrt(p).value)) << hex(p);
    }
    OperandGenerator gen(99);
    int failures = 0;
    for (int i = 0; i < 3000 && failures < 10; ++i) {
        Packed p = i % 4 ? gen.number(-40, 40, false) : gen.number(-127, 127, false);
        FloatResult want = exactSqrt(p), got = floatUnary("fsqr", p);
        if (got != want) {
            ++failures;
            ADD_FAILURE() << "fsqr " << hex(p) << ": " << hex(got.value) << ", want " << hex(want.value);
        }
    }
}

TEST_P(FloatMath, FunctionsAreCloseOverTheirMainRanges) {
    OperandGenerator gen(1234);
    for (const Function& f : functions) {
        if (!provided(f)) continue;
        int failures = 0;
        for (int i = 0; i < 1000 && failures < 8; ++i) expectWithinUlps(f.entry, f.host, f.operand(gen), failures);
    }
}

TEST_P(FloatMath, FunctionEdgeCases) {
    EXPECT_EQ(unpack(floatUnary("fexp", num(0)).value), 1);
    EXPECT_EQ(unpack(floatUnary("flog", num(1)).value), 0);
    EXPECT_EQ(unpack(floatUnary("fsin", num(0)).value), 0);
    EXPECT_EQ(unpack(floatUnary("fcos", num(0)).value), 1);
    EXPECT_EQ(unpack(floatUnary("fatn", num(0)).value), 0);
    EXPECT_EQ(floatUnary("fexp", num(89)).error, floatOverflow);
    EXPECT_EQ(unpack(floatUnary("fexp", num(-89)).value), 0);
    EXPECT_EQ(floatUnary("flog", num(0)).error, floatIllegal);
    EXPECT_EQ(floatUnary("flog", num(-2)).error, floatIllegal);
    // From 2^32 on no digit of a sine would be right: an error, not a value
    // (once beyond 1 in magnitude).
    for (long double x : {4294967296.0L, -1e12L, 1e30L}) {
        EXPECT_EQ(floatUnary("fsin", num(x)).error, floatIllegal) << (double)x;
        EXPECT_EQ(floatUnary("fcos", num(x)).error, floatIllegal) << (double)x;
    }
    int failures = 0;
    // 200.5 and 201 take 128 quarter turns off: the largest count of the short reduction
    for (long double x : {1e6L, -1e6L, 3.14159265L, 1.5707963L, 1e-10L, 0.785398163L, 710.0L, 200.5L, 201.0L, -201.0L})
        for (const Function& f : {functions[4], functions[6], functions[8]})
            if (provided(f)) expectWithinUlps(f.entry, f.host, num(x), failures);
    for (long double x : {88.0L, -88.0L, -88.5L, 1e-9L, 0.5L, 1.0L, 2.0L, 20.0L}) expectWithinUlps("fexp", expl, num(x), failures);
    for (long double x : {1.0000001L, 0.9999999L, 2.0L, 10.0L, 1.7e38L, 3e-39L}) expectWithinUlps("flog", logl, num(x), failures);
    for (long double x : {1.0L, -1.0L, 0.125L, 0.375L, 0.999L, 1.001L, 1e10L, -1e-10L, 1e30L})
        expectWithinUlps("fatn", atanl, num(x), failures);
}

// x^y through fpowr, the entry the BASIC calls: FAC = y, X -> x.
FloatResult power(const Packed& x, const Packed& y) { return floatBinary("fpowr", y, x); }

TEST_P(FloatMath, PowersExactForIntegerExponentsAndCloseOtherwise) {
    struct Case {
        long double x, y, want;
    };
    for (Case c : std::vector<Case>{{2, 3, 8}, {10, 9, 1e9L}, {2, -3, 0.125L}, {-2, 3, -8}, {-2, 4, 16}, {3, 0, 1},
                                    {0, 2, 0}, {1.5L, 2, 2.25L}, {7, 20, 79792266297612001.0L}, {10, -2, 0.01L},
                                    {2, 126, std::ldexp(1.0L, 126)}, {2, -128, std::ldexp(1.0L, -128)}, {5, 13, 1220703125},
                                    {-1, 32767, -1}, {0.5L, 10, 1.0L / 1024}, {-3, 2, 9}, {-1, 32768, 1},
                                    {-1, 32769, -1}, {-1, 1e10L, 1}, {-1, -65537, -1}, {-2, 100000, INFINITY}}) {
        if (std::isinf(c.want)) {  // a negative base's power beyond the range: an overflow, as for a positive one
            EXPECT_EQ(power(num(c.x), num(c.y)).error, floatOverflow) << (double)c.x << "^" << (double)c.y;
            continue;
        }
        FloatResult got = power(num(c.x), num(c.y));
        FloatResult want = pack(c.want);
        EXPECT_EQ(got.error, floatOk) << (double)c.x << "^" << (double)c.y;
        EXPECT_LE(std::llabs(ulpDistance(got.value, want.value)), std::remainder(c.want, 1.0L) == 0 ? 0 : ulps())
            << (double)c.x << "^" << (double)c.y << " = " << (double)unpack(got.value);
    }
    EXPECT_EQ(power(num(-2), num(0.5L)).error, floatIllegal);
    EXPECT_EQ(power(num(-2), num(32768.5L)).error, floatIllegal);
    // A negative base to a whole power from 32768 on: |x|^y, negative when y is odd.
    for (long double y : {947563.0L, 947564.0L}) {
        FloatResult got = power(num(-0.999982L), num(y)), want = pack(powl(unpack(num(-0.999982L)), y));
        EXPECT_EQ(got.error, floatOk);
        EXPECT_LE(std::llabs(ulpDistance(got.value, want.value)), 64) << (double)y << ": " << hex(got.value) << ", want " << hex(want.value);
        EXPECT_EQ(unpack(got.value) < 0, y == 947563.0L);
    }
    // Squares, which take a shorter way, are correctly rounded.
    OperandGenerator squares(77);
    for (int i = 0; i < 200; ++i) {
        Packed x = squares.number(-60, 60);
        EXPECT_EQ(power(x, num(2)), pack(unpack(x) * unpack(x))) << hex(x);
    }
    EXPECT_EQ(power(num(0), num(-1)).error, floatDivZero);
    EXPECT_EQ(power(num(10), num(39)).error, floatOverflow);
    EXPECT_EQ(power(num(2), num(127)).error, floatOverflow);  // just past the largest
    EXPECT_EQ(power(num(2), num(200.5L)).error, floatOverflow);
    OperandGenerator gen(555);
    int failures = 0;
    for (int i = 0; i < 1000 && failures < 8; ++i) {
        Packed x = gen.uniform(0.1L, 10), y = gen.uniform(-10, 10);
        FloatResult want = pack(powl(unpack(x), unpack(y)));
        FloatResult got = power(x, y);
        if (got.error || std::llabs(ulpDistance(got.value, want.value)) > ulps()) {
            ++failures;
            ADD_FAILURE() << hex(x) << "^" << hex(y) << ": " << hex(got.value) << ", want " << hex(want.value);
        }
    }
}

TEST_P(FloatMath, RandomNumbers) {
    auto rnd = [](long double arg) {
        FloatResult r = floatUnary("frnd", num(arg));
        EXPECT_EQ(r.error, floatOk);
        return unpack(r.value);
    };
    machine.bus.ram[0xC0] = 0x12;  // TICKS
    machine.bus.ram[0xC1] = 0x34;
    long double first = rnd(-7);
    EXPECT_EQ(rnd(0), first);  // RND(0) repeats the last number
    std::vector<long double> run;
    // The generator's own sequence from the seed's bytes, the same in both
    // libraries.
    EXPECT_EQ(hex(pack(first).value), "807C7F9D30");
    const char* const sequence[] = {"8074EAC15C", "7E538FC2F0", "7D23F76830", "80721774C9", "800D450B4E"};
    for (const char* expected : sequence) {
        FloatResult r = floatUnary("frnd", num(1));
        EXPECT_EQ(hex(r.value), expected);
        run.push_back(unpack(r.value));
    }
    EXPECT_EQ(rnd(0), run.back());
    machine.bus.ram[0xC1] = 0x35;  // the seed alone decides: a seeded run comes again
    EXPECT_EQ(rnd(-7), first);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rnd(1), run[i]);
    EXPECT_NE(rnd(-8), first);  // another seed, another sequence
    // In (0, 1), spread evenly, and no early repeat.
    int bins[10] = {};
    std::set<long double> seen;
    const int count = 5000;
    for (int i = 0; i < count; ++i) {
        long double v = rnd(1);
        ASSERT_GT(v, 0);
        ASSERT_LT(v, 1);
        ++bins[int(v * 10)];
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), size_t(count));
    double chi = 0;
    for (int b : bins) chi += (b - count / 10.0) * (b - count / 10.0) / (count / 10.0);
    EXPECT_LT(chi, 30);  // 9 degrees of freedom: far beyond chance
}

INSTANTIATE_TEST_SUITE_P(Float, FloatMath, ::testing::Values(FloatLibrary::full, FloatLibrary::compact),
                         [](const auto& info) { return std::string(floatLibraryName(info.param)); });

}  // namespace
