// The arithmetic of soft80 (the x87 extended format in software) in 64- and
// 128-bit integers.
//
// Each operation forms its exact result as a 128-bit integer times a power
// of two, with a sticky flag for nonzero bits beyond it where the integer
// cannot hold them all, and rounds it once by the rule of soft80.hpp
// (round_up): a normal result with round_normal, as the inline operations
// do, the others with round_to. The x87 rounds an underflowing result once,
// on the grid of its smallest exponent, and the stores to float and double
// do the same on theirs; round_to does both.
#include "xmath/soft80.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace xmath {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The exponent field of infinities and not-a-numbers and the bias, for the
// extended format, double and float; precision counts the leading bit.
struct format {
    int precision, bias, all_ones;
};
constexpr format extended{64, 16383, 0x7fff};
constexpr format binary64{53, 1023, 0x7ff};
constexpr format binary32{24, 127, 0xff};

constexpr u64 integer_bit = u64(1) << 63;
constexpr u64 quiet_bit = u64(1) << 62;
using soft80_detail::round_normal;
using soft80_detail::round_up;

// m / 2^k as its integer part and the rest below it (scaled as round_up
// takes it). Bits beyond the 128 of the rest leave a 1 in its last bit,
// which keeps it off zero and one half.
struct split {
    u128 kept, rest;
};

constexpr split split_at(u128 m, int k)
{
    if (k <= 0)
        return {m << -k, 0};
    if (k < 128)
        return {m >> k, m << (128 - k)};
    if (k == 128)
        return {0, m};
    if (k < 256)
        return {0, m >> (k - 128) | u128(m << (256 - k) != 0)};
    return {0, u128(m != 0)};
}

constexpr int bit_length(u128 m)
{
    const u64 hi = u64(m >> 64);
    return hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(u64(m));
}

// A finite value of the format: biased exponent (0 for subnormals and zero,
// all ones for an overflow to infinity) and the significand with its leading
// bit.
struct rounded {
    int exponent;
    u64 significand;
};

// (m + sticky) * 2^e rounded to the format, m != 0, where a sticky value
// lies strictly between m and m + 1 (nonzero bits beyond the last of m).
template <const format& f>
rounded round_to(int e, u128 m, bool sticky)
{
    const int top = e + bit_length(m) - 1;  // 2^top <= m * 2^e < 2^(top + 1)
    int exponent = top + f.bias;
    int k = bit_length(m) - f.precision;  // bits of m below the kept ones
    if (exponent < 1) {                   // subnormal: the smallest exponent's grid
        k += 1 - exponent;
        exponent = 1;
    }
    auto [kept, rest] = split_at(m, k);
    if (round_up(kept, rest | sticky)) {
        ++kept;
        if (kept >> f.precision) {  // carried into a new leading bit
            kept >>= 1;
            ++exponent;
        }
    }
    if (exponent >= f.all_ones)
        return {f.all_ones, u64(1) << (f.precision - 1)};
    if (!(kept >> (f.precision - 1)))
        exponent = 0;
    return {exponent, u64(kept)};
}

// The value classes and fields.
constexpr bool negative(bits80 a) { return a.sign_exponent >> 15; }
constexpr int field(bits80 a) { return a.sign_exponent & 0x7fff; }
constexpr bool is_nan(bits80 a) { return field(a) == 0x7fff && a.significand << 1; }
constexpr bool is_inf(bits80 a) { return field(a) == 0x7fff && !(a.significand << 1); }
constexpr bool is_zero(bits80 a) { return field(a) == 0 && a.significand == 0; }

constexpr std::uint16_t sign(bool negative) { return std::uint16_t(negative << 15); }
constexpr bits80 zero(bool negative) { return {0, sign(negative)}; }
constexpr bits80 infinity(bool negative) { return {integer_bit, std::uint16_t(sign(negative) | 0x7fff)}; }

// The x87's result of an invalid operation.
constexpr bits80 default_nan{integer_bit | quiet_bit, 0xffff};

// A finite value as m * 2^e.
struct parts {
    u64 m;
    int e;
};

constexpr parts unpack(bits80 a)
{
    return {a.significand, (field(a) ? field(a) : 1) - extended.bias - 63};
}

