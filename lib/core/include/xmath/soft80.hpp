// soft80: the x87 extended format in software, for machines without one:
// sign, 15-bit exponent biased by 16383 and a 64-bit significand with an
// explicit integer bit (crmath's bits80). Every operation gives the bits
// the x87 gives with 64-bit precision control and rounding to nearest, ties
// to even: subnormals (the x87's denormals), signed zeros, infinities and
// not-a-numbers included, and the invalid operations (0/0, inf - inf,
// 0 * inf, the square root of a negative number) give the x87's
// not-a-number. tools/extcheck compares the two over 10^8 operand pairs per
// operation.
//
// Operands of other arithmetic types are converted exactly first, as the
// x87 loads them, so ext(x) * y + 1 reads as it does with the hardware type.
// Only canonical encodings arise (no unnormals, pseudo-denormals or
// pseudo-infinities), and the functions assume them.
//
// The sums, products and stores of normal numbers with a normal result, by
// far the most frequent, are inline below; soft80.cpp does every case.
#pragma once

#include <cstdint>
#include <type_traits>

#include "xmath/crmath.hpp"

namespace xmath {

using crmath::bits80;

// The operations on the fields (soft80.cpp). The stores round to nearest,
// ties to even, to a subnormal or zero below the normal range and to an
// infinity above it; the integer store gives INT64_MIN for a value outside
// the 64-bit range, an infinity or a not-a-number, as the x87 does.
XMATH_API bits80 soft80_add(bits80 a, bits80 b);
XMATH_API bits80 soft80_subtract(bits80 a, bits80 b);
XMATH_API bits80 soft80_multiply(bits80 a, bits80 b);
XMATH_API bits80 soft80_divide(bits80 a, bits80 b);
XMATH_API bits80 soft80_sqrt(bits80 a);
XMATH_API bits80 soft80_trunc(bits80 a);
XMATH_API float soft80_to_float(bits80 a);
XMATH_API double soft80_to_double(bits80 a);
XMATH_API std::int64_t soft80_to_int64(bits80 a);

namespace soft80_detail {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

constexpr int bias = 16383;
constexpr u64 integer_bit = u64(1) << 63;

constexpr int field(bits80 a) { return a.sign_exponent & 0x7fff; }
// Finite, not zero and not subnormal.
constexpr bool is_normal(bits80 a) { return unsigned(field(a) - 1) < 0x7ffe; }

// The rounding rule of every operation: to nearest, ties to even. `rest`
// is the part below the last kept bit, scaled so that its top bit is one
// half. (No branches: which way a result rounds is random.)
template <class U>
constexpr bool round_up(U kept, U rest)
{
    constexpr U half = U(1) << (8 * sizeof(U) - 1);
    return (rest > half) | ((rest == half) & bool(kept & 1));
}

// m * 2^(f - bias - 127), m >= 2^127, rounded to a 64-bit significand, in
// r; false where the result is not normal.
constexpr bool round_normal(bool negative, int f, u128 m, bits80& r)
{
    u64 kept = u64(m >> 64);
    kept += round_up(kept, u64(m));
    if (kept == 0) {  // carried out of the top bit
        kept = integer_bit;
        ++f;
    }
    r = {kept, std::uint16_t(negative << 15 | f)};
    return unsigned(f - 1) < 0x7ffe;
}

[[gnu::always_inline]] inline bits80 multiply(bits80 a, bits80 b)
{
    if (is_normal(a) && is_normal(b)) {
        // The product of the significands lies in [2^126, 2^128).
        u128 m = u128(a.significand) * b.significand;
        int f = field(a) + field(b) - bias + 1;
        if (!(m >> 127)) {
            m <<= 1;
            --f;
        }
        bits80 r;
        if (round_normal((a.sign_exponent ^ b.sign_exponent) >> 15, f, m, r))
            return r;
    }
    return soft80_multiply(a, b);
}

// a + b, b's sign flipped for a subtraction. As in soft80.cpp, the larger
// magnitude x has its significand at bit 126 of a 128-bit integer, the
// smaller y is aligned below it with a sticky 1 in the last bit for what
// falls off (at most 2 bits of cancellation then, so that bit stays far
// below the rounding place).
[[gnu::always_inline]] inline bits80 add(bits80 a, bits80 b, bool subtract)
{
    if (is_normal(a) && is_normal(b)) {
        // Selected without branches: which operand is the larger and
        // whether the magnitudes add or subtract are random.
        const u128 ka = u128(field(a)) << 64 | a.significand;
        const u128 kb = u128(field(b)) << 64 | b.significand;
        const unsigned swap = ka < kb;
        const u128 kx = swap ? kb : ka, ky = ka ^ kb ^ kx;
        const int fx = int(kx >> 64), distance = fx - int(ky >> 64);
        // Beyond 126 the aligned y is the sticky 1 alone, as at 126.
        const int d = distance < 126 ? distance : 126, lost = d > 63 ? d - 63 : 0;
        const u64 sy = u64(ky);
        const u128 my = (u128(sy) << 63) >> d | u128((sy & ((u64(1) << lost) - 1)) != 0);
        const unsigned na = a.sign_exponent >> 15, nb = unsigned(b.sign_exponent >> 15) ^ subtract;
        const unsigned nx = na ^ ((na ^ nb) & swap);
        const u128 opposite = -u128(na ^ nb);
        u128 m = (u128(u64(kx)) << 63) + ((my ^ opposite) - opposite);
        if (m == 0)  // exact cancellation
            return {0, 0};
        const u64 high = u64(m >> 64);
        const int shift = high ? __builtin_clzll(high) : 64 + __builtin_clzll(u64(m));
        bits80 r;
        if (round_normal(nx, fx + 1 - shift, m << shift, r))
            return r;
    }
    return subtract ? soft80_subtract(a, b) : soft80_add(a, b);
}

// The store to the binary format with `fraction` and `exponent_bits` of a
// value in its normal range or zero, as its bits in out; false for the
// other values.
template <int fraction, int exponent_bits>
constexpr bool store_normal(bits80 a, u64& out)
{
    constexpr int format_bias = (1 << (exponent_bits - 1)) - 1;
    const u64 sign = u64(a.sign_exponent >> 15) << (fraction + exponent_bits);
    int e = field(a) - bias;
    if (e < 1 - format_bias || e > format_bias) {
        out = sign;
        return field(a) == 0 && a.significand == 0;
    }
    u64 kept = a.significand >> (63 - fraction);
    kept += round_up(kept, a.significand << (fraction + 1));
    if (kept >> (fraction + 1)) {  // carried into a new leading bit
        kept >>= 1;
        ++e;
    }
    out = sign | u64(e + format_bias) << fraction | (kept & ((u64(1) << fraction) - 1));
    return e <= format_bias;
}

[[gnu::always_inline]] inline double to_double(bits80 a)
{
    u64 r;
    return store_normal<52, 11>(a, r) ? __builtin_bit_cast(double, r) : soft80_to_double(a);
}

[[gnu::always_inline]] inline float to_float(bits80 a)
{
    u64 r;
    return store_normal<23, 8>(a, r) ? __builtin_bit_cast(float, std::uint32_t(r))
                                     : soft80_to_float(a);
}

}  // namespace soft80_detail

// The types a soft80 takes exactly: every arithmetic type but bool and
// long double (which is either the hardware format or not this one).
template <class T>
inline constexpr bool soft80_operand = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
                                       !std::is_same_v<T, long double>;

class soft80 {
public:
    constexpr soft80() = default;  // +0

