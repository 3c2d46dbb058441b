// The debugger's one-line disassembler for the 6803.
#pragma once

// Disassembles the instruction at `address` into `line` and returns the
// address of the next instruction.
//
// `line` must hold at least 31 chars: it receives exactly 30 characters
// and a NUL, laid out as the debugger window shows them:
//   columns 0-4    address, "%04x "
//   columns 5-14   the instruction's bytes, hex, no separator
//   columns 15-20  mnemonic
//   columns 21-29  operand
// Hex digits are lower case, mnemonics and the X of indexed operands
// upper case; the window upper-cases the whole line.
//
// Only the low 16 bits of `address` are shown and read, so an instruction
// at $FFFF takes its operands from $0000. The result is `address` plus the
// instruction's length, not reduced to 16 bits. Memory is read through
// `peekByte`: no tape byte is taken, the watched address is not marked, and
// nothing past the instruction is read.
int disassembleAt(char* line, int address);