// The same with m shifted up to its integer bit (m != 0).
constexpr parts unpack_normalized(bits80 a)
{
    parts p = unpack(a);
    const int shift = std::countl_zero(p.m);
    return {p.m << shift, p.e - shift};
}

// (m + sticky) * 2^e rounded to the extended format, m != 0. Shifted up to
// bit 127, m keeps its sticky flag in the last bit: below the rounding
// place, or in a rest that has nothing else where m is short.
bits80 result(bool negative, int e, u128 m, bool sticky = false)
{
    const int shift = 128 - bit_length(m);
    bits80 normal;
    if (round_normal(negative, e - shift + extended.bias + 127, m << shift | sticky, normal))
        return normal;
    const rounded r = round_to<extended>(e, m, sticky);
    return {r.significand, std::uint16_t(sign(negative) | r.exponent)};
}

// The x87's choice among not-a-number operands: the larger significand (a
// quiet one beats a signalling one, whose bit 62 is clear), on a tie the
// positive one; made quiet.
bits80 nan_result(bits80 a, bits80 b)
{
    bits80 r = a;
    if (!is_nan(a) ||
        (is_nan(b) && (b.significand > a.significand ||
                       (b.significand == a.significand && !negative(b)))))
        r = b;
    r.significand |= quiet_bit;
    return r;
}

// a + b, with b negated for a subtraction (a not-a-number keeps its sign).
bits80 add(bits80 a, bits80 b, bool subtract)
{
    if (is_nan(a) || is_nan(b))
        return nan_result(a, b);
    bool sa = negative(a), sb = negative(b) != subtract;
    if (is_inf(a) || is_inf(b)) {
        if (is_inf(a) && is_inf(b) && sa != sb)
            return default_nan;
        return infinity(is_inf(a) ? sa : sb);
    }
    parts x = unpack(a), y = unpack(b);
    if (x.e < y.e || (x.e == y.e && x.m < y.m)) {
        std::swap(x, y);
        std::swap(sa, sb);
    }
    // |x| >= |y|. With the integer bit at bit 126 the sum has room above,
    // and 63 bits below for the aligned y; what y loses beyond them leaves
    // a sticky 1 in the last bit, far below the rounding place even after
    // the one-bit cancellation that is all a far y can cause.
    const u128 mx = u128(x.m) << 63;
    const auto [kept, rest] = split_at(u128(y.m) << 63, x.e - y.e);
    const u128 my = kept | (rest != 0);
    const u128 m = sa == sb ? mx + my : mx - my;
    if (m == 0)  // exact zero: -0 only for the sum of two negative zeros
        return zero(sa && sb);
    return result(sa, x.e - 63, m);
}

}  // namespace

bits80 soft80_add(bits80 a, bits80 b) { return add(a, b, false); }
bits80 soft80_subtract(bits80 a, bits80 b) { return add(a, b, true); }

bits80 soft80_multiply(bits80 x, bits80 y)
{
    if (is_nan(x) || is_nan(y))
        return nan_result(x, y);
    const bool s = negative(x) != negative(y);
    if (is_inf(x) || is_inf(y))
        return is_zero(x) || is_zero(y) ? default_nan : infinity(s);
    if (is_zero(x) || is_zero(y))
        return zero(s);
    const parts p = unpack(x), q = unpack(y);
    return result(s, p.e + q.e, u128(p.m) * q.m);
}

bits80 soft80_divide(bits80 x, bits80 y)
{
    if (is_nan(x) || is_nan(y))
        return nan_result(x, y);
    const bool s = negative(x) != negative(y);
    if (is_inf(x))
        return is_inf(y) ? default_nan : infinity(s);
    if (is_inf(y))
        return zero(s);
    if (is_zero(y))
        return is_zero(x) ? default_nan : infinity(s);
    if (is_zero(x))
        return zero(s);
    // Both significands normalized, p.m * 2^k / q.m lies in [2^63, 2^64)
    // with k = 63 where p.m >= q.m, else 64. The bit below its 64 is whether
    // twice the remainder reaches q.m, and what is left the sticky flag.
    const parts p = unpack_normalized(x), q = unpack_normalized(y);
    const int k = p.m >= q.m ? 63 : 64;
    const u128 n = u128(p.m) << k;
    const u64 quotient = u64(n / q.m), remainder = u64(n - u128(quotient) * q.m);
    const u128 twice = u128(remainder) << 1;
    const bool half = twice >= q.m;
    return result(s, p.e - q.e - k - 1, u128(quotient) << 1 | half, twice != (half ? q.m : 0));
}

