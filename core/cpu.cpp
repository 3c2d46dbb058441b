// The 6803 executor and its inner loop.
//
// `step` executes one instruction on a register record passed by
// reference. Its callers (the inner loop, the single instruction, the run
// to an address) pass a local copy of the registers, which keeps them in
// host registers: RAM is a byte array, and a store through a byte pointer
// would otherwise force every register to be reloaded. The copy goes back
// to the caller's record when they end, before anything outside the
// processor runs; the I/O page's port, called in between, leaves the
// registers alone.
#include "core/cpu.h"

#include "core/alu.h"
#include "core/bus.h"
#include "core/opcodes.h"

namespace {

// The registers while an instruction runs, and where its bytes are: the
// opcode's place in its page when the three bytes from the opcode on are
// all in that mapped page, else null. Operands are then read straight from
// there (the page lookup done once for the opcode), otherwise through the
// bus. An instruction fetches all its operand bytes before it writes
// anything, so nothing it does can change them first.
struct Executing : CpuRegisters {
    // Points at live memory, not at a copy, and is set again by each opcode fetch, so bytes the
    // program has rewritten are seen the next time they run.
    const uint8_t* code = nullptr;
};

// The opcode at PC; for `Executing`, also where the instruction's bytes are.
[[gnu::always_inline]] inline uint8_t fetchOpcode(CpuRegisters& r) { return busRead(r.PC++); }

// Overload resolution picks this version when step runs on an Executing. It has to settle `code`
// before any operand is read, because the immediate functions below rely on it.
[[gnu::always_inline]] inline uint8_t fetchOpcode(Executing& r) {
    unsigned pc = r.PC;
    const uint8_t* page = machine.bus.readPage[pc >> 8];
    // $FD is the last offset with room for two operand bytes: an opcode at $12FD can reach $12FF,
    // but one at $12FE might need $1300, which may be mapped elsewhere. The test ignores the
    // instruction's real length, not known yet.
    r.code = page && (pc & 0xFF) <= 0xFD ? page + (pc & 0xFF) : nullptr;
    if (!r.code) return busRead(r.PC++);
    // A direct read bypasses busRead, so the watched address has to be checked here, before PC
    // moves on.
    if (int(pc) == machine.bus.watchAddress) machine.bus.watchState = watchRead;
    r.PC++;
    return r.code[0];
}

// An instruction's operands, which follow its opcode: the byte at PC, or
// the big-endian word there. Through the bus for a plain register record,
// from the instruction's bytes when `Executing` has them.
[[gnu::always_inline]] inline uint8_t immediate8(CpuRegisters& r) { return busRead(r.PC++); }

// A word at $FFFF takes its low byte from $0000, and the cast then wraps PC to $0001.
[[gnu::always_inline]] inline uint16_t immediate16(CpuRegisters& r) {
    uint16_t value = readWord(r.PC);
    r.PC = uint16_t(r.PC + 2);
    return value;
}

// Always gives the byte right after the opcode, so an instruction may call it just once; a second
// call would return the same byte while still moving PC.
[[gnu::always_inline]] inline uint8_t immediate8(Executing& r) {
    if (!r.code) return busRead(r.PC++);
    // The opcode fetch has already advanced PC, so here it is the address of code[1].
    if (r.PC == machine.bus.watchAddress) machine.bus.watchState = watchRead;
    r.PC++;
    return r.code[1];
}

// The two operand bytes are at fixed places in `code`; PC is kept in step with them for the watch
// and for return addresses.
[[gnu::always_inline]] inline uint16_t immediate16(Executing& r) {
    // The cast selects the plain overload. Without it this would call itself without end, as
    // `code` stays null.
    if (!r.code) return immediate16(static_cast<CpuRegisters&>(r));
    // One unsigned comparison covers both bytes. With PC at $1001, a watch on $1002 gives 1 and
    // matches, while one on $1000 wraps to a huge value and does not.
    if (unsigned(machine.bus.watchAddress) - r.PC <= 1) machine.bus.watchState = watchRead;
    r.PC = uint16_t(r.PC + 2);
    return uint16_t(r.code[1] << 8 | r.code[2]);
}

// The addressing modes consume the operand, leave the address in EA and return it. They are
// templates so that the immediate call keeps the record's real type; a CpuRegisters parameter
// would lose the direct operand reads. Direct addresses come from one byte and so lie in
// $0000-$00FF.
template <typename Registers>
[[gnu::always_inline]] inline uint16_t addressDirect(Registers& r) { return r.EA = immediate8(r); }
// The offset is unsigned and the sum wraps at 16 bits: X = $FFF0 with offset $20 gives $0010.
template <typename Registers>
[[gnu::always_inline]] inline uint16_t addressIndexed(Registers& r) { return r.EA = uint16_t(immediate8(r) + r.X); }
template <typename Registers>
[[gnu::always_inline]] inline uint16_t addressExtended(Registers& r) { return r.EA = immediate16(r); }

// D has no storage of its own: A is its high byte and B its low byte, so A = $12 and B = $34 read
// as $1234.
[[gnu::always_inline]] inline uint16_t regD(const CpuRegisters& r) { return uint16_t(r.A << 8 | r.B); }

[[gnu::always_inline]] inline void setD(CpuRegisters& r, uint16_t d) {
    r.A = uint8_t(d >> 8);
    r.B = uint8_t(d);
}

// Callers pass an address and a value that both have side effects, in an order C++ leaves open.
// Either order works: the address part changes PC and EA, the value part only CC.
[[gnu::always_inline]] inline void store16(uint16_t address, uint16_t value) { writeWord(address, value); }

// Read-modify-write on memory: one read, then one write of the result.
template <typename Operation>
[[gnu::always_inline]] inline void modify(CpuRegisters& r, uint16_t address, Operation operation) {
    // The address was worked out before this call, so PC is already past the operand. The
    // operation gets CC by reference, as rotates need the old carry and all of them write new
    // flags.
    uint8_t value = busRead(address);
    busWrite(address, operation(r.CC, value));
}

// SP is the address of the next free byte: a push stores and then decrements, a pull increments
// and then reads.
[[gnu::always_inline]] inline void push(CpuRegisters& r, uint8_t value) { busWrite(r.SP--, value); }
[[gnu::always_inline]] inline uint8_t pull(CpuRegisters& r) { return busRead(++r.SP); }

// The low byte goes first because the stack grows downward, which leaves the word big-endian in
// memory. With SP = $01FF, pushing $1234 puts $34 at $01FF and $12 at $01FE, and SP ends at $01FD.
[[gnu::always_inline]] inline void push16(CpuRegisters& r, uint16_t value) {
    push(r, uint8_t(value));
    push(r, uint8_t(value >> 8));
}

// The high byte needs a statement of its own: both pulls move SP, and C++ does not fix the order
// in which the operands of | are evaluated.
[[gnu::always_inline]] inline uint16_t pull16(CpuRegisters& r) {
    uint16_t high = pull(r);
    return uint16_t(high << 8 | pull(r));
}

[[gnu::always_inline]] inline void pushFrame(CpuRegisters& r) {
    push16(r, r.PC);
    push16(r, r.X);
    push(r, r.A);
    push(r, r.B);
    push(r, r.CC);
}

// Pulls in the exact reverse of pushFrame; a change to one needs the same change in the other. The
// restored CC brings back the old I, which is what lets interrupts in again.
[[gnu::always_inline]] inline void returnFromInterrupt(CpuRegisters& r) {
    r.CC = pull(r) | ccFixedBits;
    r.B = pull(r);
    r.A = pull(r);
    r.X = pull16(r);
    r.PC = pull16(r);
}

// The offset is read even when the branch is not taken, since that read is what moves PC past it.
// The offset counts from the next instruction: $20 $FE at $1000 gives $1002 - 2 = $1000, a loop on
// itself.
template <typename Registers>
[[gnu::always_inline]] inline void branch(Registers& r, bool taken) {
    int8_t offset = int8_t(immediate8(r));
    if (taken) r.PC = uint16_t(r.PC + offset);
}

template <typename Registers>
[[gnu::always_inline]] inline void branchToSubroutine(Registers& r) {
    // Read before the push, so that the return address is the instruction after the BSR: one at
    // $1000 pushes $1002.
    int8_t offset = int8_t(immediate8(r));
    push16(r, r.PC);
    r.PC = uint16_t(r.PC + offset);
}

// The caller has already decoded the address, so PC is past the operand and is the right return
// address.
[[gnu::always_inline]] inline void jumpToSubroutine(CpuRegisters& r, uint16_t address) {
    push16(r, r.PC);
    r.PC = address;
}

// With several bits in the mask, one set bit is enough; the unsigned branches test C and Z
// together this way.
[[gnu::always_inline]] inline bool flag(const CpuRegisters& r, uint8_t mask) { return r.CC & mask; }
// Signed order after a compare. For $80 (-128) against $01 the result is $7F, so N is clear, but V
// is set, and the two differ: less.
[[gnu::always_inline]] inline bool lessThan(const CpuRegisters& r) { return flag(r, flagN) != flag(r, flagV); }

// Inlined into its callers: the loops keep the registers in locals.
template <typename Registers>
[[gnu::always_inline]] inline int step(Registers& r) {
    uint8_t opcode = fetchOpcode(r);
    switch (opcode) {
    case 0x01: break;  // NOP
    case 0x04: setD(r, alu::lsr16(r.CC, regD(r))); break;
    case 0x05: setD(r, alu::asl16(r.CC, regD(r))); break;
    case 0x06: r.CC = r.A | ccFixedBits; break;  // TAP
    case 0x07: r.A = r.CC; break;                // TPA
    // INX and DEX change only Z, so a carry survives the pointer steps of a multi-byte loop.
    case 0x08: r.X++; r.CC = uint8_t((r.CC & ~flagZ) | (r.X == 0) << 2); break;
    case 0x09: r.X--; r.CC = uint8_t((r.CC & ~flagZ) | (r.X == 0) << 2); break;
    case 0x0A: r.CC &= uint8_t(~flagV); break;
    case 0x0B: r.CC |= flagV; break;
    case 0x0C: r.CC &= uint8_t(~flagC); break;
    case 0x0D: r.CC |= flagC; break;
    case 0x0E: r.CC &= uint8_t(~flagI); break;
    case 0x0F: r.CC |= flagI; break;
    case 0x10: r.A = alu::sub8(r.CC, r.A, r.B, 0); break;  // SBA
    case 0x11: alu::sub8(r.CC, r.A, r.B, 0); break;        // CBA
    case 0x16: r.B = alu::logic8(r.CC, r.A); break;        // TAB
    case 0x17: r.A = alu::logic8(r.CC, r.B); break;        // TBA
    // Uses the H and C that an addition left: $19 + $28 gives $41 with H set, and the correction
    // makes it $47. Subtractions leave H alone, so they do not prepare for this.
    case 0x19: r.A = alu::daa(r.CC, r.A); break;
    case 0x1B: r.A = alu::add8(r.CC, r.A, r.B, 0); break;  // ABA

    case 0x20: branch(r, true); break;
    // BRN never branches but still has to consume its offset byte.
    case 0x21: branch(r, false); break;
    // The branches on C and Z compare unsigned values; the four from $2C to $2F compare signed
    // ones through N and V.
    case 0x22: branch(r, !flag(r, flagC | flagZ)); break;
    case 0x23: branch(r, flag(r, flagC | flagZ)); break;
    case 0x24: branch(r, !flag(r, flagC)); break;
    case 0x25: branch(r, flag(r, flagC)); break;
    case 0x26: branch(r, !flag(r, flagZ)); break;
    case 0x27: branch(r, flag(r, flagZ)); break;
    case 0x28: branch(r, !flag(r, flagV)); break;
    case 0x29: branch(r, flag(r, flagV)); break;
    case 0x2A: branch(r, !flag(r, flagN)); break;
    case 0x2B: branch(r, flag(r, flagN)); break;
    case 0x2C: branch(r, !lessThan(r)); break;
    case 0x2D: branch(r, lessThan(r)); break;
    case 0x2E: branch(r, !flag(r, flagZ) && !lessThan(r)); break;
    case 0x2F: branch(r, flag(r, flagZ) || lessThan(r)); break;

    // The 1 makes up for SP pointing at a free byte: X becomes the address of the last byte
    // pushed. TXS takes it off again.
    case 0x30: r.X = uint16_t(r.SP + 1); break;  // TSX
    case 0x31: r.SP++; break;                    // INS
    case 0x32: r.A = pull(r); break;
    case 0x33: r.B = pull(r); break;
    case 0x34: r.SP--; break;                    // DES
    case 0x35: r.SP = uint16_t(r.X - 1); break;  // TXS
    case 0x36: push(r, r.A); break;
    case 0x37: push(r, r.B); break;
    case 0x38: r.X = pull16(r); break;
    case 0x39: r.PC = pull16(r); break;          // RTS
    // B is added as an unsigned value and no flag changes.
    case 0x3A: r.X = uint16_t(r.X + r.B); break; // ABX
    case 0x3B: returnFromInterrupt(r); break;
    case 0x3C: push16(r, r.X); break;
    case 0x3D:  // MUL: only C changes, to bit 7 of the new B
        // The largest product, 255 * 255 = 65025, fits in D. It is stored before the flag is set,
        // because C comes from the new B and lets a following ADCA #0 round the high byte.
        setD(r, uint16_t(r.A * r.B));
        r.CC = uint8_t((r.CC & ~flagC) | r.B >> 7);
        break;
    case 0x3E: break;  // WAI: no wait here, interrupts come from the run loop
    case 0x3F:         // SWI
        pushFrame(r);
        r.CC |= flagI;
        r.PC = readWord(0xFFFA);
        break;

    // NEG
    case 0x40: r.A = alu::neg8(r.CC, r.A); break;
    // In the rows $40 to $7F the high digit selects the operand: 4 is A, 5 is B, 6 indexed memory
    // and 7 extended memory. The low digit selects the operation.
    case 0x50: r.B = alu::neg8(r.CC, r.B); break;
    case 0x60: modify(r, addressIndexed(r), alu::neg8); break;
    case 0x70: modify(r, addressExtended(r), alu::neg8); break;
    // COM
    case 0x43: r.A = alu::com8(r.CC, r.A); break;
    case 0x53: r.B = alu::com8(r.CC, r.B); break;
    case 0x63: modify(r, addressIndexed(r), alu::com8); break;
    case 0x73: modify(r, addressExtended(r), alu::com8); break;
    // LSR
    case 0x44: r.A = alu::lsr8(r.CC, r.A); break;
    case 0x54: r.B = alu::lsr8(r.CC, r.B); break;
    case 0x64: modify(r, addressIndexed(r), alu::lsr8); break;
    case 0x74: modify(r, addressExtended(r), alu::lsr8); break;
    // ROR
    case 0x46: r.A = alu::ror8(r.CC, r.A); break;
    // The old carry enters at bit 7, which continues a shift from a higher byte: for $0301, LSR
    // turns $03 into $01 with C set, then ROR turns $01 into $80, giving $0180.
    case 0x56: r.B = alu::ror8(r.CC, r.B); break;
    case 0x66: modify(r, addressIndexed(r), alu::ror8); break;
    case 0x76: modify(r, addressExtended(r), alu::ror8); break;
    // ASR
    case 0x47: r.A = alu::asr8(r.CC, r.A); break;
    // Bit 7 is kept, so the value halves as a signed number: $FE (-2) becomes $FF (-1).
    case 0x57: r.B = alu::asr8(r.CC, r.B); break;
    case 0x67: modify(r, addressIndexed(r), alu::asr8); break;
    case 0x77: modify(r, addressExtended(r), alu::asr8); break;
    // ASL
    case 0x48: r.A = alu::asl8(r.CC, r.A); break;
    case 0x58: r.B = alu::asl8(r.CC, r.B); break;
    case 0x68: modify(r, addressIndexed(r), alu::asl8); break;
    case 0x78: modify(r, addressExtended(r), alu::asl8); break;
    // ROL
    case 0x49: r.A = alu::rol8(r.CC, r.A); break;
    case 0x59: r.B = alu::rol8(r.CC, r.B); break;
    case 0x69: modify(r, addressIndexed(r), alu::rol8); break;
    case 0x79: modify(r, addressExtended(r), alu::rol8); break;
    // DEC
    case 0x4A: r.A = alu::dec8(r.CC, r.A); break;
    // DEC and INC leave C alone, so a loop counter can sit between the steps of a multi-byte sum.
    case 0x5A: r.B = alu::dec8(r.CC, r.B); break;
    case 0x6A: modify(r, addressIndexed(r), alu::dec8); break;
    case 0x7A: modify(r, addressExtended(r), alu::dec8); break;
    // INC
    case 0x4C: r.A = alu::inc8(r.CC, r.A); break;
    case 0x5C: r.B = alu::inc8(r.CC, r.B); break;
    case 0x6C: modify(r, addressIndexed(r), alu::inc8); break;
    case 0x7C: modify(r, addressExtended(r), alu::inc8); break;
    // TST
    case 0x4D: alu::tst8(r.CC, r.A); break;
    case 0x5D: alu::tst8(r.CC, r.B); break;
    // Reads without writing back, so it does not go through modify. C is cleared too, unlike after
    // a load.
    case 0x6D: alu::tst8(r.CC, busRead(addressIndexed(r))); break;
    case 0x7D: alu::tst8(r.CC, busRead(addressExtended(r))); break;
    // JMP
    case 0x6E: r.PC = addressIndexed(r); break;
    // The decoded address is itself the target; nothing is read from it.
    case 0x7E: r.PC = addressExtended(r); break;
    // CLR
    case 0x4F: r.A = alu::clr8(r.CC); break;
    case 0x5F: r.B = alu::clr8(r.CC); break;
    // Writes zero without reading first, so on the I/O page only the port's write is called.
    case 0x6F: busWrite(addressIndexed(r), alu::clr8(r.CC)); break;
    case 0x7F: busWrite(addressExtended(r), alu::clr8(r.CC)); break;
    // SUBA
    case 0x80: r.A = alu::sub8(r.CC, r.A, immediate8(r), 0); break;
    // For operations with both an A and a B form, rows $80 to $B0 work on A and $C0 to $F0 on B,
    // each in the order immediate, direct, indexed, extended.
    case 0x90: r.A = alu::sub8(r.CC, r.A, busRead(addressDirect(r)), 0); break;
    case 0xA0: r.A = alu::sub8(r.CC, r.A, busRead(addressIndexed(r)), 0); break;
    case 0xB0: r.A = alu::sub8(r.CC, r.A, busRead(addressExtended(r)), 0); break;
    // CMPA
    case 0x81: alu::sub8(r.CC, r.A, immediate8(r), 0); break;
    case 0x91: alu::sub8(r.CC, r.A, busRead(addressDirect(r)), 0); break;
    case 0xA1: alu::sub8(r.CC, r.A, busRead(addressIndexed(r)), 0); break;
    case 0xB1: alu::sub8(r.CC, r.A, busRead(addressExtended(r)), 0); break;
    // SBCA
    case 0x82: r.A = alu::sub8(r.CC, r.A, immediate8(r), r.CC & flagC); break;
    // C is bit 0, so the mask gives a borrow of 0 or 1, passed by value before sub8 rewrites CC.
    // For $0200 - $0001, SUBB leaves $FF with C set and SBCA #0 makes $02 into $01: $01FF.
    case 0x92: r.A = alu::sub8(r.CC, r.A, busRead(addressDirect(r)), r.CC & flagC); break;
    case 0xA2: r.A = alu::sub8(r.CC, r.A, busRead(addressIndexed(r)), r.CC & flagC); break;
    case 0xB2: r.A = alu::sub8(r.CC, r.A, busRead(addressExtended(r)), r.CC & flagC); break;
    // SUBD
    case 0x83: setD(r, alu::sub16(r.CC, regD(r), immediate16(r))); break;
    case 0x93: setD(r, alu::sub16(r.CC, regD(r), readWord(addressDirect(r)))); break;
    case 0xA3: setD(r, alu::sub16(r.CC, regD(r), readWord(addressIndexed(r)))); break;
    case 0xB3: setD(r, alu::sub16(r.CC, regD(r), readWord(addressExtended(r)))); break;
    // ANDA
    case 0x84: r.A = alu::logic8(r.CC, r.A & immediate8(r)); break;
    case 0x94: r.A = alu::logic8(r.CC, r.A & busRead(addressDirect(r))); break;
    case 0xA4: r.A = alu::logic8(r.CC, r.A & busRead(addressIndexed(r))); break;
    case 0xB4: r.A = alu::logic8(r.CC, r.A & busRead(addressExtended(r))); break;
    // BITA
    case 0x85: alu::logic8(r.CC, r.A & immediate8(r)); break;
    case 0x95: alu::logic8(r.CC, r.A & busRead(addressDirect(r))); break;
    case 0xA5: alu::logic8(r.CC, r.A & busRead(addressIndexed(r))); break;
    case 0xB5: alu::logic8(r.CC, r.A & busRead(addressExtended(r))); break;
    // LDAA
    case 0x86: r.A = alu::logic8(r.CC, immediate8(r)); break;
    // Loads and stores keep C, so they can stand between the ADC or SBC steps of a longer number.
    case 0x96: r.A = alu::logic8(r.CC, busRead(addressDirect(r))); break;
    case 0xA6: r.A = alu::logic8(r.CC, busRead(addressIndexed(r))); break;
    case 0xB6: r.A = alu::logic8(r.CC, busRead(addressExtended(r))); break;
    // STAA
    case 0x97: busWrite(addressDirect(r), alu::logic8(r.CC, r.A)); break;
    // Stores have no immediate form; $87 falls to the default case.
    case 0xA7: busWrite(addressIndexed(r), alu::logic8(r.CC, r.A)); break;
    case 0xB7: busWrite(addressExtended(r), alu::logic8(r.CC, r.A)); break;
    // EORA
    case 0x88: r.A = alu::logic8(r.CC, r.A ^ immediate8(r)); break;
    case 0x98: r.A = alu::logic8(r.CC, r.A ^ busRead(addressDirect(r))); break;
    case 0xA8: r.A = alu::logic8(r.CC, r.A ^ busRead(addressIndexed(r))); break;
    case 0xB8: r.A = alu::logic8(r.CC, r.A ^ busRead(addressExtended(r))); break;
    // ADCA
    case 0x89: r.A = alu::add8(r.CC, r.A, immediate8(r), r.CC & flagC); break;
    case 0x99: r.A = alu::add8(r.CC, r.A, busRead(addressDirect(r)), r.CC & flagC); break;
    case 0xA9: r.A = alu::add8(r.CC, r.A, busRead(addressIndexed(r)), r.CC & flagC); break;
    case 0xB9: r.A = alu::add8(r.CC, r.A, busRead(addressExtended(r)), r.CC & flagC); break;
    // ORAA
    case 0x8A: r.A = alu::logic8(r.CC, r.A | immediate8(r)); break;
    case 0x9A: r.A = alu::logic8(r.CC, r.A | busRead(addressDirect(r))); break;
    case 0xAA: r.A = alu::logic8(r.CC, r.A | busRead(addressIndexed(r))); break;
    case 0xBA: r.A = alu::logic8(r.CC, r.A | busRead(addressExtended(r))); break;
    // ADDA
    case 0x8B: r.A = alu::add8(r.CC, r.A, immediate8(r), 0); break;
    case 0x9B: r.A = alu::add8(r.CC, r.A, busRead(addressDirect(r)), 0); break;
    case 0xAB: r.A = alu::add8(r.CC, r.A, busRead(addressIndexed(r)), 0); break;
    case 0xBB: r.A = alu::add8(r.CC, r.A, busRead(addressExtended(r)), 0); break;
    // CPX
    case 0x8C: alu::sub16(r.CC, r.X, immediate16(r)); break;
    // CPX sets all of N, Z, V and C from the full 16-bit difference, so both signed and unsigned
    // branches work after it.
    case 0x9C: alu::sub16(r.CC, r.X, readWord(addressDirect(r))); break;
    case 0xAC: alu::sub16(r.CC, r.X, readWord(addressIndexed(r))); break;
    case 0xBC: alu::sub16(r.CC, r.X, readWord(addressExtended(r))); break;
    // BSR, JSR
    case 0x8D: branchToSubroutine(r); break;
    case 0x9D: jumpToSubroutine(r, addressDirect(r)); break;
    case 0xAD: jumpToSubroutine(r, addressIndexed(r)); break;
    // The return address depends on the operand's length: at $1000 this form pushes $1003, the
    // direct and indexed ones $1002.
    case 0xBD: jumpToSubroutine(r, addressExtended(r)); break;
    // LDS
    case 0x8E: r.SP = alu::logic16(r.CC, immediate16(r)); break;
    case 0x9E: r.SP = alu::logic16(r.CC, readWord(addressDirect(r))); break;
    case 0xAE: r.SP = alu::logic16(r.CC, readWord(addressIndexed(r))); break;
    case 0xBE: r.SP = alu::logic16(r.CC, readWord(addressExtended(r))); break;
    // STS
    case 0x9F: store16(addressDirect(r), alu::logic16(r.CC, r.SP)); break;
    case 0xAF: store16(addressIndexed(r), alu::logic16(r.CC, r.SP)); break;
    case 0xBF: store16(addressExtended(r), alu::logic16(r.CC, r.SP)); break;
    // SUBB
    case 0xC0: r.B = alu::sub8(r.CC, r.B, immediate8(r), 0); break;
    case 0xD0: r.B = alu::sub8(r.CC, r.B, busRead(addressDirect(r)), 0); break;
    case 0xE0: r.B = alu::sub8(r.CC, r.B, busRead(addressIndexed(r)), 0); break;
    case 0xF0: r.B = alu::sub8(r.CC, r.B, busRead(addressExtended(r)), 0); break;
    // CMPB
    case 0xC1: alu::sub8(r.CC, r.B, immediate8(r), 0); break;
    case 0xD1: alu::sub8(r.CC, r.B, busRead(addressDirect(r)), 0); break;
    case 0xE1: alu::sub8(r.CC, r.B, busRead(addressIndexed(r)), 0); break;
    case 0xF1: alu::sub8(r.CC, r.B, busRead(addressExtended(r)), 0); break;
    // SBCB
    case 0xC2: r.B = alu::sub8(r.CC, r.B, immediate8(r), r.CC & flagC); break;
    case 0xD2: r.B = alu::sub8(r.CC, r.B, busRead(addressDirect(r)), r.CC & flagC); break;
    case 0xE2: r.B = alu::sub8(r.CC, r.B, busRead(addressIndexed(r)), r.CC & flagC); break;
    case 0xF2: r.B = alu::sub8(r.CC, r.B, busRead(addressExtended(r)), r.CC & flagC); break;
    // ADDD
    case 0xC3: setD(r, alu::add16(r.CC, regD(r), immediate16(r))); break;
    // No 16-bit form takes a carry in, so wider sums continue with ADCB and ADCA from the C left
    // here.
    case 0xD3: setD(r, alu::add16(r.CC, regD(r), readWord(addressDirect(r)))); break;
    case 0xE3: setD(r, alu::add16(r.CC, regD(r), readWord(addressIndexed(r)))); break;
    case 0xF3: setD(r, alu::add16(r.CC, regD(r), readWord(addressExtended(r)))); break;
    // ANDB
    case 0xC4: r.B = alu::logic8(r.CC, r.B & immediate8(r)); break;
    case 0xD4: r.B = alu::logic8(r.CC, r.B & busRead(addressDirect(r))); break;
    case 0xE4: r.B = alu::logic8(r.CC, r.B & busRead(addressIndexed(r))); break;
    case 0xF4: r.B = alu::logic8(r.CC, r.B & busRead(addressExtended(r))); break;
    // BITB
    case 0xC5: alu::logic8(r.CC, r.B & immediate8(r)); break;
    case 0xD5: alu::logic8(r.CC, r.B & busRead(addressDirect(r))); break;
    case 0xE5: alu::logic8(r.CC, r.B & busRead(addressIndexed(r))); break;
    case 0xF5: alu::logic8(r.CC, r.B & busRead(addressExtended(r))); break;
    // LDAB
    case 0xC6: r.B = alu::logic8(r.CC, immediate8(r)); break;
    case 0xD6: r.B = alu::logic8(r.CC, busRead(addressDirect(r))); break;
    case 0xE6: r.B = alu::logic8(r.CC, busRead(addressIndexed(r))); break;
    case 0xF6: r.B = alu::logic8(r.CC, busRead(addressExtended(r))); break;
    // STAB
    case 0xD7: busWrite(addressDirect(r), alu::logic8(r.CC, r.B)); break;
    case 0xE7: busWrite(addressIndexed(r), alu::logic8(r.CC, r.B)); break;
    case 0xF7: busWrite(addressExtended(r), alu::logic8(r.CC, r.B)); break;
    // EORB
    case 0xC8: r.B = alu::logic8(r.CC, r.B ^ immediate8(r)); break;
    case 0xD8: r.B = alu::logic8(r.CC, r.B ^ busRead(addressDirect(r))); break;
    case 0xE8: r.B = alu::logic8(r.CC, r.B ^ busRead(addressIndexed(r))); break;
    case 0xF8: r.B = alu::logic8(r.CC, r.B ^ busRead(addressExtended(r))); break;
    // ADCB
    case 0xC9: r.B = alu::add8(r.CC, r.B, immediate8(r), r.CC & flagC); break;
    case 0xD9: r.B = alu::add8(r.CC, r.B, busRead(addressDirect(r)), r.CC & flagC); break;
    case 0xE9: r.B = alu::add8(r.CC, r.B, busRead(addressIndexed(r)), r.CC & flagC); break;
    case 0xF9: r.B = alu::add8(r.CC, r.B, busRead(addressExtended(r)), r.CC & flagC); break;
    // ORAB
    case 0xCA: r.B = alu::logic8(r.CC, r.B | immediate8(r)); break;
    case 0xDA: r.B = alu::logic8(r.CC, r.B | busRead(addressDirect(r))); break;
    case 0xEA: r.B = alu::logic8(r.CC, r.B | busRead(addressIndexed(r))); break;
    case 0xFA: r.B = alu::logic8(r.CC, r.B | busRead(addressExtended(r))); break;
    // ADDB
    case 0xCB: r.B = alu::add8(r.CC, r.B, immediate8(r), 0); break;
    case 0xDB: r.B = alu::add8(r.CC, r.B, busRead(addressDirect(r)), 0); break;
    case 0xEB: r.B = alu::add8(r.CC, r.B, busRead(addressIndexed(r)), 0); break;
    case 0xFB: r.B = alu::add8(r.CC, r.B, busRead(addressExtended(r)), 0); break;
    // LDD
    case 0xCC: setD(r, alu::logic16(r.CC, immediate16(r))); break;
    // N and Z describe the whole word: loading $0100 leaves Z clear although B is 0.
    case 0xDC: setD(r, alu::logic16(r.CC, readWord(addressDirect(r)))); break;
    case 0xEC: setD(r, alu::logic16(r.CC, readWord(addressIndexed(r)))); break;
    case 0xFC: setD(r, alu::logic16(r.CC, readWord(addressExtended(r)))); break;
    // STD
    case 0xDD: store16(addressDirect(r), alu::logic16(r.CC, regD(r))); break;
    case 0xED: store16(addressIndexed(r), alu::logic16(r.CC, regD(r))); break;
    case 0xFD: store16(addressExtended(r), alu::logic16(r.CC, regD(r))); break;
    // LDX
    case 0xCE: r.X = alu::logic16(r.CC, immediate16(r)); break;
    case 0xDE: r.X = alu::logic16(r.CC, readWord(addressDirect(r))); break;
    // The address uses the old X before the load replaces it, so one instruction can follow a link
    // in a list.
    case 0xEE: r.X = alu::logic16(r.CC, readWord(addressIndexed(r))); break;
    case 0xFE: r.X = alu::logic16(r.CC, readWord(addressExtended(r))); break;
    // STX
    case 0xDF: store16(addressDirect(r), alu::logic16(r.CC, r.X)); break;
    case 0xEF: store16(addressIndexed(r), alu::logic16(r.CC, r.X)); break;
    case 0xFF: store16(addressExtended(r), alu::logic16(r.CC, r.X)); break;

    default: return -1;  // undefined: PC stays one past the opcode
    }
    // A conditional branch costs the same whether taken or not.
    return opcodeCycles[opcode];
}

}  // namespace

