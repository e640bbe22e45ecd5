// sin, cos, sincos and tan, correctly rounded in the 80-bit format.
//
// Reduction: |x| = k pi/512 + r, |r| <= (1/2 + 2^-6) pi/512 < 2^-8.3, and
// k mod 1024 = 256 q + i: x lies at r from i pi/512 in quadrant q.
//  - |x| < 2^-8: none (the direct evaluation below).
//  - 2^-8 <= |x| < 2^49: additive (Cody-Waite), in 192-bit integers: k from
//    a 64-bit 512/pi (within 2^-6 of |x| 512/pi, so the nearest integer or
//    a neighbour within the bound on r), then r = |x| - k P exactly, with
//    P = pi/512 rounded to 192 bits after the point: |r error| < k 2^-193
//    < 2^-136.6.
//  - larger: Payne-Hanek, |x| times 192 bits of 2/pi from the table (the
//    bits past the window cost below 2^-118 of a step, 2^-125.3 in r).
//  80-bit values come at least 2^-75.54 close to the multiples of pi/2 (at
//  x = 0xf28ab66522546ee1 2^10531; tools/crmath-gen/trig.cpp --bound
//  proves it with continued fractions). Only there, i = 0, must r be known
//  relative to its size: below 2^-32 the fast phase redoes the reduction
//  with 512 bits of 2/pi (error below 2^-438 of a step, 2^-369 relative).
//
// Fast phase, integer fixed point, rho = |r| <= 2^-8.3, Taylor series:
//   u = sin rho = rho - rho^3 (1/3! - rho^2/5! + rho^4/7!),
//   v = 1 - cos rho = rho^2/2 - rho^4 (1/4! - rho^2/6! + rho^4/8!),
//   t = tan rho = rho + rho^3 (1/3 + 2 rho^2/15 + 17 rho^4/315 + 62 rho^6/2835)
// (omitted terms below 2^-93 absolute), rho and rho^2 in 128-bit words, the
// rest in 64-bit words. rho^3 in 64 bits (within 2.5 units of 2^-88) and
// the brackets (3 units of 2^-66 or 2^-65) dominate:
//   |u error| < 2^-87.9,  |v error| < 2^-97.9,  |t error| < 2^-86.8.
//  - i != 0: S, C = sin, cos (i pi/512) rounded to 128 bits,
//      sin(i pi/512 + r) = S - S v + sgn(r) C u,  cos(...) = C - C v - sgn(r) S u,
//    within 2^-87.8: 2^41 units of 2^-128 to the rounding test. Both lie in
//    (2^-8.35, 1), so the relative error is below 2^-79.4.
//    tan(i pi/512 + r) = (T + sgn(r) t) / (1 - sgn(r) T t), T = tan(i pi/512)
//    rounded to 127 bits (for i > 128 the reciprocal of that form at 256 - i,
//    so T <= 1). The numerator n exceeds 2^-8.44 and the denominator is
//    within 2^-8.3 of 1, so the quotient is within a relative 2^-86.8/n +
//    2^-86.79 < 2^(c - 85.79), c the leading zeros of n below 1. The
//    division adds 2^-95.4: the denominator's reciprocal in double from
//    rho and T (within 2^-50.2), computed while the integers go on, then
//    one Newton step in integers.
//  - i = 0: sin r = r (1 - rho^2 h) and tan r = r (1 + rho^2 h') on the
//    normalised rho: the correction rho^2 h to a relative 2^-59.8 (rho^2 from
//    the top 64 bits of rho, h from the fixed-point brackets), so within
//    2^-59 d + 2 units, d the correction; cot r = 1 / tan r by the same
//    division;
//    cos r = 1 - v within 2^31 units of 2^-128, or for rho < 2^-34, where
//    v < 2^-69, 1 - 2^-69 within 2^-68.
//  - 2^-32 <= |x| < 2^-8, direct: x = m 2^(e-63) exactly, x^2 from m^2,
//    sin x = x (1 - x^2 h) and tan x = x (1 + x^2 h') with the brackets
//    above (4.3 and 4 units for rho < 2^-8): the correction x x^2 h to a
//    relative 2^-59.8 (x^2's top 64 bits 2^-62, h 2^-61.3, x x^2's top
//    word 2^-61), within 2^-59 d + 3 units of 2^(e-127) (tan: 2^(e-126)),
//    d the correction; cos x = 1 - v as above, within 2^32 units of 2^-128
//    (v within 2^-97 for x < 2^-8).
//  The rounding test then fails, and the accurate phase runs, in about one
//  call in 10^5 to 10^6 (crcheck's zones).
//
// Accurate phase, 256-bit mp: |x| = k pi/64 + r with 512 bits of 2/pi (no
// reduction below 2^-6), |r| <= pi/128, r within 2^-253 relative
// (2^-441 steps on |r| >= 2^-75.54 when i = 0, the truncation to 256 bits
// and the product by pi/64). sin r and cos r by Taylor series to r^29 and
// r^28 (first omitted terms below 2^-268 relative) within 2^-254;
// sin(i pi/64 + r) = S cos r + C sin r and cos likewise with 256-bit S, C:
// the terms are at most 1.03, the result at least sin(pi/128) > 2^-5.35,
// so within 2^-246; tan as their quotient within 2^-245. Rounded against
// 2^-240, far beyond the published hard cases (87 equal bits after the
// rounding bit need 2^-152).
//
// Exact cases: sin, cos and tan of x != 0 are transcendental (Lindemann), so
// never representable or a midpoint: only x = 0 is exact, and the accurate
// phase always decides. |x| < 2^-32: x - sin x < x^3/6 and tan x - x < x^3/3
// stay below half an ulp of x, 1 - cos x < x^2/2 < 2^-65 below half an ulp
// under 1, so sin x = tan x = x and cos x = 1 after rounding.
#include "trig.hpp"

