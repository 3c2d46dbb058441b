// The MC6803 cycle counts rebuilt from the data sheet's groups, independently
// of the executor's table: 0 for an undefined opcode.
#pragma once

#include <algorithm>
#include <initializer_list>

inline bool isOneOf(int opcode, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), opcode) != set.end();
}

inline int byMode(int mode, std::initializer_list<int> cycles) { return cycles.begin()[mode]; }

inline int opcodeCyclesFromDataSheet(int op) {
    const int undefined[] = {0x00, 0x02, 0x03, 0x12, 0x13, 0x14, 0x15, 0x18, 0x1A, 0x1C, 0x1D, 0x1E,
                             0x1F, 0x41, 0x42, 0x45, 0x4B, 0x4E, 0x51, 0x52, 0x55, 0x5B, 0x5E, 0x61,
                             0x62, 0x65, 0x6B, 0x71, 0x72, 0x75, 0x7B, 0x87, 0x8F, 0xC7, 0xCD, 0xCF};
    if (std::find(std::begin(undefined), std::end(undefined), op) != std::end(undefined)) return 0;
    int row = op >> 4, column = op & 15;
    if (row <= 1 || row == 4 || row == 5) {
        if (isOneOf(op, {0x04, 0x05, 0x08, 0x09})) return 3;  // LSRD ASLD INX DEX
        return 2;
    }
    if (row == 2) return 3;
    if (row == 3) {
        if (isOneOf(op, {0x32, 0x33, 0x3C})) return 4;  // PULA PULB PSHX
        if (isOneOf(op, {0x38, 0x39})) return 5;        // PULX RTS
        if (op == 0x3B || op == 0x3D) return 10;         // RTI MUL
        if (op == 0x3E) return 9;                        // WAI
        if (op == 0x3F) return 12;                       // SWI
        return 3;
    }
    if (row == 6 || row == 7) return column == 0xE ? 3 : 6;
    int mode = (row - 8) & 3;  // immediate, direct, indexed, extended
    bool wordArithmetic = column == 3 || (row < 0xC && column == 0xC);  // SUBD ADDD CPX
    bool wordLoad = column == 0xE || (row >= 0xC && column == 0xC);     // LDS LDX LDD
    bool wordStore = column == 0xF || (row >= 0xC && column == 0xD);    // STS STX STD
    if (op == 0x8D) return 6;                                           // BSR
    if (row < 0xC && column == 0xD) return byMode(mode, {0, 5, 6, 6});  // JSR
    if (wordArithmetic) return byMode(mode, {4, 5, 6, 6});
    if (wordLoad) return byMode(mode, {3, 4, 5, 5});
    if (wordStore) return byMode(mode, {0, 4, 5, 5});
    return byMode(mode, {2, 3, 4, 4});
}
