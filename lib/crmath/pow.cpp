// x^y in the 80-bit format, correctly rounded, with C's table of special
// cases.
//
// |x|^y = e^t, t = y log|x|; the sign is x's when y is an odd integer.
//
// Fast phase. When |log|x|| > 2^-15.08 (all x but those next to 1, see
// log.cpp), log|x| 2^110 in fixed point within 14 units (log_fixed), and
// t 2^100 = y log|x| 2^100 the exact product with y's significand,
// truncated: within |y| 14 2^-10 + 1 units of 2^-100 (|y| < 2^28.6 when
// |t| < 11406). Next to 1, log|x| = log(1 + r2) in double-double (the
// series to r^8, r^2 and r^3 with exact products, < 2^-97 relative), and
// t = y log|x| with y split exactly in two doubles (< 2^-104 more): within
// |t| 2^3.1 units, given as |t| 32 + 8. The kernel of exp (exp_fixed, own
// error < 2^-91) takes that error into its rounding test.
//
// Exact and halfway cases cannot be decided by any approximation, so when
// the fast phase fails they are looked for before the accurate phase:
// x = mx 2^Ex and y = ny 2^-j with mx, ny odd. x^y is a dyadic rational (the
// only kind that can be an 80-bit value or a midpoint) only when y is an
// integer and y >= 0 or mx = 1, or when mx is a perfect 2^j-th power w^(2^j)
// and 2^j divides Ex (j <= 5 for mx > 1, as 3^64 > 2^64), with ny > 0 or
// w = 1. Those whose value has at most 128 bits are rounded exactly. A
// dyadic x^y of b > 128 bits lies at least 2^-b relative from every
// boundary, a non-dyadic rational one (1/N 2^k, N odd of b bits) at least
// 2^-(b + 66); the accurate phase decides those up to about 228 bits.
//
// Accurate phase, 256-bit mp: log_mp (< 2^-246 relative), t = y log|x|
// (< 2^-245.9 relative, < 2^-232.4 absolute), exp_mp (< 2^-238 + 1.01 of
// the argument's error): < 2^-232.2 relative, 228 bits asked of round80.
//
// Guards: |y| < 2^-81 gives 1 (|t| < 2^-65.5); |y| >= 2^80 gives an infinity
// or a zero (|log|x|| >= 2^-64 for x != 1, so |t| > 2^16); so does an
// approximate t above 11360 or below -11405.
#include "exp_log_pow.hpp"
#include "probe.hpp"

