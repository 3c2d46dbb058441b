/*
 * Turns the bytes at one address into a fixed-width line of text. The opcode picks an entry of a
 * constant table, and that entry's operand kind decides the rest: operandLength gives the number
 * of bytes to fetch, and a switch in disassembleAt picks the number format. Nothing is kept
 * between calls; a caller walks through memory by passing each returned address back in, as the
 * memory panel does. The walk cannot tell data from code, so a start in the middle of an
 * instruction gives a different listing.
 */
#include "debugger/disassembler.h"

#include <cstdint>
#include <cstdio>

#include "core/bus.h"

namespace {

// How an opcode's operand bytes are read and shown.
enum class Operand : uint8_t {
    inherent,     // no operand
    immediate8,   // #$hh
    immediate16,  // #$hhhh
    direct,       // /$hh, an address in page zero
    indexed,      // $hh,X, an unsigned offset
    extended,     // $hhhh
    relative,     // $hhhh, the branch target
    invalid,      // undefined opcode, shown as "????"
};

// The operand kind fixes both the length and the format of an instruction, so a wrong kind in one
// entry also shifts the start of the lines listed after it.
struct OpcodeInfo {
    char mnemonic[5];  // four characters, three-letter names padded
    Operand operand;
};

// Short names for the table below, whose entries are found by position alone: opcode $86 is the
// seventh entry after the $80 mark, LDAA with im8.
constexpr Operand inh = Operand::inherent;
constexpr Operand im8 = Operand::immediate8;
constexpr Operand i16 = Operand::immediate16;
constexpr Operand dir = Operand::direct;
constexpr Operand idx = Operand::indexed;
constexpr Operand ext = Operand::extended;
constexpr Operand rel = Operand::relative;
constexpr Operand bad = Operand::invalid;

// The debugger's own view of the opcode map, kept apart from the
// executor's; the tests check that both agree on the defined opcodes.
// clang-format off
constexpr OpcodeInfo opcodeTable[256] = {
    // $00
    {"????", bad}, {"NOP ", inh}, {"????", bad}, {"????", bad}, {"LSRD", inh}, {"ASLD", inh}, {"TAP ", inh}, {"TPA ", inh},
    {"INX ", inh}, {"DEX ", inh}, {"CLV ", inh}, {"SEV ", inh}, {"CLC ", inh}, {"SEC ", inh}, {"CLI ", inh}, {"SEI ", inh},
    // $10
    {"SBA ", inh}, {"CBA ", inh}, {"????", bad}, {"????", bad}, {"????", bad}, {"????", bad}, {"TAB ", inh}, {"TBA ", inh},
    {"????", bad}, {"DAA ", inh}, {"????", bad}, {"ABA ", inh}, {"????", bad}, {"????", bad}, {"????", bad}, {"????", bad},
    // $20
    {"BRA ", rel}, {"BRN ", rel}, {"BHI ", rel}, {"BLS ", rel}, {"BCC ", rel}, {"BCS ", rel}, {"BNE ", rel}, {"BEQ ", rel},
    {"BVC ", rel}, {"BVS ", rel}, {"BPL ", rel}, {"BMI ", rel}, {"BGE ", rel}, {"BLT ", rel}, {"BGT ", rel}, {"BLE ", rel},
    // $30
    {"TSX ", inh}, {"INS ", inh}, {"PULA", inh}, {"PULB", inh}, {"DES ", inh}, {"TXS ", inh}, {"PSHA", inh}, {"PSHB", inh},
    {"PULX", inh}, {"RTS ", inh}, {"ABX ", inh}, {"RTI ", inh}, {"PSHX", inh}, {"MUL ", inh}, {"WAI ", inh}, {"SWI ", inh},
    // $40
    {"NEGA", inh}, {"????", bad}, {"????", bad}, {"COMA", inh}, {"LSRA", inh}, {"????", bad}, {"RORA", inh}, {"ASRA", inh},
    {"ASLA", inh}, {"ROLA", inh}, {"DECA", inh}, {"????", bad}, {"INCA", inh}, {"TSTA", inh}, {"????", bad}, {"CLRA", inh},
    // $50
    {"NEGB", inh}, {"????", bad}, {"????", bad}, {"COMB", inh}, {"LSRB", inh}, {"????", bad}, {"RORB", inh}, {"ASRB", inh},
    {"ASLB", inh}, {"ROLB", inh}, {"DECB", inh}, {"????", bad}, {"INCB", inh}, {"TSTB", inh}, {"????", bad}, {"CLRB", inh},
    // $60
    {"NEG ", idx}, {"????", bad}, {"????", bad}, {"COM ", idx}, {"LSR ", idx}, {"????", bad}, {"ROR ", idx}, {"ASR ", idx},
    {"ASL ", idx}, {"ROL ", idx}, {"DEC ", idx}, {"????", bad}, {"INC ", idx}, {"TST ", idx}, {"JMP ", idx}, {"CLR ", idx},
    // $70
    {"NEG ", ext}, {"????", bad}, {"????", bad}, {"COM ", ext}, {"LSR ", ext}, {"????", bad}, {"ROR ", ext}, {"ASR ", ext},
    {"ASL ", ext}, {"ROL ", ext}, {"DEC ", ext}, {"????", bad}, {"INC ", ext}, {"TST ", ext}, {"JMP ", ext}, {"CLR ", ext},
    // $80
    {"SUBA", im8}, {"CMPA", im8}, {"SBCA", im8}, {"SUBD", i16}, {"ANDA", im8}, {"BITA", im8}, {"LDAA", im8}, {"????", bad},
    {"EORA", im8}, {"ADCA", im8}, {"ORAA", im8}, {"ADDA", im8}, {"CPX ", i16}, {"BSR ", rel}, {"LDS ", i16}, {"????", bad},
    // $90
    {"SUBA", dir}, {"CMPA", dir}, {"SBCA", dir}, {"SUBD", dir}, {"ANDA", dir}, {"BITA", dir}, {"LDAA", dir}, {"STAA", dir},
    {"EORA", dir}, {"ADCA", dir}, {"ORAA", dir}, {"ADDA", dir}, {"CPX ", dir}, {"JSR ", dir}, {"LDS ", dir}, {"STS ", dir},
    // $A0
    {"SUBA", idx}, {"CMPA", idx}, {"SBCA", idx}, {"SUBD", idx}, {"ANDA", idx}, {"BITA", idx}, {"LDAA", idx}, {"STAA", idx},
    {"EORA", idx}, {"ADCA", idx}, {"ORAA", idx}, {"ADDA", idx}, {"CPX ", idx}, {"JSR ", idx}, {"LDS ", idx}, {"STS ", idx},
    // $B0
    {"SUBA", ext}, {"CMPA", ext}, {"SBCA", ext}, {"SUBD", ext}, {"ANDA", ext}, {"BITA", ext}, {"LDAA", ext}, {"STAA", ext},
    {"EORA", ext}, {"ADCA", ext}, {"ORAA", ext}, {"ADDA", ext}, {"CPX ", ext}, {"JSR ", ext}, {"LDS ", ext}, {"STS ", ext},
    // $C0
    {"SUBB", im8}, {"CMPB", im8}, {"SBCB", im8}, {"ADDD", i16}, {"ANDB", im8}, {"BITB", im8}, {"LDAB", im8}, {"????", bad},
    {"EORB", im8}, {"ADCB", im8}, {"ORAB", im8}, {"ADDB", im8}, {"LDD ", i16}, {"????", bad}, {"LDX ", i16}, {"????", bad},
    // $D0
    {"SUBB", dir}, {"CMPB", dir}, {"SBCB", dir}, {"ADDD", dir}, {"ANDB", dir}, {"BITB", dir}, {"LDAB", dir}, {"STAB", dir},
    {"EORB", dir}, {"ADCB", dir}, {"ORAB", dir}, {"ADDB", dir}, {"LDD ", dir}, {"STD ", dir}, {"LDX ", dir}, {"STX ", dir},
    // $E0
    {"SUBB", idx}, {"CMPB", idx}, {"SBCB", idx}, {"ADDD", idx}, {"ANDB", idx}, {"BITB", idx}, {"LDAB", idx}, {"STAB", idx},
    {"EORB", idx}, {"ADCB", idx}, {"ORAB", idx}, {"ADDB", idx}, {"LDD ", idx}, {"STD ", idx}, {"LDX ", idx}, {"STX ", idx},
    // $F0
    {"SUBB", ext}, {"CMPB", ext}, {"SBCB", ext}, {"ADDD", ext}, {"ANDB", ext}, {"BITB", ext}, {"LDAB", ext}, {"STAB", ext},
    {"EORB", ext}, {"ADCB", ext}, {"ORAB", ext}, {"ADDB", ext}, {"LDD ", ext}, {"STD ", ext}, {"LDX ", ext}, {"STX ", ext},
};
// clang-format on

// Operand bytes after the opcode.
int operandLength(Operand operand) {
    // With no default case, a compiler that warns about unhandled enumerators can point out a new
    // kind forgotten here.
    switch (operand) {
    case Operand::immediate16:
    case Operand::extended: return 2;
    case Operand::immediate8:
    case Operand::direct:
    case Operand::indexed:
    case Operand::relative: return 1;
    case Operand::inherent:
    // An undefined opcode counts as a single byte, so the listing goes on at the very next one.
    case Operand::invalid: return 0;
    }
    return 0;
}

}  // namespace

