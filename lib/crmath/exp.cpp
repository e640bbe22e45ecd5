// e^x in the 80-bit format, correctly rounded.
//
// Fast phase, double-double (exp_dd in exp_log_pow.hpp), with the exact
// products of dispatch.hpp (fused or split: the same bits). x = xh + xl,
// its top 53 bits and the other 11 (|xl| < 2^-39), k = round(xh 2^12/ln2)
// in double (|k| < 2^26.01), and
//   e^x = 2^(k >> 12) T e^r,  T = 2^(i1/64) 2^(i2/4096),  k & 4095 = 64 i1 + i2,
//   r = x - k C,  C = ln2/2^12 = c1 + c2 + c3 (+ 2^-120.3),  |r| < 2^-13.52.
// c1, c2 have 26 bits (k c1, k c2 exact), c1 truncated so |k (C - c1)| <
// 2^-12; xh - k c1 and then - k c2 are exact (both multiples of 2^-66 or
// of xh's last place, below 2^53 of them; for |xh| < 2^-12, k = +-1 and
// Sterbenz). r = rh + rl = two_sum(b, xl - k c3) within 2^-91.23 of x - k C
// (the two roundings 2^-92, 2^-93, and k 2^-120.3).
// e^r - 1 = r + r^2/2 + rh^3 (1/6 + rh/24 + rh^2/120 + rh^3/720) + R7,
// |R7| < 2^-106.9: r + rh^2/2 exact (two_prod, fast_two_sum), rh rl and
// the low part of rh^2 added in, rh^2 rl/2 (< 2^-94.6) left out, the
// bracket and its product in double within 2^-50.6 of rh^3/6 < 2^-43.15
// (2^-93.75), the last sums 2^-96: within 2^-92.8. T = T1 T2 from tables
// to 2^-106, one exact product: 2^-103. T (1 + p) = T + T p with T p's
// leading product exact; tl pl left out (2^-93.5), roundings 2^-94.4. So
// hi + lo lies within 2^-91.84 + 2^-91.23 < 2^-90.4 of e^x 2^-(k >> 12),
// relative, and hi in [2^-0.001, 2^1.001]. The rounding test (round80_quick
// _units, else round80 for results outside the normal range) is given
// 2^-90. Measured: 2^-91.0 at most on 10^6 arguments.
//
// Accurate phase, 256-bit mp (exp_mp). E = round(z/ln2), r = z - E ln2
// (ln2 to 256 bits: absolute error < 2^-240 for |E| < 2^15), y = r/2^10,
// e^y by Taylor to y^18 (|y| < 2^-11.4, remainder < 2^-260) in Horner's form
// (each step < 2^-254 relative), then squared ten times: each doubles the
// relative error and adds 2^-255, so |result - e^x| < 2^-238 e^x and 230
// bits are asked of round80. The published hard cases need at most 118.
//
// |x| < 2^-70 rounds to 1 (e^x lies within 2^-69 of 1, far from the
// boundaries 1 - 2^-65 and 1 + 2^-64); x >= 11357 overflows; x <= -11401
// gives a value below a quarter of the smallest subnormal, so +0. e^x is
// transcendental for every other rational x, never exact or a tie.
#include "exp_log_pow.hpp"
#include "probe.hpp"

namespace xmath::crmath {
namespace detail {

mp exp_mp(const mp& z)
{
    const mp one = mp_from(u64(1));
    const double ed = (to_double(z) * exp_inv_ln2 + exp_shifter) - exp_shifter;
    const long e = long(ed);
    mp r = z;
    if (e != 0) {
        mp ek = mp_from(u64(e < 0 ? -e : e));
        ek.neg = e < 0;
        r = sub(z, mul(ek, mp_ln2));
    }
    const mp y = ldexp(r, -10);
    mp s = one;
    for (int n = 18; n >= 1; --n)
        s = add(one, div_small(mul(y, s), u64(n)));
    for (int i = 0; i < 10; ++i)
        s = sqr(s);
    return ldexp(s, int(e));
}

namespace {

// After the quick rounding: results outside the normal range, a carry into
// the next binade, or else the accurate phase.
[[gnu::noinline]] bits80 exp_slow(bits80 x, dd v, int k)
{
    bits80 out;
    if (probe::fast_phase() && round80(fast_two_sum(v.hi, v.lo), k, 90, out))
        return out;
    probe::accurate_phase(probe::exp);
    if (!round80(exp_mp(mp_from(unpack(x))), 230, out))
        probe::undecided(probe::exp);
    return out;
}

template <class P>
[[gnu::always_inline]] inline bits80 exp_finite(bits80 x, double xh, double xl)
{
    int k = 0;
    dd v = {1, 0};
    if (probe::fast_phase()) {
        v = exp_dd<P>(xh, xl, k);
        const bits80 r = round80_quick_units(v.hi, v.lo, k, 0x1p-26, false);
        if (r.significand != 0)
            return r;
    }
    return exp_slow(x, v, k);
}

#ifdef XMATH_CRMATH_FMA_DISPATCH
XMATH_CRMATH_FMA [[gnu::noinline]] bits80 exp_fused(bits80 x, double xh, double xl)
{
    return exp_finite<fused>(x, xh, xl);
}
[[gnu::noinline]] bits80 exp_split(bits80 x, double xh, double xl) { return exp_finite<split>(x, xh, xl); }
#endif

}  // namespace
}  // namespace detail

bits80 exp(bits80 x)
{
    using namespace detail;
    const int be = biased_exponent(x);
    const bool neg = sign_of(x);
    if (is_special(x)) {
        if (is_inf(x))
            return neg ? zero(false) : infinity(false);
        return quiet(x);
    }
    if (be < exp_bias - 70)   // includes zeros and subnormals
        return one(false);
    if (be >= exp_bias + 14)
        return neg ? zero(false) : infinity(false);
    // x = xh + xl: the top 53 bits of the significand and the other 11.
    const int e = be - exp_bias;
    const u64 m = x.significand;
    const double s = from_bits(u64(e - 63 + 1023) << 52 | u64(neg) << 63);   // +-2^(e - 63)
    const double xh = double(std::int64_t(m >> 11)) * (s * 0x1p11);
    const double xl = double(std::int64_t(m & 0x7ff)) * s;
    if (xh >= 11357)
        return infinity(false);
    if (xh <= -11401)
        return zero(false);
#ifdef XMATH_CRMATH_FMA_DISPATCH
    return use_fma ? exp_fused(x, xh, xl) : exp_split(x, xh, xl);
#elif defined(XMATH_CRMATH_HAS_FMA)
    return exp_finite<fused>(x, xh, xl);
#else
    return exp_finite<split>(x, xh, xl);
#endif
}

}  // namespace xmath::crmath