namespace xmath::crmath {
namespace detail {
namespace {

// y's kind, for finite non-zero y.
enum { not_integer, odd_integer, even_integer };

int integer_kind(bits80 y)
{
    const int be = biased_exponent(y);
    if (be < exp_bias)   // |y| < 1, subnormals included
        return not_integer;
    const int e = be - exp_bias;
    if (e > 63)
        return even_integer;
    const int frac = 63 - e;
    if (frac > 0 && (y.significand << (64 - frac)) != 0)
        return not_integer;
    return (y.significand >> frac) & 1 ? odd_integer : even_integer;
}

// log(1 + r) for |r| < 2^-14.96 as a double-double, relative error
// < 2^-97.
dd log1p_dd(dd r)
{
    const double rh = r.hi, rl = r.lo;
    const dd q = two_prod(rh, rh);             // rh^2 exactly
    const dd c = two_prod(q.hi, rh);           // rh^3 = c + q.lo rh
    const dd c3 = two_prod(c.hi, log_third_hi);
    // r^3/3 = c3 + t3, to 2^-104 of it
    const double t3 = c3.lo + (c.hi * log_third_lo + (c.lo + q.lo * rh + 3 * q.hi * rl) * log_third_hi);
    // -r^4/4 + ... - r^8/8
    const double rest = q.hi * q.hi * (-0.25 + rh * (0.2 - rh * (1.0 / 6 - rh * (1.0 / 7 - rh * 0.125))));
    const dd s = fast_two_sum(rh, -0.5 * q.hi);
    const dd s2 = two_sum(s.hi, c3.hi);
    const double low = (s.lo + s2.lo) + (rl - 0.5 * q.lo - rh * rl) + (t3 + rest);
    return fast_two_sum(s2.hi, low);
}

// v 2^100 rounded toward zero, |v| < 2^14.
i128 fixed100(double v)
{
    const u64 b = as_bits(v);
    const int be = int(b >> 52 & 0x7ff);
    if (be == 0)
        return 0;
    const u64 m = (b & ((u64(1) << 52) - 1)) | (u64(1) << 52);
    const int sh = be - 1075 + 100;
    const i128 a = sh >= 0 ? i128(m) << sh : sh > -64 ? i128(m >> -sh) : 0;
    return b >> 63 ? -a : a;
}

// Integer square root when n is a perfect square, else 0.
u64 exact_sqrt(u64 n)
{
    u64 r = u64(1) << ((64 - __builtin_clzll(n) + 1) / 2);   // r >= sqrt(n)
    for (;;) {
        const u64 s = (r + n / r) / 2;
        if (s >= r)
            break;
        r = s;
    }
    return r * r == n ? r : 0;
}

// b^n for n >= 0, or 0 when it exceeds 128 bits.
u128 power(u64 b, u64 n)
{
    u128 r = 1, p = b;
    for (;;) {
        if (n & 1 && __builtin_mul_overflow(r, p, &r))
            return 0;
        n >>= 1;
        if (n == 0)
            return r;
        if (__builtin_mul_overflow(p, p, &p))
            return 0;
    }
}

// Rounds p 2^k exactly (p != 0).
bits80 round_exact(u128 p, long k)
{
    const u64 hi = u64(p >> 64);
    const int lz = hi ? __builtin_clzll(hi) : 64 + __builtin_clzll(u64(p));
    p <<= lz;
    const long e = (127 - lz) + k;
    const u64 w[2] = {u64(p), u64(p >> 64)};
    bits80 out;
    round80_units(false, e > 20000 ? 20000 : e < -20000 ? -20000 : int(e), w, 2, 0, out);
    return out;
}

// |x|^y when it is a dyadic rational of at most 128 bits (see above).
bool pow_exact(const unpacked& x, const unpacked& y, bits80& out)
{
    const int tx = __builtin_ctzll(x.m), ty = __builtin_ctzll(y.m);
    const u64 mx = x.m >> tx, ny = y.m >> ty;
    const long ex = long(x.e) - 63 + tx, ey = long(y.e) - 63 + ty;   // x = mx 2^ex, y = ny 2^ey
    if (ey >= 0) {
        if (ey > 20 || ny >= (u64(1) << 20) >> ey)
            return false;   // |y| >= 2^20: huge or tiny unless x = 1
        const long n = long(ny << ey);
        if (mx == 1) {
            out = round_exact(1, ex * (y.neg ? -n : n));
            return true;
        }
        if (y.neg)
            return false;
        const u128 p = power(mx, u64(n));
        if (p == 0)
            return false;
        out = round_exact(p, ex * n);
        return true;
    }
    const long j = -ey;
    if (j > 20 || ex % (long(1) << j) != 0)
        return false;
    const long exj = ex / (long(1) << j);
    if (mx == 1) {
        // 2^(exj ny), ny < 2^64, |exj| < 2^15
        const __int128 k = __int128(exj) * ny;
        const long kc = k > 20000 ? 20000 : k < -20000 ? -20000 : long(k);
        out = round_exact(1, y.neg ? -kc : kc);
        return true;
    }
    if (j > 5 || y.neg)
        return false;
    u64 w = mx;
    for (long i = 0; i < j; ++i)
        if ((w = exact_sqrt(w)) == 0)
            return false;
    if (ny > 128)
        return false;
    const u128 p = power(w, ny);
    if (p == 0)
        return false;
    out = round_exact(p, exj * long(ny));
    return true;
}

bits80 with_sign(bits80 r, bool neg)
{
    r.sign_exponent = std::uint16_t(neg ? r.sign_exponent | 0x8000 : r.sign_exponent & 0x7fff);
    return r;
}

// After a fast phase that could not decide: the exact cases, then the
// accurate phase.
[[gnu::noinline]] bits80 pow_slow(const unpacked& ux, const unpacked& uy, bool rneg)
{
    bits80 out;
    if (pow_exact(ux, uy, out))
        return with_sign(out, rneg);
    probe::accurate_phase(probe::pow);
    mp v = exp_mp(mul(mp_from(uy), log_mp(ux)));
    v.neg = rneg;
    if (!round80(v, 228, out))
        probe::undecided(probe::pow);
    return out;
}

}  // namespace
}  // namespace detail

bits80 pow(bits80 x, bits80 y)
{
    using namespace detail;
    if (is_zero(y))
        return one(false);
    if (x.sign_exponent == exp_bias && x.significand == top_bit)
        return one(false);   // 1^y, even for a NaN y
    const bool xbad = is_special(x) && !is_inf(x), ybad = is_special(y) && !is_inf(y);
    if (xbad || ybad)
        return xbad ? quiet(x) : quiet(y);
    const bool yneg = sign_of(y);
    if (is_inf(y)) {
        // |x| against 1
        const int be = biased_exponent(x);
        if (be == exp_bias && x.significand == top_bit)
            return one(false);   // (-1)^+-inf
        const bool above = !is_zero(x) && (is_inf(x) || be >= exp_bias);
        return above != yneg ? infinity(false) : zero(false);
    }
    const int kind = integer_kind(y);
    const bool rneg = sign_of(x) && kind == odd_integer;
    if (is_zero(x))
        return yneg ? infinity(rneg) : zero(rneg);
    if (is_inf(x))
        return yneg ? zero(rneg) : infinity(rneg);
    if (sign_of(x) && kind == not_integer)
        return invalid();
    unpacked ux = unpack(x);
    ux.neg = false;
    if (ux.e == 0 && ux.m == top_bit)
        return one(rneg);   // (-1)^integer
    const unpacked uy = unpack(y);
    if (uy.e < -81)
        return one(rneg);
    if (uy.e >= 80)
        return (ux.e >= 0) != yneg ? infinity(rneg) : zero(rneg);

    const log_reduced lr = log_reduce(ux.e, ux.m);
    bits80 out;
    if (lr.E != 0 || lr.i2 != 128 || (lr.i1 != 0 && lr.i1 != 127)) {
        // |log|x|| > 2^-15.08: t = y log|x| 2^100 from the fixed-point log.
        const i128 s = log_fixed(lr);
        const double ya = double(uy.m) * pow2(uy.e - 63);   // |y|
        const double td = (yneg ? -ya : ya) * double(std::int64_t(s >> 64)) * 0x1p-46;   // t within 2^-30
        if (td > 11361 || td < -11406)
            return td > 0 ? infinity(rneg) : zero(rneg);
        if (probe::fast_phase()) {
            // my |s| 2^(ey - 173) = |t| 2^100, ey <= 73 as |t| < 11406
            const u128 sa = s < 0 ? -u128(s) : u128(s);
            const u128 lo = u128(uy.m) * u64(sa);
            const u128 hi = u128(uy.m) * u64(sa >> 64) + (lo >> 64);
            const int sh = 73 - uy.e;
            const u128 xa = sh < 64 ? (sh == 0 ? hi << 64 | u64(lo) : hi << (64 - sh) | u64(lo) >> sh)
                                    : sh < 192 ? hi >> (sh - 64) : 0;
            const i128 X = (s < 0) != yneg ? -i128(xa) : i128(xa);
            const dd xs = fixed_to_dd(X, -100);
            // 14 units of s times |y|, and the truncation
            if (exp_fixed(X, xs.hi, xs.lo, u64(ya * (14.0 / 1024)) + 2, out))
                return with_sign(out, rneg);
        }
    } else {
        // x next to 1: log|x| = log(1 + r2) in double-double, t = y log|x|.
        const dd l = log1p_dd(r2_dd(lr.R));
        double yh = double(uy.m >> 11) * pow2(uy.e - 52), yl = double(uy.m & 0x7ff) * pow2(uy.e - 63);
        if (yneg) {
            yh = -yh;
            yl = -yl;
        }
        const dd p = two_prod(yh, l.hi);
        const dd t = fast_two_sum(p.hi, p.lo + (yh * l.lo + yl * l.hi));
        if (t.hi > 11360 || t.hi < -11405)
            return t.hi > 0 ? infinity(rneg) : zero(rneg);
        if (probe::fast_phase()) {
            const i128 X = fixed100(t.hi) + std::int64_t(t.lo * 0x1p100);
            const double th = t.hi < 0 ? -t.hi : t.hi;
            if (exp_fixed(X, t.hi, t.lo, u64(th * 32) + 8, out))
                return with_sign(out, rneg);
        }
    }
    return pow_slow(ux, uy, rneg);
}

}  // namespace xmath::crmath