// Runs on machine.cpu in place, so the plain overloads fetch each byte through the bus. Returns
// the cycles, or -1 for an undefined opcode.
int executeInstruction() { return step(machine.cpu); }

// The limit counts instructions, not cycles. PC is tested before each one, so the result is 0 if
// it is already at the address. An undefined opcode counts as one and execution goes on at the
// next byte. A result equal to the limit does not tell whether the address was reached; PC does.
int executeUntil(uint16_t address, int limit) {
    Executing r{machine.cpu};  // in locals, as in the run loop
    int count = 0;
    for (; count < limit && r.PC != address; ++count) step(r);
    // Copies back only the CpuRegisters part; `code` is dropped.
    machine.cpu = r;
    return count;
}

void pushRegisterFrame() { pushFrame(machine.cpu); }

// Works on machine.cpu, so it belongs between runs: while executeFor runs on that record, the live
// registers are in its local copy, which would overwrite these changes at the end.
void raiseIrq() {
    CpuRegisters& r = machine.cpu;
    if (r.CC & flagI) return;  // lost, not held for later
    pushFrame(r);
    r.CC |= flagI;
    r.PC = readWord(0xFFF8);
}

// Runs whole instructions until the limit is reached, so it can overshoot: with a limit of 10 and
// instructions of 4 cycles it stops at 12 and reports 12. At least one instruction runs, even for
// a limit of 0.
ExecutedRun executeFor(CpuRegisters& registers, int32_t cycleLimit) {
    Executing r{registers};  // in locals for the loop (see the top of the file)
    ExecutedRun run;
    int32_t counted = 0;
    do {
        int cycles = step(r);
        // The undefined opcode adds no cycles, and the break still passes through the copy back
        // below, so the caller sees PC one past it.
        if (cycles < 0) [[unlikely]] {
            run.undefinedOpcode = true;
            break;
        }
        counted += cycles;
    } while (counted < cycleLimit);
    registers = r;
    run.cycles = counted;
    return run;
}
