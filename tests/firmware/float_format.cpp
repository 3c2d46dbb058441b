/*
 * Computes reference results for 5-byte floating-point numbers, mostly with integers wide enough
 * to hold them exactly. The arithmetic functions split operands with fields into sign, 32-bit
 * mantissa and power of two, form a wide result, flag any lost remainder as sticky, and leave
 * rounding and packing to roundExact. Decimal text takes the same route through small big-integer
 * helpers. The remaining functions print numbers, measure their distance and generate repeatable
 * operands.
 */
#include "float_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using u128 = unsigned __int128;

int bitLength(u128 v) {
    int n = 0;
    while (v) {
        v >>= 1;
        ++n;
    }
    return n;
}

// Unsigned big integers, little-endian 32-bit limbs: just what exact
// decimal conversion needs.
using Big = std::vector<uint32_t>;

// Keeps the form the other helpers rely on: no zero limb at the top, and zero as an empty vector.
// compare goes by size first and bigBits reads the top limb.
void trim(Big& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

// Sets a to a * m + add, so m = 10 appends a decimal digit. The 64-bit sum cannot overflow:
// (2^32-1)^2 + 2^32-1 is below 2^64.
void mulSmall(Big& a, uint32_t m, uint32_t add = 0) {
    uint64_t carry = add;
    for (uint32_t& limb : a) {
        uint64_t t = uint64_t(limb) * m + carry;
        limb = uint32_t(t);
        carry = t >> 32;
    }
    if (carry) a.push_back(uint32_t(carry));
    trim(a);
}

Big shiftLeft(const Big& a, int bits) {
    Big r(bits / 32, 0);
    int s = bits % 32;
    uint32_t carry = 0;
    for (uint32_t limb : a) {
        // Whole-limb shifts are handled apart, because limb >> 32 is undefined.
        r.push_back(s ? (limb << s) | carry : limb);
        carry = s ? limb >> (32 - s) : 0;
    }
    r.push_back(carry);
    trim(r);
    return r;
}

int compare(const Big& a, const Big& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// Needs a >= b, since a borrow out of the top limb would be dropped.
void subtract(Big& a, const Big& b) {
    int64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int64_t t = int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = t < 0;
        a[i] = uint32_t(t);
    }
    trim(a);
}

int bigBits(const Big& a) { return a.empty() ? 0 : int(32 * (a.size() - 1)) + bitLength(a.back()); }

// The top `count` bits of a (count <= 120) and whether any below are set.
u128 topBits(const Big& a, int count, int& shift, bool& sticky) {
    int bits = bigBits(a);
    shift = bits > count ? bits - count : 0;
    u128 v = 0;
    for (int i = bits - 1; i >= shift; --i) v = v << 1 | ((a[i / 32] >> (i % 32)) & 1);
    sticky = false;
    for (int i = 0; i < shift && !sticky; ++i) sticky = (a[i / 32] >> (i % 32)) & 1;
    return v;
}

uint64_t mix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Fields fields(const Packed& p) {
    Fields r;
    if (p[0] == 0) return r;
    r.negative = p[1] & 0x80;
    r.mantissa = 0x80000000u | uint32_t(p[1] & 0x7F) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 8 | p[4];
    // Reading the mantissa as a 32-bit integer instead of a fraction takes another 32 off e - 128.
    // The number 1 has e = 129 and gives 0x80000000 * 2^-31.
    r.exponent = p[0] - 160;
    return r;
}

// The sign replaces the mantissa's leading 1. exponent + 160 has to lie in 1..255, as a byte of 0
// would mean zero.
Packed fromFields(bool negative, uint32_t mantissa, int exponent) {
    Packed p{};
    p[0] = uint8_t(exponent + 160);
    p[1] = uint8_t((mantissa >> 24 & 0x7F) | (negative ? 0x80 : 0));
    p[2] = uint8_t(mantissa >> 16);
    p[3] = uint8_t(mantissa >> 8);
    p[4] = uint8_t(mantissa);
    return p;
}

long double unpack(const Packed& p) {
    Fields q = fields(p);
    long double v = std::ldexp((long double)q.mantissa, q.exponent);
    return q.negative ? -v : v;
}

FloatResult roundExact(bool negative, u128 value, int exponent, bool sticky) {
    FloatResult r;
    if (value == 0) return r;
    int length = bitLength(value);
    int shift = length - 32;
    u128 kept;
    bool up = false;
    if (shift > 0) {
        kept = value >> shift;
        u128 rest = value & ((u128(1) << shift) - 1);
        u128 half = u128(1) << (shift - 1);
        up = rest > half || (rest == half && (sticky || (kept & 1)));
    } else {
        kept = value << -shift;
    }
    int e = exponent + shift + 160;  // the exponent byte before rounding
    if (e < 1) return r;              // flushed, as the firmware does
    // Rounding 0xFFFFFFFF up gives 2^32, which is halved to 0x80000000 with the exponent one
    // higher; that can itself overflow.
    if (up && ++kept == (u128(1) << 32)) {
        kept >>= 1;
        ++e;
    }
    if (e > 255) {
        r.error = floatOverflow;
        return r;
    }
    r.value = fromFields(negative, uint32_t(kept), e - 160);
    return r;
}

FloatResult pack(long double value) {
    if (value == 0) return {};
    bool negative = value < 0;
    int exponent;
    long double m = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
    // 64 bits hold a long double's whole mantissa.
    u128 bits = u128(uint64_t(std::ldexp(m, 64)));
    return roundExact(negative, bits, exponent - 64);
}

FloatResult exactAdd(const Packed& a, const Packed& b) {
    Fields x = fields(a), y = fields(b);
    if (!y.mantissa) return {x.mantissa ? a : Packed{}};
    if (!x.mantissa) return {b};
    if (x.exponent < y.exponent) std::swap(x, y);
    int d = x.exponent - y.exponent;
    if (d > 80) {
        // y lies far below x's last bit: only its sign matters.
        u128 v = u128(x.mantissa) << 40;
        // y is less than one unit of v, so the true magnitude lies between v-1 and v: v-1 plus the
        // sticky bit.
        if (x.negative != y.negative) --v;
        return roundExact(x.negative, v, x.exponent - 40, true);
    }
    // With d at most 80 the aligned mantissa takes 112 bits, so the signed sum fits and is exact.
    __int128 sx = __int128(u128(x.mantissa) << d), sy = y.mantissa;
    __int128 sum = (x.negative ? -sx : sx) + (y.negative ? -sy : sy);
    if (sum == 0) return {};
    return roundExact(sum < 0, u128(sum < 0 ? -sum : sum), y.exponent);
}

FloatResult exactSub(const Packed& a, const Packed& b) {
    Packed nb = b;
    if (nb[0]) nb[1] ^= 0x80;
    return exactAdd(a, nb);
}

FloatResult exactMul(const Packed& a, const Packed& b) {
    Fields x = fields(a), y = fields(b);
    if (!x.mantissa || !y.mantissa) return {};
    return roundExact(x.negative != y.negative, u128(x.mantissa) * y.mantissa, x.exponent + y.exponent);
}

FloatResult exactDiv(const Packed& a, const Packed& b) {
    Fields x = fields(a), y = fields(b);
    // Tested before the zero dividend, so 0/0 reports floatDivZero.
    if (!y.mantissa) return {{}, floatDivZero};
    if (!x.mantissa) return {};
    // The quotient gets at least 64 bits, well over the 32 kept, so the remainder matters just as
    // a sticky bit.
    u128 n = u128(x.mantissa) << 64;
    return roundExact(x.negative != y.negative, n / y.mantissa, x.exponent - y.exponent - 64, n % y.mantissa != 0);
}

FloatResult exactSqrt(const Packed& a) {
    Fields x = fields(a);
    if (!x.mantissa) return {};
    if (x.negative) return {{}, floatIllegal};
    // Makes x.exponent - shift even so that it can be halved. For 4 = 2^31 * 2^-29 the shift is
    // 65, n = 2^96, root = 2^48 and the exponent -47, which gives 2.
    int shift = (x.exponent & 1) ? 65 : 64;
    u128 n = u128(x.mantissa) << shift;
    u128 root = 0;
    for (int bit = 63; bit >= 0; --bit) {
        u128 trial = root | (u128(1) << bit);
        if (trial * trial <= n) root = trial;
    }
    return roundExact(false, root, (x.exponent - shift) / 2, root * root != n);
}

FloatResult exactDecimal(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Big m;
    int scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            mulSmall(m, 10, uint32_t(c - '0'));
            if (point) --scale;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        bool minus = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) minus = text[i++] == '-';
        int e = 0;
        for (; i < text.size() && std::isdigit((unsigned char)text[i]); ++i) e = std::min(e * 10 + (text[i] - '0'), 9999);
        scale += minus ? -e : e;
    }
    // Zero digits leave m empty, so zero is settled before its exponent could report an overflow:
    // 0E99 is 0.
    if (m.empty()) return {};
    if (scale > 60) return {{}, floatOverflow};
    if (scale < -100) return {};
    int shift;
    bool sticky;
    if (scale >= 0) {
        for (int k = 0; k < scale; ++k) mulSmall(m, 10);
        u128 top = topBits(m, 100, shift, sticky);
        return roundExact(negative, top, shift, sticky);
    }
    Big d{1};
    for (int k = 0; k < -scale; ++k) mulSmall(d, 10);
    // q = m * 2^s / d with about 70 bits.
    int s = std::max(0, 70 + bigBits(d) - bigBits(m));
    Big n = shiftLeft(m, s);
    u128 q = 0;
    int qbits = bigBits(n) - bigBits(d) + 1;
    // Binary long division from the top bit down; n shrinks to the remainder.
    for (int bit = qbits; bit >= 0; --bit) {
        Big t = shiftLeft(d, bit);
        q <<= 1;
        if (compare(t, n) <= 0) {
            subtract(n, t);
            q |= 1;
        }
    }
    return roundExact(negative, q, -s, !n.empty());
}