#include "fixed128.hpp"
#include "long_double.hpp"
#include "mp.hpp"
#include "probe.hpp"
#include "round.hpp"
#include "trig_tables.hpp"

#define XMATH_INLINE [[gnu::always_inline]] inline

namespace xmath::crmath {
namespace detail {
namespace trig {
namespace {

using namespace trig_data;

constexpr u128 one128 = 1;

inline u128 join(u64 hi, u64 lo) { return u128(hi) << 64 | lo; }

// ---- Reduction ----

// Bits [n, n + 64) of the table of 2/pi, most significant first.
inline u64 table_bits(int n)
{
    const int j = n >> 6, s = n & 63;
    return u64(((u128(two_over_pi[j]) << 64 | two_over_pi[j + 1]) << s) >> 64);
}

template <int N>
inline reduction<N> reduce(u64 m, int e, int K)
{
    // x 2^K/(2 pi) = m 2^(e - 65 + K) sum b_i 2^-i over the bits of 2/pi:
    // the bits i <= e - 65 give multiples of 2^K, so the window starts at
    // i = e - 64 (table bit e + 63), and m times the window, mod 2^(64N),
    // is (x 2^K/(2 pi) mod 2^K) 2^(64N - K) less the window's tail.
    const int n0 = e + 63;
    u64 w[N], p[N];
    for (int j = 0; j < N; ++j)
        w[N - 1 - j] = table_bits(n0 + 64 * j);
    u64 carry = 0;
    for (int j = 0; j < N; ++j) {
        const u128 t = u128(m) * w[j] + carry;
        p[j] = u64(t);
        carry = u64(t >> 64);
    }
    reduction<N> r;
    r.k = unsigned(p[N - 1] >> (64 - K));
    for (int j = N - 1; j > 0; --j)
        p[j] = p[j] << K | p[j - 1] >> (64 - K);
    p[0] <<= K;
    // f >= 1/2: the next integer, and |f - 1| (negated without a branch).
    r.neg = p[N - 1] >> 63;
    r.k = (r.k + r.neg) & ((1u << K) - 1);
    const u64 mask = -u64(r.neg);
    u64 c = r.neg;
    for (int j = 0; j < N; ++j) {
        const u64 t = (p[j] ^ mask) + c;
        c = t < c;
        r.f[j] = t;
    }
    return r;
}

constexpr u128 pi_512 = u128(pi_512_135[0]) << 64 | pi_512_135[1];   // pi/512 2^135

// Payne-Hanek with 192 bits: R = |f| pi/512 2^136 within 2^10.65 (the
// window) + 6 (the product) units.
[[gnu::noinline]] void reduce_huge(u64 m, int e, fast_arg& a)
{
    const reduction<3> red = reduce<3>(m, e, 10);
    a.neg = red.neg;
    a.r = mul128hi(join(red.f[2], red.f[1]), pi_512) << 1;
    a.r_err = 1 << 11;
    a.q = red.k >> 8;
    a.i = red.k & 255;
}

// i = 0 with rho < 2^-32: rho again from 512 bits of 2/pi, normalised.
[[gnu::noinline]] void reduce_long(u64 m, int e, fast_arg& a)
{
    const reduction<8> red = reduce<8>(m, e, 10);
    int top = 7;
    while (top > 0 && red.f[top] == 0)
        --top;
    // |f| >= 2^-68.2 (the bound above over pi/512), so the leading bit is in
    // f[6] or f[7], and the two words below complete its top 128 bits.
    const int z = __builtin_clzll(red.f[top]);
    const u128 hi = join(red.f[top], red.f[top - 1]);
    const u128 f = z ? hi << z | red.f[top - 2] >> (64 - z) : hi;
    const int lead = 64 * top + 63 - z - 511;   // |f| = f 2^(lead - 128)
    // rho = f pi/512 2^(lead - 128) = p 2^(lead - 135), p in [2^126, 2^128):
    // below 1 unit from truncating |f|, 1 from pi/512's rounding and 3 from
    // the product, doubled by the shift.
    u128 p = mul128hi(f, pi_512);
    int er = lead - 8;
    if (!(p >> 127)) {
        p <<= 1;
        er -= 1;
    }
    a.neg = red.neg;
    a.q = red.k >> 8;
    a.rn = p;
    a.er = er;
    a.rn_err = 10;
    a.r = shr128(p, -9 - er);
    a.r_err = 2;
}

XMATH_INLINE void reduce_fast(u64 m, int e, fast_arg& a)
{
    if (e <= 48) {
        // k = |x| 512/pi rounded, |x| 512/pi = m k_estimate 2^(e - 119): the
        // estimate's error 2^-64.35 relative and the dropped low word (2^(e -
        // 55)) stay below 2^-6 for e <= 48.
        const int sh = 55 - e;
        const u64 k = (mulhi(m, k_estimate) + (u64(1) << (sh - 1))) >> sh;
        // |x| 2^192 mod 2^192 in words 2:1 (word 0 is zero), less k P.
        const u128 x12 = u128(m) << (e + 65);
        const u128 t0 = u128(k) * pi_512_192[0];
        const u128 t1 = u128(k) * pi_512_192[1] + u64(t0 >> 64);
        const u128 kp12 = t1 + (u128(k * pi_512_192[2]) << 64);
        const u64 r0 = -u64(t0);
        const u128 r12 = x12 - kp12 - (r0 != 0);
        // |r|: the 192-bit r12:r0 complemented when negative (-r less
        // 2^-192), without a branch.
        a.neg = r12 >> 127;
        const u64 m0 = -u64(a.neg);
        const u128 hi = r12 ^ join(m0, m0);
        a.r = hi << 8 | (r0 ^ m0) >> 56;   // |r| 2^136, within 0.7 + 1 units
        a.r_err = 2;
        a.q = unsigned(k >> 8) & 3;
        a.i = unsigned(k) & 255;
    } else {
        reduce_huge(m, e, a);
    }
    if (a.i == 0) {
        if (a.r >> 104) {
            const int z = clz128(a.r);
            a.rn = a.r << z;
            a.er = -9 - z;
            a.rn_err = a.r_err << z;
        } else {
            reduce_long(m, e, a);
        }
    }
}

// ---- Fast phase ----

// Powers of rho from R = rho 2^136, truncated.
struct powers {
    u128 r;    // rho 2^136
    u64 r1;    // rho 2^72
    u128 p;    // rho^2 2^144, within 3 units
    u64 p1;    // rho^2 2^80
    u64 q;     // rho^4 2^96, within 2.4 units
};

XMATH_INLINE powers powers_of(u128 r)
{
    powers s;
    s.r = r;
    s.r1 = u64(r >> 64);
    s.p = u128(s.r1) * s.r1 + (u128(mulhi(s.r1, u64(r))) << 1);
    s.p1 = u64(s.p >> 64);
    s.q = mulhi(s.p1, s.p1);
    return s;
}

// (1/3! - rho^2/5! + rho^4/7!) 2^66 from p1 = rho^2 2^80 and q = rho^4
// 2^96: within 2.75 units for rho <= 2^-8.3, 4.3 for rho < 2^-8.
XMATH_INLINE u64 sin_tail(u64 p1, u64 q) { return s3 - mulhi(p1, s5) + mulhi(q, s7); }
XMATH_INLINE u64 sin_tail(const powers& s) { return sin_tail(s.p1, s.q); }

// (1/3 + 2 rho^2/15 + 17 rho^4/315 + 62 rho^6/2835) 2^65: within 3.2 units
// for rho <= 2^-8.3, 4 for rho < 2^-8.
XMATH_INLINE u64 tan_tail(u64 p1, u64 q) { return t3 + mulhi(p1, t5) + mulhi(q, t7 + mulhi(p1, t9)); }
XMATH_INLINE u64 tan_tail(const powers& s) { return tan_tail(s.p1, s.q); }

// sin rho 2^136: rho^3 2^88 (within 2.5 units) times the tail.
XMATH_INLINE u128 sin_rho(const powers& s)
{
    const u64 y = mulhi(s.p1, s.r1);
    return s.r - (u128(mulhi(y, sin_tail(s))) << 46);
}

// tan rho 2^136.
XMATH_INLINE u128 tan_rho(const powers& s)
{
    const u64 y = mulhi(s.p1, s.r1);
    return s.r + (u128(mulhi(y, tan_tail(s))) << 47);
}

// (1 - cos rho) 2^144 from p = rho^2 2^144, p1 and q.
XMATH_INLINE u128 one_minus_cos(u128 p, u64 p1, u64 q)
{
    const u64 g = c4 - mulhi(p1, c6) + mulhi(q, c8);   // (1/4! - rho^2/6! + rho^4/8!) 2^68
    return (p >> 1) - (u128(mulhi(q, g)) << 44);
}
XMATH_INLINE u128 one_minus_cos(const powers& s) { return one_minus_cos(s.p, s.p1, s.q); }

XMATH_INLINE fast_value fixed_value(bool neg, int e, u128 mag, u64 err)
{
    fast_value v;
    v.neg = neg;
    v.e = e;
    v.mag = mag;
    v.err = err;
    return v;
}

// sin b (cos_b false) or cos b, b = i pi/512 +- rho, i != 0, from
// u = sin rho 2^136 and v = (1 - cos rho) 2^144.
XMATH_INLINE fast_value table_sincos(const u64* t, bool cos_b, bool neg_r, u128 u, u128 v)
{
    const int ia = 2 * cos_b, ib = 2 - ia;   // A = S or C, B the other
    const u128 a = join(t[ia], t[ia + 1]), b = join(t[ib], t[ib + 1]);
    const u128 av = mul128hi(a, v) >> 16, bu = mul128hi(b, u) >> 8;
    const u128 m = -u128(neg_r != cos_b);   // all ones: less B u
    return fixed_value(false, -1, a - av + ((bu ^ m) - m), u64(1) << 41);
}

// sin(+-rho) relative to rho = rn 2^(er - 127): rn (1 - rho^2 h), where
// rho^2 h = w 2^(2 er - 64), w = (rn's top word squared over 2^64) h 2^66
// over 2^64.
XMATH_INLINE fast_value small_sin(const fast_arg& a, const powers& s)
{
    const u64 n1 = u64(a.rn >> 64);
    const u64 w = mulhi(mulhi(n1, n1), sin_tail(s));
    const u128 d = shr128(mul128x64hi(a.rn, w), -2 * a.er);
    return fixed_value(a.neg, a.er, a.rn - d, a.rn_err + u64(d >> 59) + 2);
}

// cos rho: 1 - v, or for rho < 2^-34 (v < 2^-69) 1 - 2^-69 within 2^-68.
XMATH_INLINE fast_value small_cos(const fast_arg& a, const powers& s)
{
    if (a.er <= -35)
        return fixed_value(false, -1, -(one128 << 59), u64(1) << 60);
    return fixed_value(false, -1, -(one_minus_cos(s) >> 16), u64(1) << 31);
}

// n/d 2^117, for d 2^-127 in [2^-8.5, 2) and n/d in (2^-8.5, 2^8.5), from
// y, a double within a relative 2^-50 of 2^127/d (computed beforehand, off
// the critical path): q0 = n y and e = 1 - d y in integers, then n/d =
// q0/(1 - e) is q0 (1 + e) within e^2/(1 - e) < 2^-99.9; with the
// truncations (of q0 to its top 62 bits before the product by e, 2^-95.5;
// the rest below 2^-110) within a relative 2^-95.4.
XMATH_INLINE u128 divide(u128 n, u128 d, double y)
{
    const u64 yi = u64(std::int64_t(y * 0x1p54));   // y 2^54 < 2^63, truncated
    const u128 q0 = mul128x64hi(n, yi);             // n y 2^117 < 2^125.5
    const auto e = std::int64_t(i128((one128 << 117) - mul128x64hi(d, yi)) >> 5);   // e 2^112, |e| < 2^62
    return q0 + u128((i128(std::int64_t(q0 >> 63)) * e) >> 49);                   // + q0 e 2^117
}

XMATH_INLINE fast_value sin_value(const fast_arg& a, unsigned quadrant_shift, bool neg_x)
{
    const unsigned q = (a.q + quadrant_shift) & 3;
    const powers s = powers_of(a.r);
    fast_value v;
    if (a.i == 0)
        v = q & 1 ? small_cos(a, s) : small_sin(a, s);
    else
        v = table_sincos(sincos_table[a.i], q & 1, a.neg, sin_rho(s), one_minus_cos(s));
    v.neg ^= (q >= 2) ^ neg_x;
    return v;
}

XMATH_INLINE fast_value tan_value(const fast_arg& a, bool neg_x)
{
    const powers s = powers_of(a.r);
    const bool odd = a.q & 1;
    if (a.i == 0) {
        // t/2 = (rn + rn rho^2 h')/2 in rn's units, as in small_sin.
        const u64 n1 = u64(a.rn >> 64);
        const u64 w = mulhi(mulhi(n1, n1), tan_tail(s));   // rho^2 h' 2^(63 - 2 er)
        const u128 d = shr128(mul128x64hi(a.rn, w), -2 * a.er);
        const u128 t = (a.rn >> 1) + d;
        const u64 err = (a.rn_err >> 1) + u64(d >> 59) + 3;
        if (!odd)
            return fixed_value(a.neg != neg_x, a.er + 1, t, err);
        // -cot(+-rho) = -+1/t = 2^(126 - er)/t, t in [2^126, 2^128) units:
        // within a relative 2^(bits(err) - 126) and the division's.
        const u128 q = divide(one128 << 126, t, 0x1p62 / double(std::int64_t(t >> 65)));
        return fixed_value(!a.neg != neg_x, 10 - a.er, q,
                           u64(q >> (126 - (64 - __builtin_clzll(err)))) + u64(q >> 94) + 2);
    }
    // tan(i pi/512 + r) = (T + t)/(1 - T t) with t = tan r, or for i > 128
    // 1 / tan((256 - i) pi/512 - r): the same form, inverted. q odd: -1/tan.
    const bool swap = a.i > 128;
    const unsigned j = swap ? 256 - a.i : a.i;
    const u128 tv = join(tan_table[j][0], tan_table[j][1]);   // T 2^127
    const u128 mt = -u128(a.neg != swap);                      // all ones: r' < 0
    // The reciprocal of the denominator in double, from rho and T: within
    // a relative 2^-50.2 (the numerator loses at most a factor 2.1 to
    // cancellation, above 2^-8.44), while the integers go on.
    const double rd = double(std::int64_t(s.r1 >> 1)) * 0x1p-71, r2 = rd * rd;
    const double td = rd + rd * r2 * ((1.0 / 3) + r2 * ((2.0 / 15) + r2 * (17.0 / 315)));
    const double Td = double(std::int64_t(tan_table[j][0] >> 1)) * 0x1p-62;
    const double sd = a.neg != swap ? -td : td;
    const double y = 1 / (swap != odd ? Td + sd : 1 - Td * sd);
    const u128 t = tan_rho(s);                                 // t 2^136
    const u128 t127 = t >> 9, prod = mul128hi(tv, t) >> 8;
    const u128 n = tv + ((t127 ^ mt) - mt);
    const u128 d = (one128 << 127) - ((prod ^ mt) - mt);
    const u128 ms = -u128(swap != odd), x = (n ^ d) & ms;     // all ones: d/n
    const u128 q = divide(n ^ x, d ^ x, y);                    // the quotient 2^117
    return fixed_value(odd != neg_x, 10, q, u64(q >> (85 - clz128(n))) + u64(q >> 94) + 4);
}

// ---- Small arguments: no reduction ----

// x^2 for |x| = m 2^(e - 63), -32 <= e <= -9, from the exact m^2.
struct square {
    u64 s;     // x^2 2^(62 - 2e), truncated: in [2^62, 2^64)
    u128 p;    // x^2 2^144, truncated
    u64 p1;    // x^2 2^80, within 2 units
    u64 q;     // x^4 2^96, within 5 units
};

XMATH_INLINE square square_of(u64 m, int e)
{
    const u128 mm = u128(m) * m;   // x^2 = mm 2^(2e - 126)
    square x2;
    x2.s = u64(mm >> 64);
    x2.p = mm >> (-2 * e - 18);
    x2.p1 = x2.s >> (-2 * e - 18);
    x2.q = mulhi(x2.p1, x2.p1);
    return x2;
}

// sin x = x (1 - x^2 h): m x^2 h in units of 2^(e - 127) is m s H 2^(2e -
// 64), H the tail, formed as (m s 2^-64) H: the product of m s's top word
// (2^-61), s (2^-62) and H (2^-61.3) is within a relative 2^-59.8.
XMATH_INLINE fast_value direct_sin(u64 m, int e, bool neg, const square& x2)
{
    const u128 d = (u128(mulhi(m, x2.s)) * sin_tail(x2.p1, x2.q)) >> (-2 * e);
    return fixed_value(neg, e, (u128(m) << 64) - d, u64(d >> 59) + 3);
}

// tan x = x (1 + x^2 h'): m x^2 h' = (m s 2^-64) H' 2^(2e) units of
// 2^(e - 126).
XMATH_INLINE fast_value direct_tan(u64 m, int e, bool neg, const square& x2)
{
    const u128 d = (u128(mulhi(m, x2.s)) * tan_tail(x2.p1, x2.q)) >> (-2 * e);
    return fixed_value(neg, e + 1, (u128(m) << 63) + d, u64(d >> 59) + 3);
}

XMATH_INLINE fast_value direct_cos(const square& x2)
{
    return fixed_value(false, -1, -(one_minus_cos(x2.p, x2.p1, x2.q) >> 16), u64(1) << 32);
}

// ---- Rounding of the fast values ----

// Rounds (-1)^neg mag 2^(e - 127) known within err units of mag's last bit,
// err < 2^62 after normalisation; the result must be a normal number (the
// fast results lie between 2^-80 and 2^80). False when undecided.
// round_normal takes mag with its top bit set, round_fixed any.
XMATH_INLINE bool round_normal(bool neg, int e, u128 mag, u64 err, bits80& out)
{
    const u64 rest = u64(mag);
    u64 kept = u64(mag >> 64) + (rest >> 63);
    if (kept == 0) {   // carried out of the top: the next binade
        kept = top_bit;
        ++e;
    }
    out = make_bits(neg, e + exp_bias, kept);
    // Decided unless rest lies within err of the midpoint 2^63: rest - 2^63
    // + err wraps past 2 err (< 2^63) exactly then.
    return rest - top_bit + err > 2 * err;
}

XMATH_INLINE bool round_fixed(bool neg, int e, u128 mag, u64 err, bits80& out)
{
    const int z = clz128(mag);
    return round_normal(neg, e - z, mag << z, err << z, out);
}

XMATH_INLINE bool round_value(const fast_value& v, bits80& out)
{
    return round_fixed(v.neg, v.e, v.mag, v.err, out);
}

// The direct value of cos, above 2^127.
XMATH_INLINE bool round_cos(const fast_value& v, bits80& out)
{
    return round_normal(false, v.e, v.mag, v.err, out);
}

// The direct values of sin and tan, at least 2^126.
XMATH_INLINE bool round_direct(const fast_value& v, bits80& out)
{
    const bool z = !(v.mag >> 127);
    return round_normal(v.neg, v.e - z, z ? v.mag << 1 : v.mag, v.err << z, out);
}

// ---- Accurate phase ----

constexpr mp mp_one = {{0, 0, 0, top_bit}, 0, false};

// |x| = (32 q + i) pi/64 + r mod 2 pi, r an mp within 2^-253 relative.
struct acc_arg {
    unsigned q, i;
    mp r;
};

acc_arg acc_reduce(u64 m, int e)
{
    if (e <= -7)
        return {0, 0, {{0, 0, 0, m}, e, false}};
    const reduction<8> red = reduce<8>(m, e, 7);
    int top = 7;
    while (top > 0 && red.f[top] == 0)
        --top;
    // Shift left so that the leading bit is bit 63 of w[7]; |f| > 2^-72
    // (the bound for i = 0; otherwise the top words may be zero, and the
    // result only needs r absolutely).
    const int z = __builtin_clzll(red.f[top] | 1);
    const int words = 7 - top;
    u64 w[8];
    for (int j = 7; j >= 0; --j) {
        const int s = j - words;
        const u64 hi = s >= 0 ? red.f[s] : 0, lo = s >= 1 ? red.f[s - 1] : 0;
        w[j] = z ? hi << z | lo >> (64 - z) : hi;
    }
    // |f| = w 2^(-512 - 64 words - z); the mp keeps the top 256 bits.
    const mp f = {{w[4], w[5], w[6], w[7]}, -1 - 64 * words - z, false};
    acc_arg a = {red.k >> 5, red.k & 31, is_zero(f) ? f : mul(f, pi_64)};
    a.r.neg = red.neg;
    return a;
}

// sin b and cos b, b = i pi/64 + r.
void acc_sincos(const acc_arg& a, mp& sb, mp& cb)
{
    const mp r2 = sqr(a.r);
    mp ps = acc_sin_coef[13], pc = acc_cos_coef[13];
    for (int k = 12; k >= 0; --k) {
        ps = add(acc_sin_coef[k], mul(r2, ps));
        pc = add(acc_cos_coef[k], mul(r2, pc));
    }
    const mp s = add(a.r, mul(a.r, mul(r2, ps)));
    const mp c = add(mp_one, mul(r2, pc));
    if (a.i == 0) {
        sb = s;
        cb = c;
        return;
    }
    const mp& st = acc_sin[a.i];
    const mp& ct = acc_cos[a.i];
    sb = add(mul(st, c), mul(ct, s));
    cb = sub(mul(ct, c), mul(st, s));
}

constexpr int acc_bits = 240;

// sin (quadrant_shift 0) or cos (1) of (-1)^neg_x |x|.
[[gnu::noinline]] bits80 accurate_sin(u64 m, int e, unsigned quadrant_shift, bool neg_x, probe::fn f)
{
    probe::accurate_phase(f);
    const acc_arg a = acc_reduce(m, e);
    mp sb, cb;
    acc_sincos(a, sb, cb);
    const unsigned q = (a.q + quadrant_shift) & 3;
    mp v = q & 1 ? cb : sb;
    v.neg ^= (q >= 2) ^ neg_x;
    bits80 r;
    if (!round80(v, acc_bits, r))
        probe::undecided(f);
    return r;
}

[[gnu::noinline]] bits80 accurate_tan(u64 m, int e, bool neg_x)
{
    probe::accurate_phase(probe::tan);
    const acc_arg a = acc_reduce(m, e);
    mp sb, cb;
    acc_sincos(a, sb, cb);
    mp v = a.q & 1 ? neg(div(cb, sb)) : div(sb, cb);
    v.neg ^= neg_x;
    bits80 r;
    if (!round80(v, acc_bits, r))
        probe::undecided(probe::tan);
    return r;
}

// |x| < 2^-32 (zero and subnormals too): x itself, canonical.
inline bits80 tiny(bits80 x)
{
    if (biased_exponent(x) == 0 && (x.significand & top_bit))
        return make_bits(sign_of(x), 1, x.significand);
    return x;
}

inline bool is_tiny(bits80 x) { return biased_exponent(x) < exp_bias - 32; }

// 2^-32 <= |x| < 2^-8, normal: the fast phase needs no reduction. The
// public functions test this first and leave the rest to noinline code, so
// that this path stays short.
constexpr int direct_e = -9;
inline bool is_direct(bits80 x)
{
    return unsigned(biased_exponent(x) - (exp_bias - 32)) <= unsigned(direct_e + 32) &&
           (x.significand & top_bit);
}

// sin (quadrant_shift 0) or cos (1: sin a quadrant on, an even function)
// of the arguments the direct path leaves.
[[gnu::always_inline]] inline bits80 sin_cos_rest(bits80 x, unsigned quadrant_shift)
{
    if (is_special(x))
        return is_inf(x) ? invalid() : quiet(x);
    if (is_tiny(x))
        return quadrant_shift ? one(false) : tiny(x);
    const unpacked a = unpack(x);
    const bool neg = quadrant_shift ? false : a.neg;
    if (probe::fast_phase()) {
        fast_arg f;
        reduce_fast(a.m, a.e, f);
        bits80 r;
        if (round_value(sin_value(f, quadrant_shift, neg), r))
            return r;
    }
    return accurate_sin(a.m, a.e, quadrant_shift, neg, quadrant_shift ? probe::cos : probe::sin);
}

[[gnu::noinline]] bits80 sin_rest(bits80 x) { return sin_cos_rest(x, 0); }
[[gnu::noinline]] bits80 cos_rest(bits80 x) { return sin_cos_rest(x, 1); }

[[gnu::noinline]] bits80 tan_rest(bits80 x)
{
    if (is_special(x))
        return is_inf(x) ? invalid() : quiet(x);
    if (is_tiny(x))
        return tiny(x);
    const unpacked a = unpack(x);
    if (probe::fast_phase()) {
        fast_arg f;
        reduce_fast(a.m, a.e, f);
        bits80 r;
        if (round_value(tan_value(f, a.neg), r))
            return r;
    }
    return accurate_tan(a.m, a.e, a.neg);
}

[[gnu::noinline]] void sincos_rest(bits80 x, bits80* s, bits80* c)
{
    if (is_special(x)) {
        *s = *c = is_inf(x) ? invalid() : quiet(x);
        return;
    }
    if (is_tiny(x)) {
        *s = tiny(x);
        *c = one(false);
        return;
    }
    const unpacked a = unpack(x);
    bool s_done = false, c_done = false;
    if (probe::fast_phase()) {
        fast_arg f;
        reduce_fast(a.m, a.e, f);
        const powers p = powers_of(f.r);
        fast_value sb, cb;
        if (f.i == 0) {
            sb = small_sin(f, p);
            cb = small_cos(f, p);
        } else {
            const u128 u = sin_rho(p), v = one_minus_cos(p);
            sb = table_sincos(sincos_table[f.i], false, f.neg, u, v);
            cb = table_sincos(sincos_table[f.i], true, f.neg, u, v);
        }
        // sin x = sb, cb, -sb, -cb and cos x = cb, -sb, -cb, sb by quadrant.
        const bool odd = f.q & 1;
        s_done = round_fixed((odd ? cb.neg : sb.neg) != ((f.q >= 2) != a.neg), odd ? cb.e : sb.e,
                             odd ? cb.mag : sb.mag, odd ? cb.err : sb.err, *s);
        c_done = round_fixed((odd ? sb.neg : cb.neg) != (((f.q + 1) & 3) >= 2), odd ? sb.e : cb.e,
                             odd ? sb.mag : cb.mag, odd ? sb.err : cb.err, *c);
        if (s_done && c_done)
            return;
    }
    // Rare: the accurate phase for what is left (the reduction twice then
    // costs nothing measurable).
    if (!s_done)
        *s = accurate_sin(a.m, a.e, 0, a.neg, probe::sin);
    if (!c_done)
        *c = accurate_sin(a.m, a.e, 1, false, probe::cos);
}

}  // namespace

reduction<3> reduce3(u64 m, int e, int K) { return reduce<3>(m, e, K); }
reduction<8> reduce8(u64 m, int e, int K) { return reduce<8>(m, e, K); }
void fast_reduce(u64 m, int e, fast_arg& a) { reduce_fast(m, e, a); }
fast_value fast_sin(const fast_arg& a, unsigned quadrant_shift, bool neg_x)
{
    return sin_value(a, quadrant_shift, neg_x);
}
fast_value fast_tan(const fast_arg& a, bool neg_x) { return tan_value(a, neg_x); }
fast_value fast_direct(u64 m, int e, int f, bool neg_x)
{
    const square x2 = square_of(m, e);
    return f == 0 ? direct_sin(m, e, neg_x, x2) : f == 1 ? direct_cos(x2) : direct_tan(m, e, neg_x, x2);
}

}  // namespace trig
}  // namespace detail

using namespace detail;
using namespace detail::trig;

namespace {

// The entries, inlined into both forms: the direct evaluation below 2^-8,
// the rest out of line.
XMATH_INLINE bits80 sin_entry(bits80 x)
{
    if (!is_direct(x))
        return sin_rest(x);
    const int e = biased_exponent(x) - exp_bias;
    const u64 m = x.significand;
    bits80 r;
    if (probe::fast_phase() && round_direct(direct_sin(m, e, sign_of(x), square_of(m, e)), r))
        return r;
    return accurate_sin(m, e, 0, sign_of(x), probe::sin);
}

XMATH_INLINE bits80 cos_entry(bits80 x)
{
    if (!is_direct(x))
        return cos_rest(x);
    const int e = biased_exponent(x) - exp_bias;
    const u64 m = x.significand;
    bits80 r;
    if (probe::fast_phase() && round_cos(direct_cos(square_of(m, e)), r))
        return r;
    return accurate_sin(m, e, 1, false, probe::cos);
}

XMATH_INLINE void sincos_entry(bits80 x, bits80* s, bits80* c)
{
    if (!is_direct(x))
        return sincos_rest(x, s, c);
    const int e = biased_exponent(x) - exp_bias;
    const u64 m = x.significand;
    bool s_done = false, c_done = false;
    if (probe::fast_phase()) {
        const square x2 = square_of(m, e);
        s_done = round_direct(direct_sin(m, e, sign_of(x), x2), *s);
        c_done = round_cos(direct_cos(x2), *c);
    }
    if (!s_done)
        *s = accurate_sin(m, e, 0, sign_of(x), probe::sin);
    if (!c_done)
        *c = accurate_sin(m, e, 1, false, probe::cos);
}

XMATH_INLINE bits80 tan_entry(bits80 x)
{
    if (!is_direct(x))
        return tan_rest(x);
    const int e = biased_exponent(x) - exp_bias;
    const u64 m = x.significand;
    bits80 r;
    if (probe::fast_phase() && round_direct(direct_tan(m, e, sign_of(x), square_of(m, e)), r))
        return r;
    return accurate_tan(m, e, sign_of(x));
}

}  // namespace

bits80 sin(bits80 x) { return sin_entry(x); }
bits80 cos(bits80 x) { return cos_entry(x); }
bits80 tan(bits80 x) { return tan_entry(x); }
void sincos(bits80 x, bits80* s, bits80* c) { sincos_entry(x, s, c); }

#ifdef XMATH_CRMATH_LONG_DOUBLE
long double sin(long double x) { return to_long_double(sin_entry(from_long_double(x))); }
long double cos(long double x) { return to_long_double(cos_entry(from_long_double(x))); }
long double tan(long double x) { return to_long_double(tan_entry(from_long_double(x))); }

void sincos(long double x, long double* s, long double* c)
{
    bits80 bs, bc;
    sincos_entry(from_long_double(x), &bs, &bc);
    store_long_double(s, bs);
    store_long_double(c, bc);
}
#endif

}  // namespace xmath::crmath
