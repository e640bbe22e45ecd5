// x^y in the 80-bit format, correctly rounded, with C's table of special
// cases.
//
// |x|^y = e^t, t = y log|x|; the sign is x's when y is an odd integer.
//
// Fast phase, double-double, with the exact products of dispatch.hpp
// (fused or split: the same bits). log|x| by the reduction of log.cpp,
// more precisely than log needs (log_precise): r - r^2/2 + r^3/3 with
// exact products (r^3/3 to 2^-104 of itself), the rest -r^4/4 + ... -
// r^8/8 in double (< 2^-61.9, within 2^-98 |r| with rh for r), the sums
// 2^-98.4 |r|: log(1 + r) within 2^-96.4 |r|; E ln2 = E (hi + mid + lo2),
// the first two products exact, to 2^-115 |E|; the tables to 2^-106; so
// within 2^-96 |log|x|| (|r| < 1.09 |log|x|| where log|x| is not r
// alone). t = y log|x| with y = yh + yl exactly (its top 53 bits and the
// other 11), yh l.hi exact: within 2^-95.9 |t|. The kernel of exp
// (exp_dd, 2^-90.4) then gives e^t within 2^-90.4 + 1.001 2^-95.9 |t|
// relative, and the rounding test is given 2^-26 + |t| 2^-31.5 units.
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

