// e^x in the 80-bit format, correctly rounded.
//
// Fast phase, 128-bit fixed point (exp_fixed in exp_log_pow.hpp).
// k = round(x 2^12/ln2) from x's top 53 bits in double, and
//   e^x = 2^(k >> 12) T e^z,  T = 2^(i1/64) 2^(i2/4096),  k & 4095 = 64 i1 + i2,
//   z = x - k ln2/2^12,  |z| < 2^-13.53 (1 + 2^-39).
// Errors in units of 2^-100 for z, 2^-126 for the result R (which lies in
// [2^125.99, 2^127.01)):
// - Z = z 2^100: x 2^100 exact (truncated for |x| < 2^-37, < 1 unit) less
//   k times ln2/2^12 2^128 rounded, shifted (< 1.25): < 2.25.
// - e^z - 1 = z + z^2/2 + c, c = z^3/6 + ... + z^6/720 (remainder < 2^-107).
//   z^2/2 from the top 64 bits of Z and the 24 below them (< 2.1). c in
//   double from zd, z computed in double beside the integer work (the
//   differences with k c1, k c2 are exact as c1, c2 have 26 bits, |k| < 2^27,
//   and C - c1 > 2^-50 C for C = ln2/2^12, checked by the generator; the
//   roundings leave |zd - z| < 2^-66), so c is within 2^-94.1 from zd and
//   2^-93.6 from its own roundings. P = (e^z - 1) 2^100 within 2^-92.7.
// - T1 T2 from tables of 2^(i/64), 2^(i/4096) to 2^-127: < 4 units; T P
//   to 2^28 units; T times P's error, T < 2: < 2^33.7 units.
// So |R - e^x 2^(126 - (k >> 12))| < 2^34.4 units, below the 2^35 units
// (2^-91 relative) the rounding test is given. Measured: 2^-93.8 at most
// on 3 10^6 arguments.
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

[[gnu::noinline]] bits80 exp_accurate(bits80 x)
{
    probe::accurate_phase(probe::exp);
    bits80 out;
    if (!round80(exp_mp(mp_from(unpack(x))), 230, out))
        probe::undecided(probe::exp);
    return out;
}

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
    const int e = be - exp_bias;
    const u64 m = x.significand;
    double xh = double(m >> 11) * pow2(e - 52), xl = double(m & 0x7ff) * pow2(e - 63);
    if (neg) {
        xh = -xh;
        xl = -xl;
    }
    if (xh >= 11357)
        return infinity(false);
    if (xh <= -11401)
        return zero(false);

    bits80 out;
    if (probe::fast_phase()) {
        const u128 xm = e >= -37 ? u128(m) << (e + 37) : u128(m >> (-37 - e));
        if (exp_fixed(neg ? -i128(xm) : i128(xm), xh, xl, 1, out))
            return out;
    }
    return exp_accurate(x);
}

}  // namespace xmath::crmath
