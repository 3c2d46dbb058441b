// The firmware's 5-byte numbers on the host: exact conversion from and to
// long double, correctly rounded results of the four operations and the
// square root computed with integers, and the distance in units in the
// last place. These are the references the routine tests compare with.
//
// Format: byte 0 the exponent e (0: the number is 0), bytes 1-4 the
// mantissa with its leading 1 replaced by the sign; the value is
// 0.1mmm... (binary) * 2^(e-128).
#pragma once

#include <array>
#include <cstdint>
#include <string>

using Packed = std::array<uint8_t, 5>;

// What an operation gives: a number, or an error the firmware reports.
enum FloatError : int { floatOk = 0, floatOverflow = 1, floatDivZero = 2, floatIllegal = 3, floatRange = 4 };

struct FloatResult {
    Packed value{};
    int error = floatOk;
    bool operator==(const FloatResult&) const = default;
};

// Exact value of a packed number.
long double unpack(const Packed& p);

// The nearest packed number (ties to even), or floatOverflow; below the
// smallest exponent the result is 0.
FloatResult pack(long double value);

// Sign, 32-bit mantissa with its leading 1, and the exponent of its lowest
// bit: value = (-1)^negative * mantissa * 2^exponent. Zero has mantissa 0.
struct Fields {
    bool negative = false;
    uint32_t mantissa = 0;
    int exponent = 0;
};
Fields fields(const Packed& p);
Packed fromFields(bool negative, uint32_t mantissa, int exponent);  // mantissa normalised

// Rounds (-1)^negative * value * 2^exponent, plus a sticky bit below value's
// lowest bit when `sticky`, to nearest even.
FloatResult roundExact(bool negative, unsigned __int128 value, int exponent, bool sticky = false);

FloatResult exactAdd(const Packed& a, const Packed& b);
FloatResult exactSub(const Packed& a, const Packed& b);
FloatResult exactMul(const Packed& a, const Packed& b);
FloatResult exactDiv(const Packed& a, const Packed& b);
FloatResult exactSqrt(const Packed& a);

// Correctly rounded value of a decimal text (digits, point, E exponent).
FloatResult exactDecimal(const std::string& text);

// The 9 significant digits of a number, correctly rounded (ties to
// even), in the firmware's printed form.
std::string basicText(const Packed& p);

// Signed distance in units in the last place (consecutive numbers differ
// by 1, across exponents and through 0).
int64_t ulpDistance(const Packed& a, const Packed& b);

std::string hex(const Packed& p);

// Deterministic operands: random mantissa and sign, exponent in a range.
struct OperandGenerator {
    uint64_t state;
    explicit OperandGenerator(uint64_t seed) : state(seed) {}
    uint64_t next();
    Packed number(int minExponent, int maxExponent, bool signs = true);
    // A value uniform in [low, high) rounded to the format.
    Packed uniform(long double low, long double high);
};