// log x = E ln2 - log c1 - log c2 + log(1 + r) as hi + lo, within 2^-96
// relative (see above).
template <class P>
[[gnu::always_inline]] inline dd log_precise(const log_reduced& t)
{
    const dd r = r2_dd(t.R);
    const double rh = r.hi, rl = r.lo;
    const dd q = P::two_prod(rh, rh);            // rh^2
    const dd c = P::two_prod(q.hi, rh);          // rh^3 = c + q.lo rh
    const dd c3 = P::two_prod(c.hi, log_third_hi);
    // r^3/3 = c3 + t3, to 2^-104 of it
    const double t3 = c3.lo + (c.hi * log_third_lo + (c.lo + q.lo * rh + 3 * q.hi * rl) * log_third_hi);
    // -r^4/4 + ... - r^8/8
    const double rest = (q.hi * q.hi) * ((-0.25 + rh * 0.2) + q.hi * ((-1.0 / 6 + rh * (1.0 / 7)) - q.hi * 0.125));
    const dd s = fast_two_sum(rh, -0.5 * q.hi);
    const dd s2 = two_sum(s.hi, c3.hi);
    const double pl = (s.lo + s2.lo) + (rl - 0.5 * q.lo - rh * rl) + (t3 + rest);
    // E ln2 to 2^-115 |E|: E hi and E mid exact. Each sum's first term is
    // zero or the larger in magnitude.
    const double E = t.E;
    const dd& l1 = log_l1[t.i1];
    const dd& l2 = log_l2[t.i2];
    const dd a = fast_two_sum(E * log_ln2_hi, l1.hi);
    const dd b = fast_two_sum(a.hi, l2.hi);
    const dd d = fast_two_sum(b.hi, E * log_ln2_mid);
    const dd e = fast_two_sum(d.hi, s2.hi);
    return {e.hi, ((a.lo + b.lo) + (d.lo + e.lo)) + ((l1.lo + l2.lo) + (E * log_ln2_lo2 + pl))};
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

// After the quick rounding: results outside the normal range or a carry
// into the next binade, the exact cases, then the accurate phase. err as
// for round80_quick_units (0 without a fast phase).
[[gnu::noinline]] bits80 pow_slow(int ex, u64 mx, int ey, u64 my, bool yneg, bool rneg, dd v, int k,
                                  double err)
{
    bits80 out;
    // err 2^-64 < 2^-rel_bits
    const int rel_bits = 1022 + 64 - int(as_bits(err) >> 52);
    if (err != 0 && rel_bits >= 67) {
        const dd w = fast_two_sum(v.hi, v.lo);
        if (round80(rneg ? dd{-w.hi, -w.lo} : w, k, rel_bits > 125 ? 125 : rel_bits, out))
            return out;
    }
    const unpacked ux = {false, ex, mx}, uy = {yneg, ey, my};
    if (pow_exact(ux, uy, out))
        return with_sign(out, rneg);
    probe::accurate_phase(probe::pow);
    mp r = exp_mp(mul(mp_from(uy), log_mp(ux)));
    r.neg = rneg;
    if (!round80(r, 228, out))
        probe::undecided(probe::pow);
    return out;
}

// |x|^y with the sign rneg, for x = mx 2^(ex - 63) != 1 and y = (-1)^yneg my
// 2^(ey - 63), -81 <= ey < 80 (mx, my with their top bits set).
template <class P>
[[gnu::always_inline]] inline bits80 pow_finite(int ex, u64 mx, int ey, u64 my, bool yneg, bool rneg)
{
    const dd l = log_precise<P>(log_reduce(ex, mx));
    // y = yh + yl, its top 53 bits and the other 11.
    const double sy = from_bits(u64(ey - 63 + 1023) << 52 | u64(yneg) << 63);   // +-2^(ey - 63)
    const double yh = double(std::int64_t(my >> 11)) * (sy * 0x1p11);
    const double yl = double(std::int64_t(my & 0x7ff)) * sy;
    const dd p = P::two_prod(yh, l.hi);
    const dd t = fast_two_sum(p.hi, p.lo + (yh * l.lo + yl * l.hi));
    if (t.hi > 11361 || t.hi < -11406)
        return t.hi > 0 ? infinity(rneg) : zero(rneg);
    int k = 0;
    dd v = {1, 0};
    double err = 0;
    if (probe::fast_phase()) {
        v = exp_dd<P>(t.hi, t.lo, k);
        err = 0x1p-26 + from_bits(as_bits(t.hi) & ~top_bit) * 0x1.6a09e667f3bcdp-32;   // |t.hi| 2^-31.5
        const bits80 r = round80_quick_units(v.hi, v.lo, k, err, rneg);
        if (r.significand != 0)
            return r;
    }
    return pow_slow(ex, mx, ey, my, yneg, rneg, v, k, err);
}

#ifdef XMATH_CRMATH_FMA_DISPATCH
XMATH_CRMATH_FMA [[gnu::noinline]] bits80 pow_fused(int ex, u64 mx, int ey, u64 my, bool yneg, bool rneg)
{
    return pow_finite<fused>(ex, mx, ey, my, yneg, rneg);
}
[[gnu::noinline]] bits80 pow_split(int ex, u64 mx, int ey, u64 my, bool yneg, bool rneg)
{
    return pow_finite<split>(ex, mx, ey, my, yneg, rneg);
}
#endif

inline bits80 pow_kernel(int ex, u64 mx, int ey, u64 my, bool yneg, bool rneg)
{
#ifdef XMATH_CRMATH_FMA_DISPATCH
    return use_fma ? pow_fused(ex, mx, ey, my, yneg, rneg) : pow_split(ex, mx, ey, my, yneg, rneg);
#elif defined(XMATH_CRMATH_HAS_FMA)
    return pow_finite<fused>(ex, mx, ey, my, yneg, rneg);
#else
    return pow_finite<split>(ex, mx, ey, my, yneg, rneg);
#endif
}

// pow but for the common case.
[[gnu::noinline]] bits80 pow_special(bits80 x, bits80 y)
{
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
    const unpacked ux = unpack(x);
    if (ux.e == 0 && ux.m == top_bit)
        return one(rneg);   // (-1)^integer
    const unpacked uy = unpack(y);
    if (uy.e < -81)
        return one(rneg);
    if (uy.e >= 80)
        return (ux.e >= 0) != yneg ? infinity(rneg) : zero(rneg);
    return pow_kernel(ux.e, ux.m, uy.e, uy.m, yneg, rneg);
}

}  // namespace
}  // namespace detail

bits80 pow(bits80 x, bits80 y)
{
    using namespace detail;
    // The common case: x > 0 normal, x != 1, and y normal, 2^-81 <= |y| < 2^80.
    const unsigned bx = x.sign_exponent, by = y.sign_exponent & 0x7fffu;
    if (bx - 1 < 0x7ffe && (x.significand & top_bit) && (bx != exp_bias || x.significand != top_bit) &&
        by - (exp_bias - 81) < 161 && (y.significand & top_bit))
        return pow_kernel(int(bx) - exp_bias, x.significand, int(by) - exp_bias, y.significand, sign_of(y),
                          false);
    return pow_special(x, y);
}

}  // namespace xmath::crmath