std::string basicText(const Packed& p) {
    if (p[0] == 0) return " 0";
    long double v = unpack(p);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.8Le", std::fabs(v));  // d.dddddddde+XX, exact
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 8);
    int exponent = std::atoi(buffer + 11);
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string out = v < 0 ? "-" : " ";
    // Plain notation covers .01 up to nine integer digits: 0.05 prints as .05, 100 has its single
    // digit padded with zeros, and 1E9 becomes 1E+09.
    if (exponent >= -2 && exponent <= 8) {
        if (exponent >= 0) {
            std::string whole = digits.substr(0, std::min<size_t>(digits.size(), exponent + 1));
            whole.append(exponent + 1 - whole.size(), '0');
            out += whole;
            if (digits.size() > size_t(exponent + 1)) out += "." + digits.substr(exponent + 1);
        } else {
            out += "." + std::string(-exponent - 1, '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += e;
    }
    return out;
}

int64_t ulpDistance(const Packed& a, const Packed& b) {
    auto key = [](const Packed& p) -> int64_t {
        if (p[0] == 0) return 0;
        // Exponent and stored mantissa bits form one running number, offset by 1 because zero has
        // key 0. Exponent byte 1 ends at 2^31 and byte 2 starts at 2^31 + 1, so crossing is one
        // step.
        int64_t k = (int64_t(p[0] - 1) << 31 | (uint32_t(p[1] & 0x7F) << 24 | p[2] << 16 | p[3] << 8 | p[4])) + 1;
        return (p[1] & 0x80) ? -k : k;
    };
    return key(a) - key(b);
}

std::string hex(const Packed& p) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X%02X", p[0], p[1], p[2], p[3], p[4]);
    return buffer;
}

uint64_t OperandGenerator::next() { return mix(state); }

Packed OperandGenerator::number(int minExponent, int maxExponent, bool signs) {
    // One draw supplies separate bits for the mantissa (0-31), sign (39) and exponent (40 up). The
    // magnitude lies in [2^(e-1), 2^e); e must stay within -127..127 to fit the exponent byte.
    uint64_t r = next();
    int span = maxExponent - minExponent + 1;
    int e = minExponent + int((r >> 40) % uint64_t(span));
    uint32_t m = uint32_t(r) | 0x80000000u;
    return fromFields(signs && (r >> 39 & 1), m, e - 32);
}

Packed OperandGenerator::uniform(long double low, long double high) {
    // t lies in [0, 1), but rounding in pack can still reach high.
    long double t = (long double)(next() >> 11) / (long double)(1ull << 53);
    return pack(low + (high - low) * t).value;
}