namespace {

// s = floor(sqrt(n)) and n - s^2, for n in [2^126, 2^128). The double
// square root of the top bits is within 2^12 of s; one Newton step in
// integers brings any start to s or above, here to s or s + 1. (The
// conversions go through signed integers below 2^63: no branches.)
std::pair<u64, u128> isqrt(u128 n)
{
    const double root = std::sqrt(double(std::int64_t(n >> 66))) * 0x1p33;  // in [2^63, 2^64]
    u64 s = u64(std::int64_t(std::min(root, 0x1.fffffffffffffp63) - 0x1p63)) + (u64(1) << 63);
    const u128 next = (s + n / s) / 2;
    s = next >> 64 ? ~u64(0) : u64(next);
    while (u128(s) * s > n)
        --s;
    return {s, n - u128(s) * s};
}

}  // namespace

bits80 soft80_sqrt(bits80 x)
{
    if (is_nan(x))
        return nan_result(x, x);
    if (is_zero(x))
        return x;
    if (negative(x))
        return default_nan;
    if (is_inf(x))
        return x;
    // n = m * 2^k in [2^126, 2^128) with e - k even. The root s has 64
    // bits; it is never a tie (the square of an odd 65-bit number has more
    // than 64 significant bits), so the bit below is whether n lies above
    // (s + 1/2)^2 = s^2 + s + 1/4, and the rest is sticky.
    const parts p = unpack_normalized(x);
    const int k = p.e & 1 ? 63 : 64;
    const auto [s, r] = isqrt(u128(p.m) << k);
    return result(false, (p.e - k) / 2 - 1, u128(s) << 1 | (r > s), r != 0);
}

namespace {

// The store to a binary format: its bits, in the low bits of the result.
template <const format& f>
u64 store_binary(bits80 x)
{
    const int fraction = f.precision - 1;
    const u64 sign_bit = u64(negative(x)) << (fraction + std::bit_width(unsigned(f.all_ones)));
    const u64 all_ones = u64(f.all_ones) << fraction;
    if (is_nan(x))  // the payload's top bits, made quiet
        return sign_bit | all_ones | (x.significand | quiet_bit) << 1 >> (64 - fraction);
    if (is_inf(x))
        return sign_bit | all_ones;
    if (is_zero(x))
        return sign_bit;
    const parts p = unpack(x);
    const rounded r = round_to<f>(p.e, p.m, false);
    const u64 fraction_mask = (u64(1) << fraction) - 1;
    return sign_bit | u64(r.exponent) << fraction | (r.significand & fraction_mask);
}

}  // namespace

float soft80_to_float(bits80 x)
{
    return std::bit_cast<float>(std::uint32_t(store_binary<binary32>(x)));
}

double soft80_to_double(bits80 x) { return std::bit_cast<double>(store_binary<binary64>(x)); }

bits80 soft80_trunc(bits80 x)
{
    if (is_nan(x))
        return nan_result(x, x);
    if (is_inf(x) || is_zero(x))
        return x;
    const int e = unpack(x).e;
    if (e >= 0)  // whole already
        return x;
    if (e <= -64)  // below 1 (a normal number keeps its integer bit above)
        return zero(negative(x));
    x.significand &= ~u64(0) << -e;
    return x;
}

std::int64_t soft80_to_int64(bits80 x)
{
    constexpr std::int64_t indefinite = INT64_MIN;
    if (field(x) == 0x7fff)
        return indefinite;
    const parts p = unpack(x);
    if (p.e >= 0)  // |v| >= 2^63
        return indefinite;
    auto [kept, rest] = split_at(p.m, -p.e);
    if (round_up(kept, rest))
        ++kept;
    if (kept > u64(INT64_MAX))  // also -2^63, which is INT64_MIN itself
        return indefinite;
    return negative(x) ? -std::int64_t(kept) : std::int64_t(kept);
}

}  // namespace xmath
