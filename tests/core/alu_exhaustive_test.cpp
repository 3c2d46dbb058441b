// Every 8-bit data instruction over every operand (and carry-in, and the
// flags that feed it) against a plain reference written here from the
// flag definitions: sums and differences in ordinary integers, half carry
// from the low digits, overflow from the operands' and result's signs.
#include <functional>
#include <string>

#include "machine_fixture.h"

namespace {

// What an instruction should leave behind: the 8-bit result and the whole condition code register,
// including the flags it must not touch.
struct Outcome {
    int result;
    int cc;
};

bool bit(int value, int n) { return (value >> n) & 1; }

// CC with N and Z taken from an 8-bit result and the other given flags.
int withNZ(int cc, int r) {
    // Both flags are cleared first, so values left over from the incoming CC can't survive. Z
    // looks at the low eight bits only, which lets callers pass a wider value such as 0x100 and
    // still get Z set.
    cc &= ~(flagN | flagZ);
    if (bit(r, 7)) cc |= flagN;
    if ((r & 0xFF) == 0) cc |= flagZ;
    return cc;
}

int setFlag(int cc, int mask, bool on) { return on ? (cc | mask) : (cc & ~mask); }

// The flags come from the unmasked sum where a carry matters and from the masked result where a
// sign matters. For 0x7F + 0x01 the result is 0x80: H is set because 15 + 1 > 15, C stays clear
// because 128 fits, and V is set because two positive operands gave a negative result.
Outcome referenceAdd(int a, int m, int carryIn, int cc) {
    int sum = a + m + carryIn;
    int r = sum & 0xFF;
    cc = withNZ(cc, r);
    cc = setFlag(cc, flagH, (a & 15) + (m & 15) + carryIn > 15);
    cc = setFlag(cc, flagC, sum > 255);
    cc = setFlag(cc, flagV, bit(a, 7) == bit(m, 7) && bit(r, 7) != bit(a, 7));
    return {r, cc};
}

// H passes through unchanged, unlike in referenceAdd. For 0x80 - 0x01 the result is 0x7F, with V
// set and C clear.
Outcome referenceSub(int a, int m, int borrowIn, int cc) {
    int r = (a - m - borrowIn) & 0xFF;
    cc = withNZ(cc, r);
    // Adding the borrow to m in plain int keeps the extreme case right: 0 - 0xFF - 1 wraps to a
    // result of 0, yet 256 > 0 still reports the borrow.
    cc = setFlag(cc, flagC, m + borrowIn > a);
    cc = setFlag(cc, flagV, bit(a, 7) != bit(m, 7) && bit(r, 7) != bit(a, 7));
    return {r, cc};
}

// Clears V and leaves C and H as they came in. COM, TST and CLR start from this and then force C
// themselves.
Outcome referenceLogic(int r, int cc) { return {r, setFlag(withNZ(cc, r), flagV, false)}; }

struct BinaryCase {
    const char* name;
    int opcodeA;  // immediate form on A; +$40 is the B form
    // False for instructions that only set flags; the accumulator must then still hold its
    // starting value.
    bool storesResult;
    std::function<Outcome(int a, int m, int cc)> reference;
};

// SBC and ADC use cc & flagC directly as the number 0 or 1, which works because C is bit 0 of CC.
// LDA ignores the old accumulator, so the sweep over a shows that its previous content has no
// influence.
const BinaryCase binaryCases[] = {
    {"SUB", 0x80, true, [](int a, int m, int cc) { return referenceSub(a, m, 0, cc); }},
    {"CMP", 0x81, false, [](int a, int m, int cc) { return referenceSub(a, m, 0, cc); }},
    {"SBC", 0x82, true, [](int a, int m, int cc) { return referenceSub(a, m, cc & flagC, cc); }},
    {"AND", 0x84, true, [](int a, int m, int cc) { return referenceLogic(a & m, cc); }},
    {"BIT", 0x85, false, [](int a, int m, int cc) { return referenceLogic(a & m, cc); }},
    {"LDA", 0x86, true, [](int, int m, int cc) { return referenceLogic(m, cc); }},
    {"EOR", 0x88, true, [](int a, int m, int cc) { return referenceLogic(a ^ m, cc); }},
    {"ADC", 0x89, true, [](int a, int m, int cc) { return referenceAdd(a, m, cc & flagC, cc); }},
    {"ORA", 0x8A, true, [](int a, int m, int cc) { return referenceLogic(a | m, cc); }},
    {"ADD", 0x8B, true, [](int a, int m, int cc) { return referenceAdd(a, m, 0, cc); }},
};

class AluExhaustive : public MachineTest {};

// Each row of the table runs on both accumulators, over all 65,536 operand pairs and two starting
// CC values.
TEST_F(AluExhaustive, AccumulatorAndMemoryOperandsOverAllPairs) {
    for (const BinaryCase& c : binaryCases) {
        for (int accumulatorB = 0; accumulatorB < 2; ++accumulatorB) {
            int opcode = c.opcodeA + accumulatorB * 0x40;
            // One start has the five arithmetic flags clear and the other has them set. An
            // instruction that forgets to set, clear or preserve a flag therefore disagrees with
            // the reference in at least one of the two runs.
            for (int startCc : {0xC0, 0xC0 | flagC | flagH | flagV | flagN | flagZ}) {
                for (int a = 0; a < 256; ++a) {
                    for (int m = 0; m < 256; ++m) {
                        // The accumulator not under test holds a fixed marker, 0x5A in A or 0xA5
                        // in B, so that a write to the wrong register shows up in the last
                        // assertion.
                        machine.cpu.A = uint8_t(accumulatorB ? 0x5A : a);
                        machine.cpu.B = uint8_t(accumulatorB ? a : 0xA5);
                        machine.cpu.CC = uint8_t(startCc);
                        // Direct form for B, immediate for A: both operand paths.
                        if (accumulatorB) {
                            poke(0x0040, {m});
                            // Adding 0x10 turns the immediate opcode into the direct one, whose
                            // operand byte 0x40 is the address poked just above. SUB on B goes
                            // 0x80, 0xC0, 0xD0.
                            execute(0x1000, {opcode + 0x10, 0x40});
                        } else {
                            execute(0x1000, {opcode, m});
                        }
                        Outcome want = c.reference(a, m, startCc);
                        int got = accumulatorB ? machine.cpu.B : machine.cpu.A;
                        int other = accumulatorB ? machine.cpu.A : machine.cpu.B;
                        int wantResult = c.storesResult ? want.result : a;
                        ASSERT_EQ(got, wantResult) << c.name << (accumulatorB ? "B " : "A ") << a << "," << m;
                        ASSERT_EQ(machine.cpu.CC, want.cc) << c.name << (accumulatorB ? "B " : "A ") << a << "," << m;
                        ASSERT_EQ(other, accumulatorB ? 0x5A : 0xA5);
                    }
                }
            }
        }
    }
}

// These take both operands from the registers, so the instruction is a single byte. B is the
// second operand and must come out unchanged in all three cases.
TEST_F(AluExhaustive, AccumulatorPairInstructions) {
    struct PairCase {
        const char* name;
        int opcode;
        bool storesResult;
        std::function<Outcome(int a, int b, int cc)> reference;
    };
    const PairCase cases[] = {
        {"SBA", 0x10, true, [](int a, int b, int cc) { return referenceSub(a, b, 0, cc); }},
        {"CBA", 0x11, false, [](int a, int b, int cc) { return referenceSub(a, b, 0, cc); }},
        {"ABA", 0x1B, true, [](int a, int b, int cc) { return referenceAdd(a, b, 0, cc); }},
    };
    for (const PairCase& c : cases) {
        for (int startCc : {0xC0, 0xFF}) {
            for (int a = 0; a < 256; ++a) {
                for (int b = 0; b < 256; ++b) {
                    machine.cpu.A = uint8_t(a);
                    machine.cpu.B = uint8_t(b);
                    machine.cpu.CC = uint8_t(startCc);
                    execute(0x1000, {c.opcode});
                    Outcome want = c.reference(a, b, startCc);
                    ASSERT_EQ(machine.cpu.A, c.storesResult ? want.result : a) << c.name << a << "," << b;
                    ASSERT_EQ(machine.cpu.B, b);
                    ASSERT_EQ(machine.cpu.CC, want.cc) << c.name << a << "," << b;
                }
            }
        }
    }
}

// One-operand instructions; the reference gets the operand and the incoming CC.
struct UnaryCase {
    const char* name;
    // Low digit of the opcode. The test adds it to a row of 0x40, 0x50, 0x60 or 0x70 to pick the
    // operand form.
    int column;
    std::function<Outcome(int m, int cc)> reference;
};

// Takes the result before it is cut to eight bits, as left shifts can exceed 255. V is N
// exclusive-or C after the shift, so it must be worked out last, once both are in cc. ASL of 0x80
// passes r = 0x100: Z and C are set, N is clear, and V is therefore set.
Outcome shiftOutcome(int r, bool carryOut, int cc, bool clearN = false) {
    cc = withNZ(cc, r);
    if (clearN) cc &= ~flagN;
    cc = setFlag(cc, flagC, carryOut);
    cc = setFlag(cc, flagV, bit(cc, 3) != bit(cc, 0));
    return {r & 0xFF, cc};
}

// The references divide and multiply instead of shifting, with the incoming carry added at the end
// where it enters: times 128 for ROR, plain for ROL. ASR adds the old sign bit back, so 0x81 gives
// 0x40 + 0x80 = 0xC0 with carry out. INC and DEC leave C alone.
const UnaryCase unaryCases[] = {
    {"NEG", 0x0, [](int m, int cc) {
         // An operand of 0 gives 256, which masks to 0 and is the one case that leaves C clear.
         // 0x80 is its own negative and the only operand that sets V.
         int r = (256 - m) & 0xFF;
         cc = withNZ(cc, r);
         cc = setFlag(cc, flagV, r == 0x80);
         cc = setFlag(cc, flagC, r != 0);
         return Outcome{r, cc};
     }},
    {"COM", 0x3, [](int m, int cc) { return Outcome{255 - m, setFlag(referenceLogic(255 - m, cc).cc, flagC, true)}; }},
    {"LSR", 0x4, [](int m, int cc) { return shiftOutcome(m / 2, bit(m, 0), cc, true); }},
    {"ROR", 0x6, [](int m, int cc) { return shiftOutcome(m / 2 + (cc & flagC) * 128, bit(m, 0), cc); }},
    {"ASR", 0x7, [](int m, int cc) { return shiftOutcome(m / 2 + (m & 0x80), bit(m, 0), cc); }},
    {"ASL", 0x8, [](int m, int cc) { return shiftOutcome(m * 2, bit(m, 7), cc); }},
    {"ROL", 0x9, [](int m, int cc) { return shiftOutcome(m * 2 + (cc & flagC), bit(m, 7), cc); }},
    {"DEC", 0xA, [](int m, int cc) {
         // Adding 255 is subtracting one modulo 256 without going negative: 0 becomes 0xFF. V
         // marks the single step from 0x80 to 0x7F.
         int r = (m + 255) & 0xFF;
         return Outcome{r, setFlag(withNZ(cc, r), flagV, m == 0x80)};
     }},
    {"INC", 0xC, [](int m, int cc) {
         int r = (m + 1) & 0xFF;
         return Outcome{r, setFlag(withNZ(cc, r), flagV, m == 0x7F)};
     }},
    {"TST", 0xD, [](int m, int cc) { return Outcome{m, setFlag(referenceLogic(m, cc).cc, flagC, false)}; }},
    {"CLR", 0xF, [](int, int cc) { return Outcome{0, setFlag(referenceLogic(0, cc).cc, flagC, false)}; }},
};

// Rows 0x40 and 0x50 work on A and B, 0x60 on memory indexed by X and 0x70 on an extended address.
// One reference serves all four, since the form may not change result or flags.
TEST_F(AluExhaustive, OneOperandInstructionsInAllFourForms) {
    for (const UnaryCase& c : unaryCases) {
        for (int row : {0x40, 0x50, 0x60, 0x70}) {
            // Runs through all 64 settings of the low six CC bits, so flags that an instruction
            // should ignore are shown to have no effect and to survive.
            for (int startCc = 0xC0; startCc < 0x100; startCc += 1) {
                for (int m = 0; m < 256; ++m) {
                    machine.cpu.A = machine.cpu.B = 0x77;
                    machine.cpu.X = 0x2000;
                    machine.cpu.CC = uint8_t(startCc);
                    // Both accumulators and the memory cell start as 0x77, and then only the place
                    // selected by the row gets m. An instruction reading the wrong place would
                    // work on 0x77.
                    poke(0x2010, {0x77});
                    if (row == 0x40) machine.cpu.A = uint8_t(m);
                    if (row == 0x50) machine.cpu.B = uint8_t(m);
                    if (row >= 0x60) poke(0x2010, {m});
                    // X is 0x2000, so offset 0x10 reaches the same cell, 0x2010, that the extended
                    // form names with its two address bytes, high byte first.
                    if (row == 0x60) execute(0x1000, {row + c.column, 0x10});
                    if (row == 0x70) execute(0x1000, {row + c.column, 0x20, 0x10});
                    if (row < 0x60) execute(0x1000, {row + c.column});
                    Outcome want = c.reference(m, startCc);
                    int got = row == 0x40 ? machine.cpu.A : row == 0x50 ? machine.cpu.B : machine.bus.ram[0x2010];
                    std::string where = std::string(c.name) + " row " + std::to_string(row) + " m " + std::to_string(m);
                    ASSERT_EQ(got, want.result) << where;
                    ASSERT_EQ(machine.cpu.CC, want.cc) << where << " cc " << startCc;
                }
            }
        }
    }
}

// Each accumulator value is tried with all four settings of H and C, including pairs that no
// addition of two decimal numbers would leave.
TEST_F(AluExhaustive, DecimalAdjustOverAllAccumulatorsAndCarries) {
    for (int a = 0; a < 256; ++a) {
        for (int flags : {0, int(flagH), int(flagC), flagH | flagC}) {
            // V starts set, so the runs where it should end up clear show that it is really
            // recomputed.
            int startCc = 0xC0 | flags | flagV;
            machine.cpu.A = uint8_t(a);
            machine.cpu.CC = uint8_t(startCc);
            execute(0x1000, {0x19});
            // Decimal correction built digit by digit.
            int correction = 0;
            if ((flags & flagH) || (a & 0x0F) > 9) correction += 0x06;
            // Tested after the low digit is corrected, because that step can push the high digit
            // past 9. With 0x9A and no flags, adding 6 gives 0xA0, so 0x60 is added as well; the
            // total is 0x100, leaving 0 in A with C set.
            bool carry = (flags & flagC) || a + correction > 0x9F;
            if (carry) correction += 0x60;
            int r = (a + correction) & 0xFF;
            // An incoming carry stays set even when the corrected sum fits in eight bits, so the
            // adjustment can set C but never clear it.
            bool carryOut = (flags & flagC) || a + correction > 0xFF;
            int cc = withNZ(startCc, r);
            cc = setFlag(cc, flagC, carryOut);
            cc = setFlag(cc, flagV, bit(cc, 3) != bit(cc, 0));
            ASSERT_EQ(machine.cpu.A, r) << a << " flags " << flags;
            ASSERT_EQ(machine.cpu.CC, cc) << a << " flags " << flags;
        }
    }
}

}  // namespace