    template <class T, std::enable_if_t<soft80_operand<T>, int> = 0>
    constexpr soft80(T v) : bits_(load(v))
    {
    }

    // A soft80 is its fields, both ways.
    constexpr soft80(bits80 b) : bits_(b) {}
    constexpr operator bits80() const { return bits_; }
    constexpr bits80 bits() const { return bits_; }

    // The frequent operations are inline, at every use: a call would cost
    // as much as their work.
    [[gnu::always_inline]] explicit operator float() const { return soft80_detail::to_float(bits_); }
    [[gnu::always_inline]] explicit operator double() const
    {
        return soft80_detail::to_double(bits_);
    }
    [[gnu::always_inline]] friend soft80 operator+(soft80 a, soft80 b)
    {
        return soft80_detail::add(a, b, false);
    }
    [[gnu::always_inline]] friend soft80 operator-(soft80 a, soft80 b)
    {
        return soft80_detail::add(a, b, true);
    }
    [[gnu::always_inline]] friend soft80 operator*(soft80 a, soft80 b)
    {
        return soft80_detail::multiply(a, b);
    }
    friend soft80 operator/(soft80 a, soft80 b) { return soft80_divide(a, b); }
    friend soft80 sqrt(soft80 v) { return soft80_sqrt(v); }
    // Truncation toward zero (a zero result has the operand's sign).
    friend soft80 trunc(soft80 v) { return soft80_trunc(v); }
    friend std::int64_t store_int64(soft80 v) { return soft80_to_int64(v); }

    soft80& operator+=(soft80 b) { return *this = *this + b; }
    soft80& operator-=(soft80 b) { return *this = *this - b; }
    soft80& operator*=(soft80 b) { return *this = *this * b; }
    soft80& operator/=(soft80 b) { return *this = *this / b; }

