// Emulated cycles per call of the number library's routines, on average
// over deterministic random operands, against the cycle targets of the
// library. Runs the harness image of the tests (tests/firmware/
// float_harness.asm) in the core, headless; prints a table.
//
// Operands: mantissas and signs random; for + - * / exponents random in
// 2^-20..2^20; the functions over the main ranges their tests use (see
// `cases`); number to text over the whole range.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/firmware/float_format.h"
#include "tests/firmware/float_machine.h"

namespace {

struct Measured {
    const char* name;
    long target;
    std::function<long(OperandGenerator&)> call;  // cycles of one call
};

long binary(const char* entry, const Packed& a, const Packed& b) {
    long cycles = 0;
    floatBinary(entry, a, b, &cycles);
    return cycles;
}

long unary(const char* entry, const Packed& a) {
    long cycles = 0;
    floatUnary(entry, a, &cycles);
    return cycles;
}

// fval on the text of a random number, as fstr writes it.
long text(OperandGenerator& g) {
    setFac(g.number(-127, 127));
    callFloat(floatEntry("fstr"));
    FloatCall call = callFloat(floatEntry("fval"), floatEntry("FBUF"));
    return call.cycles;
}

// The functions are small float code (firmware/lib/math.asm) that gave
// speed for room: their targets keep them where the BASIC benchmarks'
// limits hold (BM8 takes a LOG and a SIN each pass).
const std::vector<Measured> cases = {
    {"add (fadd)", 310, [](OperandGenerator& g) { return binary("fadd", g.number(-20, 20), g.number(-20, 20)); }},
    {"subtract (fsub)", 310,
     [](OperandGenerator& g) { return binary("fsub", g.number(-20, 20), g.number(-20, 20)); }},
    {"multiply (fmul)", 700,
     [](OperandGenerator& g) { return binary("fmul", g.number(-20, 20), g.number(-20, 20)); }},
    {"divide (fdiv)", 1200, [](OperandGenerator& g) { return binary("fdiv", g.number(-20, 20), g.number(-20, 20)); }},
    {"SQR (fsqr)", 7500, [](OperandGenerator& g) { return unary("fsqr", g.number(-40, 40, false)); }},
    {"LOG (flog)", 12000, [](OperandGenerator& g) { return unary("flog", g.number(-127, 127, false)); }},
    {"EXP (fexp)", 12000, [](OperandGenerator& g) { return unary("fexp", g.uniform(-87, 88)); }},
    {"SIN (fsin)", 14000, [](OperandGenerator& g) { return unary("fsin", g.uniform(-100, 100)); }},
    {"ATN (fatn)", 13000, [](OperandGenerator& g) { return unary("fatn", g.number(-30, 30)); }},
    {"power, fraction (fpowr)", 26000,
     [](OperandGenerator& g) {
         Packed x = g.uniform(0.1L, 10), y = g.uniform(-10, 10);
         return binary("fpowr", y, x);  // x^y: FAC = y, X -> x
     }},
    {"number to text (fstr)", 5500, [](OperandGenerator& g) { return unary("fstr", g.number(-127, 127)); }},
    // Without targets, for the record.
    {"COS (fcos)", 0, [](OperandGenerator& g) { return unary("fcos", g.uniform(-100, 100)); }},
    {"TAN (ftan)", 0, [](OperandGenerator& g) { return unary("ftan", g.uniform(-10, 10)); }},
    {"power, integer (fpowr)", 0,
     [](OperandGenerator& g) {
         Packed x = g.uniform(0.1L, 10), y = pack((long double)(g.next() % 41) - 20).value;
         return binary("fpowr", y, x);
     }},
    {"RND (frnd)", 0, [](OperandGenerator& g) { return unary("frnd", pack(1).value); (void)g; }},
    {"text to number (fval)", 0, [](OperandGenerator& g) { return text(g); }},
};

}  // namespace

int main() {
    if (!loadFloatLibrary()) {
        std::fprintf(stderr, "the number library's harness image is missing: build the project first\n");
        return 1;
    }
    const int calls = 2000;
    std::printf("%-28s %8s %8s %8s %8s\n", "routine", "average", "most", "target", "");
    bool allMet = true;
    for (const Measured& m : cases) {
        OperandGenerator gen(77);
        long total = 0, most = 0;
        for (int i = 0; i < calls; ++i) {
            long c = m.call(gen);
            total += c;
            most = std::max(most, c);
        }
        double average = double(total) / calls;
        if (m.target == 0) {
            std::printf("%-28s %8.0f %8ld %8s\n", m.name, average, most, "-");
            continue;
        }
        bool met = average <= m.target;
        allMet = allMet && met;
        std::printf("%-28s %8.0f %8ld %8ld %8s\n", m.name, average, most, m.target, met ? "met" : "OVER");
    }
    std::printf("cycles per call, JSR and RTS included, %d calls each\n", calls);
    std::printf("%s\n", allMet ? "all targets met" : "some targets not met (OVER)");
    return 0;
}