// For the bytes 86 05 at $0100 the columns hold 0100, 8605, LDAA and #$05, and the result is
// $0102.
int disassembleAt(char* line, int address) {
    // The masked copy serves for reading and for the address column; `address` itself stays whole
    // for the return value.
    const int here = address & 0xFFFF;
    const uint8_t opcode = peekByte(here);
    // An 8-bit opcode cannot index past the 256 entries, so there is no range check.
    const OpcodeInfo& info = opcodeTable[opcode];
    const int count = operandLength(info.operand);
    // The zeros keep `word` defined when fewer than two bytes are fetched.
    uint8_t bytes[2] = {0, 0};
    for (int i = 0; i < count; ++i) bytes[i] = peekByte(here + 1 + i);  // wraps $FFFF -> $0000
    // High byte first: 80 04 gives $8004. Only the two 16-bit formats use it.
    const int word = bytes[0] << 8 | bytes[1];

    // Three bytes, the longest case, take six digits and the NUL, seven of these eight chars.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02x", opcode);
    // Each pass starts on the NUL left by the one before: ce, then ce12, then ce1234.
    for (int i = 0; i < count; ++i) std::snprintf(hex + 2 + 2 * i, sizeof hex - 2 - 2 * i, "%02x", bytes[i]);

    // Stays empty for inherent and undefined opcodes, which pads the last column with blanks.
    char operand[12] = "";
    switch (info.operand) {
    case Operand::immediate8: std::snprintf(operand, sizeof operand, "#$%02x", bytes[0]); break;
    case Operand::immediate16: std::snprintf(operand, sizeof operand, "#$%04x", word); break;
    case Operand::direct: std::snprintf(operand, sizeof operand, "/$%02x", bytes[0]); break;
    case Operand::indexed: std::snprintf(operand, sizeof operand, "$%02x,X", bytes[0]); break;
    case Operand::extended: std::snprintf(operand, sizeof operand, "$%04x", word); break;
    case Operand::relative:
        // The offset is signed and counts from the end of the two-byte instruction. At $0100 the
        // bytes 20 fe give $0100 + 2 - 2, a branch to itself; at $0000 an offset byte of 80 gives
        // 2 - 128, which the mask turns into $ff82.
        std::snprintf(operand, sizeof operand, "$%04x", (here + 2 + int8_t(bytes[0])) & 0xFFFF);
        break;
    case Operand::inherent:
    case Operand::invalid: break;
    }

    // 5 + 10 + 6 + 9 = 30 characters; every field fits its column.
    std::snprintf(line, 31, "%04x %-10s%-6s%-9s", here, hex, info.mnemonic, operand);
    // Left unmasked so that a loop up to a limit ends: three bytes at $FFFE return $10001, while a
    // masked $0001 would start the listing over.
    return address + 1 + count;
}