    // Not-a-numbers are unordered, the two zeros equal.
    friend constexpr bool operator==(soft80 a, soft80 b) { return order(a, b) == 0; }
    friend constexpr bool operator!=(soft80 a, soft80 b) { return order(a, b) != 0; }
    friend constexpr bool operator<(soft80 a, soft80 b) { return order(a, b) == -1; }
    friend constexpr bool operator>(soft80 a, soft80 b) { return order(a, b) == 1; }
    friend constexpr bool operator<=(soft80 a, soft80 b) { return order(a, b) <= 0; }
    friend constexpr bool operator>=(soft80 a, soft80 b)
    {
        const int o = order(a, b);
        return o == 0 || o == 1;
    }

    friend constexpr soft80 operator+(soft80 v) { return v; }
    friend constexpr soft80 operator-(soft80 v) { return v.with_sign(!signbit(v)); }
    friend constexpr soft80 fabs(soft80 v) { return v.with_sign(false); }
    friend constexpr soft80 copysign(soft80 v, soft80 s) { return v.with_sign(signbit(s)); }
    friend constexpr bool signbit(soft80 v) { return v.bits_.sign_exponent >> 15; }
    friend constexpr bool isfinite(soft80 v) { return (v.bits_.sign_exponent & 0x7fff) != 0x7fff; }
    friend constexpr bool isinf(soft80 v) { return !isfinite(v) && v.bits_.significand << 1 == 0; }
    friend constexpr bool isnan(soft80 v) { return !isfinite(v) && v.bits_.significand << 1 != 0; }

private:
    bits80 bits_{0, 0};

    constexpr soft80 with_sign(bool negative) const
    {
        return bits80{bits_.significand,
                      std::uint16_t((bits_.sign_exponent & 0x7fff) | negative << 15)};
    }

    // -1, 0 or 1 as a is below, equal to or above b; 2 when unordered.
    // Canonical encodings of one sign order as (exponent field, significand).
    static constexpr int order(soft80 a, soft80 b)
    {
        if (isnan(a) || isnan(b))
            return 2;
        const bits80 x = a.bits_, y = b.bits_;
        if (((x.sign_exponent | y.sign_exponent) & 0x7fff) == 0 && (x.significand | y.significand) == 0)
            return 0;  // two zeros
        const bool negative = signbit(a);
        if (negative != signbit(b))
            return negative ? -1 : 1;
        const int fx = x.sign_exponent & 0x7fff, fy = y.sign_exponent & 0x7fff;
        if (fx == fy && x.significand == y.significand)
            return 0;
        const bool larger = fx != fy ? fx > fy : x.significand > y.significand;
        return larger != negative ? 1 : -1;
    }

    // m * 2^e, m != 0, in the normal range of the format.
    static constexpr bits80 normalized(bool negative, std::uint64_t m, int e)
    {
        const int shift = __builtin_clzll(m);
        return {m << shift, std::uint16_t(negative << 15 | (e + 63 - shift + 16383))};
    }

    // A binary interchange value from its bits: a not-a-number comes out
    // quiet, with its payload at the top of the significand.
    template <int fraction, int exponent_bits>
    static constexpr bits80 load_binary(std::uint64_t u)
    {
        constexpr int all_ones = (1 << exponent_bits) - 1, bias = all_ones >> 1;
        const bool negative = u >> (fraction + exponent_bits);
        const int exponent = int(u >> fraction) & all_ones;
        const std::uint64_t f = u & ((std::uint64_t(1) << fraction) - 1);
        const std::uint16_t sign = std::uint16_t(negative << 15);
        if (exponent == all_ones)
            return {std::uint64_t(1) << 63 | (f ? std::uint64_t(1) << 62 | f << (63 - fraction) : 0),
                    std::uint16_t(sign | 0x7fff)};
        if (exponent == 0)
            return f ? normalized(negative, f, 1 - bias - fraction) : bits80{0, sign};
        return normalized(negative, f | std::uint64_t(1) << fraction, exponent - bias - fraction);
    }

    template <class T>
    static constexpr bits80 load(T v)
    {
        if constexpr (std::is_same_v<T, float>) {
            return load_binary<23, 8>(__builtin_bit_cast(std::uint32_t, v));
        } else if constexpr (std::is_same_v<T, double>) {
            return load_binary<52, 11>(__builtin_bit_cast(std::uint64_t, v));
        } else {
            static_assert(std::is_integral_v<T> && sizeof(T) <= 8);
            bool negative = false;
            if constexpr (std::is_signed_v<T>)
                negative = v < 0;
            const std::uint64_t m = negative ? 0 - std::uint64_t(v) : std::uint64_t(v);
            return m ? normalized(negative, m, 0) : bits80{0, 0};
        }
    }
};

}  // namespace xmath
