// Walks dasm's assembly of all_opcodes.asm with the disassembler and checks
// each line against the source line it came from, so a wrong mnemonic,
// length or operand shows up as a mismatch with an independent assembler.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/machine.h"
#include "core/opcodes.h"
#include "debugger/disassembler.h"

namespace {

struct SourceInstruction {
    int lineNumber;
    std::string mnemonic;  // upper-cased
    std::string operand;   // upper-cased, as written
};

struct Source {
    int origin = -1;
    std::vector<SourceInstruction> instructions;
};

std::string upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string padded(std::string text, size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// Label in column 0 (skipped), then mnemonic and operand; ';' starts a comment.
Source readSource(const char* path) {
    Source source;
    std::ifstream file(path);
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        text = text.substr(0, text.find(';'));
        std::istringstream fields(text);
        std::string label, mnemonic, operand;
        if (!text.empty() && !std::isspace(static_cast<unsigned char>(text[0]))) fields >> label;
        if (!(fields >> mnemonic)) continue;
        fields >> operand;
        mnemonic = upper(mnemonic);
        if (mnemonic == "PROCESSOR") continue;
        if (mnemonic == "ORG") {
            source.origin = std::stoi(operand.substr(1), nullptr, 16);
            continue;
        }
        source.instructions.push_back({number, mnemonic, upper(operand)});
    }
    return source;
}

std::vector<uint8_t> readBinary(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The source writes operands as the listing shows them, except that dasm
// takes a bare 8-bit address as direct mode, which the listing marks "/".
std::string listedOperand(const std::string& operand) {
    if (operand.size() == 3 && operand[0] == '$') return "/" + operand;
    return operand;
}

struct DisasmAgainstDasm : ::testing::Test {
    void SetUp() override { resetMachine(); }
    void TearDown() override { resetMachine(); }
};

TEST_F(DisasmAgainstDasm, EveryDefinedOpcodeInEveryMode) {
    const Source source = readSource(ALL_OPCODES_ASM);
    const std::vector<uint8_t> binary = readBinary(ALL_OPCODES_BIN);
    ASSERT_GE(source.origin, 0) << "no org in " << ALL_OPCODES_ASM;
    ASSERT_FALSE(binary.empty()) << ALL_OPCODES_BIN;
    const int end = source.origin + int(binary.size());
    ASSERT_LE(end, machine.bus.ramLimit);
    std::copy(binary.begin(), binary.end(), machine.bus.ram.begin() + source.origin);

    bool seen[256] = {};
    int address = source.origin;
    for (const SourceInstruction& instruction : source.instructions) {
        SCOPED_TRACE("all_opcodes.asm line " + std::to_string(instruction.lineNumber));
        ASSERT_LT(address, end) << "the binary ends before the source";
        char line[31];
        const int next = disassembleAt(line, address);
        ASSERT_LE(next, end);

        char column[8];
        std::snprintf(column, sizeof column, "%04X ", address);
        std::string bytes = column;
        for (int at = address; at < next; ++at) {
            std::snprintf(column, sizeof column, "%02X", binary[at - source.origin]);
            bytes += column;
        }
        const std::string expected = padded(bytes, 15) + padded(instruction.mnemonic, 6) +
                                     padded(listedOperand(instruction.operand), 9);
        ASSERT_EQ(upper(line), expected);
        seen[binary[address - source.origin]] = true;
        address = next;
    }
    EXPECT_EQ(address, end) << "the binary goes on past the source";

    // The source must really hold every defined opcode, and nothing else.
    for (int opcode = 0; opcode < 256; ++opcode)
        EXPECT_EQ(seen[opcode], isDefinedOpcode(uint8_t(opcode))) << "opcode " << opcode;
}

}  // namespace
