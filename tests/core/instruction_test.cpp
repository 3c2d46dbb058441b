// Instructions one by one: the documented flag cases, control flow, the
// stack, 16-bit operations, cycle counts and the order of memory accesses.
#include <string>
#include <vector>

#include "data_sheet_cycles.h"
#include "machine_fixture.h"

namespace {

// Adds nothing to MachineTest; it only gives these tests their own suite name.
class Instructions : public MachineTest {};

// One instruction with the registers before and after it. PC is expected to move by the length of
// the code, so only instructions that run straight on fit here, not jumps or branches.
struct FlagCase {
    const char* what;
    std::vector<int> code;  // at $1000
    int a, b, cc;           // before
    int wantA, wantB;
    // The whole CC byte, not just the flags that change: the two top bits (C0) and any flag that
    // must survive have to be listed as well, such as C in "INCA 7F keeps C".
    int wantCc;
};

// The classic corner cases of the 8-bit operations, DAA, MUL and TAP.
TEST_F(Instructions, DocumentedFlagCases) {
    const int H = flagH, N = flagN, Z = flagZ, V = flagV, C = flagC;
    // The DAA cases start from the binary sum: 15+27 gives 3C, whose low digit is over 9, so 6 is
    // added to make 42. 99+99 leaves 32 with H and C set, so 66 is added to make 98. After a shift
    // V is N xor C: ASRA 81 sets N and C and clears V, ASRA 01 sets C alone and so V. MUL copies
    // bit 7 of B to C: 10x08 is 0080 and sets it, FFxFF is FE01 and clears it.
    const FlagCase cases[] = {
        {"ADDA 7F+01", {0x8B, 0x01}, 0x7F, 0, 0xC0, 0x80, 0, 0xC0 | H | N | V},
        {"ADDA FF+01", {0x8B, 0x01}, 0xFF, 0, 0xC0, 0x00, 0, 0xC0 | H | Z | C},
        {"ADCA 0F+00+C", {0x89, 0x00}, 0x0F, 0, 0xC0 | C, 0x10, 0, 0xC0 | H},
        {"SUBA 00-01 keeps H", {0x80, 0x01}, 0x00, 0, 0xC0 | H, 0xFF, 0, 0xC0 | H | N | C},
        {"SUBA 80-01", {0x80, 0x01}, 0x80, 0, 0xC0, 0x7F, 0, 0xC0 | V},
        {"SBCA 00-00-C", {0x82, 0x00}, 0x00, 0, 0xC0 | C, 0xFF, 0, 0xC0 | N | C},
        {"NEGA 80", {0x40}, 0x80, 0, 0xC0, 0x80, 0, 0xC0 | N | V | C},
        {"NEGA 00", {0x40}, 0x00, 0, 0xC0 | C, 0x00, 0, 0xC0 | Z},
        {"COMA FF", {0x43}, 0xFF, 0, 0xC0 | V, 0x00, 0, 0xC0 | Z | C},
        {"INCA 7F keeps C", {0x4C}, 0x7F, 0, 0xC0 | C, 0x80, 0, 0xC0 | N | V | C},
        {"INCA FF", {0x4C}, 0xFF, 0, 0xC0, 0x00, 0, 0xC0 | Z},
        {"DECA 80", {0x4A}, 0x80, 0, 0xC0, 0x7F, 0, 0xC0 | V},
        {"DECA 00", {0x4A}, 0x00, 0, 0xC0, 0xFF, 0, 0xC0 | N},
        {"ASLA 40", {0x48}, 0x40, 0, 0xC0, 0x80, 0, 0xC0 | N | V},
        {"ASRA 81", {0x47}, 0x81, 0, 0xC0, 0xC0, 0, 0xC0 | N | C},
        {"ASRA 01", {0x47}, 0x01, 0, 0xC0, 0x00, 0, 0xC0 | Z | V | C},
        {"LSRA 01", {0x44}, 0x01, 0, 0xC0, 0x00, 0, 0xC0 | Z | V | C},
        {"RORA 01", {0x46}, 0x01, 0, 0xC0, 0x00, 0, 0xC0 | Z | V | C},
        {"RORA 00+C", {0x46}, 0x00, 0, 0xC0 | C, 0x80, 0, 0xC0 | N | V},
        {"ROLA 80", {0x49}, 0x80, 0, 0xC0, 0x00, 0, 0xC0 | Z | V | C},
        {"DAA after 15+27", {0x19}, 0x3C, 0, 0xC0, 0x42, 0, 0xC0},
        {"DAA after 99+99", {0x19}, 0x32, 0, 0xC0 | H | C, 0x98, 0, 0xC0 | H | N | C},
        {"DAA FA", {0x19}, 0xFA, 0, 0xC0, 0x60, 0, 0xC0 | V | C},
        {"MUL FFxFF", {0x3D}, 0xFF, 0xFF, 0xC0 | C, 0xFE, 0x01, 0xC0},
        {"MUL 10x08", {0x3D}, 0x10, 0x08, 0xC0, 0x00, 0x80, 0xC0 | C},
        {"MUL 00x12 keeps N Z", {0x3D}, 0x00, 0x12, 0xC0 | N, 0x00, 0x00, 0xC0 | N},
        {"TAP 00", {0x06}, 0x00, 0, 0xFF, 0x00, 0, 0xC0},
        {"TAP FF", {0x06}, 0xFF, 0, 0xC0, 0xFF, 0, 0xFF},
        {"TPA", {0x07}, 0x00, 0, 0xC5, 0xC5, 0, 0xC5},
        {"TAB", {0x16}, 0x80, 0x11, 0xC0 | V | C, 0x80, 0x80, 0xC0 | N | C},
        {"ADDD 7FFF+0001", {0xC3, 0x00, 0x01}, 0x7F, 0xFF, 0xC0, 0x80, 0x00, 0xC0 | N | V},
        {"ADDD FFFF+0001", {0xC3, 0x00, 0x01}, 0xFF, 0xFF, 0xC0, 0x00, 0x00, 0xC0 | Z | C},
        {"SUBD 8000-0001", {0x83, 0x00, 0x01}, 0x80, 0x00, 0xC0, 0x7F, 0xFF, 0xC0 | V},
        {"SUBD 0000-0001", {0x83, 0x00, 0x01}, 0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xC0 | N | C},
        {"LDD 8000", {0xCC, 0x80, 0x00}, 0, 0, 0xC0 | V | Z, 0x80, 0x00, 0xC0 | N},
        {"ASLD 8001", {0x05}, 0x80, 0x01, 0xC0, 0x00, 0x02, 0xC0 | V | C},
        {"LSRD 0001", {0x04}, 0x00, 0x01, 0xC0 | N, 0x00, 0x00, 0xC0 | Z | V | C},
    };
    for (const FlagCase& c : cases) {
        // Each case starts from a reset machine, so one that fails can't spoil those after it.
        resetMachine();
        machine.cpu.A = uint8_t(c.a);
        machine.cpu.B = uint8_t(c.b);
        machine.cpu.CC = uint8_t(c.cc);
        for (size_t i = 0; i < c.code.size(); ++i) machine.bus.ram[0x1000 + i] = uint8_t(c.code[i]);
        machine.cpu.PC = 0x1000;
        executeInstruction();
        EXPECT_EQ(machine.cpu.A, c.wantA) << c.what;
        EXPECT_EQ(machine.cpu.B, c.wantB) << c.what;
        EXPECT_EQ(machine.cpu.CC, c.wantCc) << c.what;
        EXPECT_EQ(machine.cpu.PC, 0x1000 + c.code.size()) << c.what;
    }
}

TEST_F(Instructions, IndexAndCompareX) {
    machine.cpu.X = 0x1000;
    machine.cpu.CC = 0xC0;
    execute(0x0100, {0x8C, 0x20, 0x00});  // CPX #$2000
    // CPX only sets flags, from X minus the operand: 1000-2000 is F000 with a borrow, hence N and
    // C, and X keeps its value.
    EXPECT_EQ(machine.cpu.CC, 0xC0 | flagN | flagC);
    EXPECT_EQ(machine.cpu.X, 0x1000);

    machine.cpu.X = 0xFFFF;
    // C is set beforehand to show that INX changes Z and leaves the carry alone, even when X wraps
    // from FFFF to 0.
    machine.cpu.CC = 0xC0 | flagC;
    execute(0x0100, {0x08});  // INX
    EXPECT_EQ(machine.cpu.X, 0);
    EXPECT_EQ(machine.cpu.CC, 0xC0 | flagZ | flagC);

    machine.cpu.X = 0xFFFF;
    machine.cpu.B = 1;
    machine.cpu.CC = 0xC0;
    execute(0x0100, {0x3A});  // ABX
    EXPECT_EQ(machine.cpu.X, 0);
    // ABX touches no flag: X has become 0 and Z still stays clear.
    EXPECT_EQ(machine.cpu.CC, 0xC0);

    machine.cpu.X = 0xFFF0;
    poke(0x0005, {0x42});
    execute(0x0100, {0xA6, 0x15});  // LDAA $15,X wraps to $0005
    EXPECT_EQ(machine.cpu.A, 0x42);
}

TEST_F(Instructions, SixteenBitStoresAndLoadsAreBigEndianAndWrap) {
    // The two bytes of the word land on different sides of the RAM limit, so each needs its own
    // address lookup; one lookup for the pair would put the second byte in the wrong place.
    machine.cpu.A = 0x12;
    machine.cpu.B = 0x34;
    execute(0x0100, {0xFD, 0x7F, 0xFF});  // STD $7FFF: low byte to $8000 (I/O register 0)
    EXPECT_EQ(machine.bus.ram[0x7FFF], 0x12);
    EXPECT_EQ(machine.bus.io[0], 0x34);

    // Only the high byte is poked. The low byte at $0100 is DE, the LDX opcode that execute puts
    // there, so the result is ABDE. A direct address that wrapped inside page zero would read
    // $0000 instead.
    poke(0x00FF, {0xAB});
    execute(0x0100, {0xDE, 0xFF});  // LDX /$FF reads $00FF then $0100
    EXPECT_EQ(machine.cpu.X, 0xAB << 8 | 0xDE);

    machine.cpu.SP = 0x1234;
    execute(0x0200, {0x9F, 0x80});  // STS /$80
    EXPECT_EQ(machine.bus.ram[0x80], 0x12);
    EXPECT_EQ(machine.bus.ram[0x81], 0x34);
}

TEST_F(Instructions, ImmediateOperandAtTheTopOfMemoryWraps) {
    // The option takes effect through mapMemory, so the call must follow it. The 14K ROM then
    // covers $FFFF and can hold the opcode, while its operand comes from RAM at $0000.
    machine.bus.mappedBasicOption = 1;
    mapMemory();
    machine.roms.basic14k[0xFFFF - basic14kStart] = 0x86;  // LDAA #
    poke(0x0000, {0x5A});
    machine.cpu.PC = 0xFFFF;
    EXPECT_EQ(executeInstruction(), 2);
    EXPECT_EQ(machine.cpu.A, 0x5A);
    EXPECT_EQ(machine.cpu.PC, 0x0001);
}

TEST_F(Instructions, UndefinedOpcodesChangeNothingButPc) {
    for (int opcode = 0; opcode < 256; ++opcode) {
        // A count of 0 marks an undefined opcode, and 36 of the 256 get past this line.
        if (opcodeCyclesFromDataSheet(opcode) != 0) continue;
        resetMachine();
        // The order is A, B, X, SP, PC, CC. The values all differ, so a register overwritten with
        // another one shows up.
        machine.cpu = {0x11, 0x22, 0x3344, 0x5566, 0x1000, 0xC5, 0};
        // The watch sits on the byte after the opcode and would be marked if that byte were
        // fetched as an operand.
        machine.bus.watchAddress = 0x1001;
        // A negative result, not 0, is how an undefined opcode is reported.
        EXPECT_LT(execute(0x1000, {opcode, 0x99}), 0) << opcode;
        EXPECT_EQ(machine.cpu.PC, 0x1001) << opcode;
        EXPECT_EQ(machine.bus.watchState, watchNone) << "operand read for " << opcode;
        EXPECT_EQ(machine.cpu.A, 0x11);
        EXPECT_EQ(machine.cpu.X, 0x3344);
        EXPECT_EQ(machine.cpu.SP, 0x5566);
        EXPECT_EQ(machine.cpu.CC, 0xC5);
    }
}

TEST_F(Instructions, BranchesTakenOrNot) {
    struct BranchCase {
        int opcode;
        int takenWhen;      // a CC value that takes the branch
        int notTakenWhen;   // a CC value that does not
    };
    const int N = flagN, Z = flagZ, V = flagV, C = flagC;
    // A -1 means that no such CC value exists: BRA ($20) is always taken and BRN ($21) never. The
    // signed branches compare N with V, so BGE ($2C) is taken with both set and not with N alone.
    const BranchCase cases[] = {
        {0x20, 0, -1},     {0x21, -1, 0},    {0x22, 0, C},      {0x23, Z, 0},
        {0x24, 0, C},      {0x25, C, 0},     {0x26, 0, Z},      {0x27, Z, 0},
        {0x28, 0, V},      {0x29, V, 0},     {0x2A, 0, N},      {0x2B, N, 0},
        {0x2C, N | V, N},  {0x2D, V, N | V}, {0x2E, N | V, Z}, {0x2F, N, N | V},
    };
    for (const BranchCase& c : cases) {
        for (int cc : {c.takenWhen, c.notTakenWhen}) {
            if (cc < 0) continue;
            machine.cpu.CC = uint8_t(0xC0 | cc);
            EXPECT_EQ(execute(0x2000, {c.opcode, 0x10}), 3);
            // The offset counts from the byte after the branch: $2002 + $10 is $2012. The branch
            // costs 3 cycles whether taken or not.
            int want = cc == c.takenWhen ? 0x2012 : 0x2002;
            EXPECT_EQ(machine.cpu.PC, want) << "opcode " << c.opcode << " cc " << cc;
        }
    }
    // The offset is signed: FE is -2 and leads back to the branch itself, and 80 below is the
    // furthest backward reach.
    execute(0x2000, {0x20, 0xFE});
    EXPECT_EQ(machine.cpu.PC, 0x2000);
    execute(0x2000, {0x20, 0x80});
    EXPECT_EQ(machine.cpu.PC, 0x2002 - 128);
}

TEST_F(Instructions, SubroutinesAndTheStack) {
    // SP points at the next free byte: a push stores there and then moves SP down. The return
    // address $2002 therefore leaves 02 at $3000 and 20 at $2FFF.
    machine.cpu.SP = 0x3000;
    EXPECT_EQ(execute(0x2000, {0x8D, 0x10}), 6);  // BSR
    EXPECT_EQ(machine.cpu.PC, 0x2012);
    EXPECT_EQ(machine.bus.ram[0x3000], 0x02);  // low byte at SP
    EXPECT_EQ(machine.bus.ram[0x2FFF], 0x20);
    EXPECT_EQ(machine.cpu.SP, 0x2FFE);

    // This RTS pulls the address that the BSR above pushed, so the two steps must stay in this
    // order.
    EXPECT_EQ(execute(0x2012, {0x39}), 5);  // RTS
    EXPECT_EQ(machine.cpu.PC, 0x2002);
    EXPECT_EQ(machine.cpu.SP, 0x3000);

    EXPECT_EQ(execute(0x2000, {0xBD, 0x30, 0x00}), 6);  // JSR $3000
    EXPECT_EQ(machine.cpu.PC, 0x3000);
    // This JSR takes three bytes, so the return address ends in 03; the indexed form below takes
    // two and leaves 02.
    EXPECT_EQ(machine.bus.ram[0x3000], 0x03);
    EXPECT_EQ(machine.bus.ram[0x2FFF], 0x20);

    // The JSR above was never returned from, so SP has to be put back before the same stack cells
    // are checked again.
    machine.cpu.SP = 0x3000;
    machine.cpu.X = 0x1100;
    EXPECT_EQ(execute(0x2000, {0xAD, 0x22}), 6);  // JSR $22,X
    EXPECT_EQ(machine.cpu.PC, 0x1122);
    EXPECT_EQ(machine.bus.ram[0x3000], 0x02);

    EXPECT_EQ(execute(0x2000, {0x7E, 0x12, 0x34}), 3);  // JMP
    EXPECT_EQ(machine.cpu.PC, 0x1234);

    machine.cpu.SP = 0x3000;
    machine.cpu.A = 0x99;
    execute(0x2000, {0x36});  // PSHA
    execute(0x2000, {0x30});  // TSX
    // TSX gives SP + 1, the address of the last byte pushed, and TXS takes the 1 off again. X can
    // thus index the stack directly.
    EXPECT_EQ(machine.cpu.X, 0x3000);
    EXPECT_EQ(machine.bus.ram[machine.cpu.X], 0x99);
    execute(0x2000, {0x35});  // TXS
    EXPECT_EQ(machine.cpu.SP, 0x2FFF);

    machine.cpu.X = 0xBEEF;
    machine.cpu.SP = 0x3000;
    execute(0x2000, {0x3C});  // PSHX: low byte first
    EXPECT_EQ(machine.bus.ram[0x3000], 0xEF);
    EXPECT_EQ(machine.bus.ram[0x2FFF], 0xBE);
    // X is cleared so that only a working PULX can bring BEEF back.
    machine.cpu.X = 0;
    execute(0x2000, {0x38});  // PULX
    EXPECT_EQ(machine.cpu.X, 0xBEEF);
    EXPECT_EQ(machine.cpu.SP, 0x3000);
}

TEST_F(Instructions, SwiThenRtiRestoresEveryRegister) {
    // SWI takes its new PC from the vector at $FFFA, and an RTI waits at that address for the
    // second half of the test.
    romWord(0xFFFA, 0x4000);
    poke(0x4000, {0x3B});  // RTI
    CpuRegisters before{0x12, 0x34, 0x5678, 0x3000, 0x2000, 0xC0 | flagN | flagC, 0};
    machine.cpu = before;
    EXPECT_EQ(execute(0x2000, {0x3F}), 12);
    EXPECT_EQ(machine.cpu.PC, 0x4000);
    EXPECT_TRUE(machine.cpu.CC & flagI);
    EXPECT_EQ(machine.cpu.SP, 0x3000 - 7);
    // The frame, in the order RTI pulls it.
    const int frame[7] = {0xC0 | flagN | flagC, 0x34, 0x12, 0x56, 0x78, 0x20, 0x01};
    // The first of the seven pushes goes to $3000 and the last to $2FFA, which is $3000 - 6.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(machine.bus.ram[0x3000 - 6 + i], frame[i]) << i;

    EXPECT_EQ(executeInstruction(), 10);
    EXPECT_EQ(machine.cpu.A, before.A);
    EXPECT_EQ(machine.cpu.B, before.B);
    EXPECT_EQ(machine.cpu.X, before.X);
    EXPECT_EQ(machine.cpu.SP, before.SP);
    EXPECT_EQ(machine.cpu.CC, before.CC);
    EXPECT_EQ(machine.cpu.PC, 0x2001);
}

TEST_F(Instructions, RtiSetsTheTwoFixedBitsAndWaiOnlyAdvances) {
    // The pulls begin at SP + 1, so SP is set one below the frame at $2FFA. Its CC byte is 00, yet
    // the two top bits must come back set.
    machine.cpu.SP = 0x2FF9;
    poke(0x2FFA, {0x00, 0, 0, 0, 0, 0x12, 0x34});
    execute(0x1000, {0x3B});
    EXPECT_EQ(machine.cpu.CC, 0xC0);
    EXPECT_EQ(machine.cpu.PC, 0x1234);

    CpuRegisters before{1, 2, 3, 4, 0x1000, 0xC0, 0};
    machine.cpu = before;
    EXPECT_EQ(execute(0x1000, {0x3E}), 9);
    EXPECT_EQ(machine.cpu.PC, 0x1001);
    // No register frame is pushed by WAI here: SP stays where it was.
    EXPECT_EQ(machine.cpu.SP, before.SP);
    EXPECT_EQ(machine.cpu.CC, before.CC);
}

// Memory accesses seen from the I/O page: $8009 is the tape, each read
// takes a byte and each write records one.
std::vector<std::string> tapeLog;
// Other addresses pass straight through. The tape always answers 41, which fixes the results
// below: INC writes 42 (66) and COM writes BE (190).
uint8_t loggedIoRead(int address) {
    if (address != 0x8009) return plainIoRead(address);
    tapeLog.push_back("read");
    return 0x41;
}
// A write is logged in decimal and still passed on, so the I/O page behaves as usual.
void loggedIoWrite(int address, uint8_t value) {
    if (address == 0x8009) tapeLog.push_back("write " + std::to_string(value));
    plainIoWrite(address, value);
}

TEST_F(Instructions, MemoryAccessOrderOnTheTapePort) {
    // Only the first two handlers are replaced; the third stays plain.
    ioPagePort = {loggedIoRead, loggedIoWrite, plainIoRead};
    struct AccessCase {
        std::vector<int> code;
        std::vector<std::string> log;
    };
    // Each log is exact, so a stray extra read fails as much as a missing one. Word operations
    // touch the tape with one of their two bytes: STD $8008 puts A at $8008 and B, which is 8, on
    // the tape.
    const AccessCase cases[] = {
        {{0x7C, 0x80, 0x09}, {"read", "write 66"}},  // INC: one read, one write
        {{0x73, 0x80, 0x09}, {"read", "write 190"}}, // COM
        {{0x7D, 0x80, 0x09}, {"read"}},              // TST: read only
        {{0x7F, 0x80, 0x09}, {"write 0"}},           // CLR: write only
        {{0xB7, 0x80, 0x09}, {"write 7"}},           // STAA
        {{0xFC, 0x80, 0x09}, {"read"}},              // LDD $8009: then $800A
        {{0xFD, 0x80, 0x08}, {"write 8"}},           // STD $8008: low byte to $8009
        {{0xBC, 0x80, 0x08}, {"read"}},              // CPX $8008: second byte from tape
    };
    for (const AccessCase& c : cases) {
        tapeLog.clear();
        // A and B are set again for each case because LDD overwrites them and the stores log their
        // values.
        machine.cpu.A = 7;
        machine.cpu.B = 8;
        machine.cpu.PC = 0x1000;
        for (size_t i = 0; i < c.code.size(); ++i) machine.bus.ram[0x1000 + i] = uint8_t(c.code[i]);
        executeInstruction();
        EXPECT_EQ(tapeLog, c.log) << "opcode " << c.code[0];
    }
    // The plain handlers go back in, or later tests would still log. The checks above are EXPECT
    // and not ASSERT, so a failed one still gets here.
    ioPagePort = {plainIoRead, plainIoWrite, plainIoRead};
}

}  // namespace

