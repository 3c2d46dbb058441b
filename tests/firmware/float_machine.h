// The number library in the emulated machine, headless: a harness image
// of the library alone in the 14K ROM area (float_harness.asm, the full
// library, or float_compact_harness.asm, the compact build of the 8K
// BASIC), routines called with JSR from a stub in RAM, arguments and
// results in RAM.
#pragma once

#include <cstdint>
#include <string>

#include "float_format.h"

// Registers at the routine's return and the cycles of the call (JSR and
// RTS included).
struct FloatCall {
    bool returned = false;
    bool carry = false;
    uint8_t A = 0, B = 0, CC = 0;
    uint16_t X = 0;
    long cycles = 0;
};

constexpr uint16_t floatOperand = 0x3000;  // where an operand is placed
constexpr uint16_t floatText = 0x3100;     // where a text is placed

enum class FloatLibrary { full, compact };
const char* floatLibraryName(FloatLibrary library);  // "full", "compact"

// A fresh machine with the library's harness in place; false if the image
// is missing. The entries below are the loaded library's.
bool loadFloatLibrary(FloatLibrary library = FloatLibrary::full);
FloatLibrary loadedFloatLibrary();

// A label's address in the loaded harness; 0 (and a test failure) if unknown.
uint16_t floatEntry(const std::string& name);

FloatCall callFloat(uint16_t address, uint16_t X = 0, uint8_t A = 0, uint8_t B = 0);

void putPacked(uint16_t address, const Packed& p);
Packed getPacked(uint16_t address);

void setFac(const Packed& p);  // through fld
Packed getFac();               // through fst

// FAC = a, X -> b, the entry called: its result, or the error it reports.
FloatResult floatBinary(const std::string& entry, const Packed& a, const Packed& b, long* cycles = nullptr);
// FAC = a, the entry called.
FloatResult floatUnary(const std::string& entry, const Packed& a, long* cycles = nullptr);
