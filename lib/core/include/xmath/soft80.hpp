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

    explicit operator float() const { return soft80_to_float(bits_); }
    explicit operator double() const { return soft80_to_double(bits_); }

    friend soft80 operator+(soft80 a, soft80 b) { return soft80_add(a, b); }
    friend soft80 operator-(soft80 a, soft80 b) { return soft80_subtract(a, b); }
    friend soft80 operator*(soft80 a, soft80 b) { return soft80_multiply(a, b); }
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