namespace {

TEST_F(Instructions, ExecuteUntilStopsAtTheAddressOrTheLimit) {
    poke(0x1000, {0x01, 0x00, 0x08, 0x20, 0xFB});  // NOP, undefined, INX, BRA $1000
    machine.cpu.PC = 0x1000;
    EXPECT_EQ(executeUntil(0x1003, 100), 3) << "the undefined opcode counts and is passed over";
    EXPECT_EQ(machine.cpu.PC, 0x1003);
    // The address is compared before anything runs, so the count is 0.
    EXPECT_EQ(executeUntil(0x1003, 100), 0) << "already there";
    // From $1003 the ten steps are the BRA, two full rounds of four and one more NOP, which leaves
    // PC at $1001. INX ran once before and twice here, so X is 3.
    EXPECT_EQ(executeUntil(0x9999, 10), 10);
    EXPECT_EQ(machine.cpu.PC, 0x1001);
    EXPECT_EQ(machine.cpu.X, 3);
    EXPECT_EQ(machine.clock.sliceCycles, 0) << "no clock";
    EXPECT_EQ(machine.clock.blinkCycles, 0);
}

// The run loop reads operands from the instruction's page when all its
// bytes are there, the single step through the bus: both see the same
// bytes and mark the watch the same way, at a page end and in the I/O page.
TEST_F(Instructions, OperandsReadTheSameInTheRunLoopAndTheSingleStep) {
    struct FetchCase {
        std::vector<int> code;  // LDX #$1234 or LDAB #$5A
        int length;
    };
    // Over the five addresses the three-byte LDX fits in RAM with room to spare, ends exactly at
    // $7FFF, straddles the limit in two ways and lies wholly in the I/O page.
    const FetchCase instructions[] = {{{0xCE, 0x12, 0x34}, 3}, {{0xC6, 0x5A}, 2}};
    for (bool runLoop : {false, true})
        for (const FetchCase& c : instructions)
            for (int address : {0x7FFC, 0x7FFD, 0x7FFE, 0x7FFF, 0x8000})  // RAM ends at $7FFF
                for (int watched = -1; watched <= c.length; ++watched) {
                    for (size_t i = 0; i < c.code.size(); ++i) {
                        int at = address + int(i);
                        // The bytes go straight into the arrays, so placing them neither calls the
                        // I/O handlers nor marks the watch.
                        uint8_t& cell = at >= ioPageStart ? machine.bus.io[at - ioPageStart] : machine.bus.ram[at];
                        cell = uint8_t(c.code[i]);
                    }
                    machine.cpu.PC = uint16_t(address);
                    // X and B are cleared so that a value left by the round before can't pass for
                    // a fresh load.
                    machine.cpu.X = 0;
                    machine.cpu.B = 0;
                    // -1 turns the watch off. The other values cover each byte of the instruction
                    // and the one just after it, which catches a fetch that reads too far.
                    machine.bus.watchAddress = watched < 0 ? -1 : address + watched;
                    machine.bus.watchState = watchNone;
                    // A limit of 1 must run exactly one instruction, as the PC check below shows,
                    // so the run loop can be compared with a single step.
                    int cycles = runLoop ? executeFor(machine.cpu, 1).cycles : executeInstruction();
                    std::string where = (runLoop ? "run loop at " : "step at ") + std::to_string(address) +
                                        " watch " + std::to_string(watched);
                    EXPECT_EQ(cycles, c.length == 3 ? 3 : 2) << where;
                    EXPECT_EQ(machine.cpu.PC, address + c.length) << where;
                    EXPECT_EQ(c.length == 3 ? machine.cpu.X : machine.cpu.B, c.length == 3 ? 0x1234 : 0x5A) << where;
                    // The opcode counts as a read too, so a watch at offset 0 must be marked.
                    int want = watched >= 0 && watched < c.length ? watchRead : watchNone;
                    EXPECT_EQ(machine.bus.watchState, want) << where;
                }
}

TEST_F(Instructions, CycleCountOfEveryOpcode) {
    int defined = 0;
    for (int opcode = 0; opcode < 256; ++opcode) {
        resetMachine();
        // SP, X and the operand bytes keep data accesses in RAM: direct reaches $0010, indexed
        // $2010 and extended $1020. The reset before it undoes what the last opcode did.
        machine.cpu.SP = 0x3000;
        machine.cpu.X = 0x2000;
        int cycles = execute(0x1000, {opcode, 0x10, 0x20});
        int want = opcodeCyclesFromDataSheet(opcode);
        if (want == 0) {
            EXPECT_LT(cycles, 0) << "opcode " << opcode;
        } else {
            ++defined;
            EXPECT_EQ(cycles, want) << "opcode " << opcode;
        }
        // isDefinedOpcode must agree with the data sheet for all 256 values.
        EXPECT_EQ(isDefinedOpcode(uint8_t(opcode)), want != 0) << opcode;
    }
    // A check on the data sheet helper itself: 256 less its 36 undefined opcodes. Without it, a
    // wrong entry made in both places would go unseen.
    EXPECT_EQ(defined, 220);
}

}  // namespace
