// e^x in the 80-bit format, correctly rounded.
//
// Fast phase, double-double. x = xh + xl exactly (the top 53 and the low 11
// bits of the significand). k = round(x 2^12/ln2), from xh in double, and
//   e^x = 2^(k >> 12) * 2^(i1/64) * 2^(i2/4096) * e^r,  k & 4095 = 64 i1 + i2,
//   r = x - k C,  C = ln2/2^12 = c1 + c2 + c3 (|C - c1 - c2 - c3| < 2^-120).
// c1 and c2 have 26 bits and |k| < 2^27, so k c1 and k c2 are exact;
// xh - k c1 is exact too (Sterbenz: k = round(xh/C (1 + d)), |d| < 2^-52,
// and C - c1 > 2^-50 C, checked by the generator). Then |r| < 2^-13.53 and
// its absolute error comes from k c3 (2^-91.5), xl - k c3 and the sum with
// the low part (2^-90.5 and 2^-90), and c1 + c2 + c3 (2^-93): < 2^-88.9.
// e^r - 1 = r + r^2/2 + ... + r^6/720 (Taylor, remainder < 2^-107): r + r^2/2
// in double-double (r.hi^2 exact), the rest in double (< 2^-43, rounding
// < 2^-94). The tables hold 2^(i/64), 2^(i/4096) as double-doubles
// (< 2^-106), their product 7u^2 < 2^-103; the final product and sums
// < 2^-100. In all |result - e^x| < 2^-88.7 e^x: round80 is asked for 87
// bits, so a boundary within the error sends the case on.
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
    double xh = double(m >> 11) * pow2(e - 52);
    if (neg)
        xh = -xh;
    if (xh >= 11357)
        return infinity(false);
    if (xh <= -11401)
        return zero(false);

    bits80 out;
    if (probe::fast_phase()) {
        const u128 xm = e >= -37 ? u128(m) << (e + 37) : u128(m >> (-37 - e));
        if (exp_fixed(neg ? -i128(xm) : i128(xm), xh, 1, out))
            return out;
    }
    probe::accurate_phase(probe::exp);
    const mp v = exp_mp(mp_from(unpack(x)));
    if (!round80(v, 230, out))
        probe::undecided(probe::exp);
    return out;
}

}  // namespace xmath::crmath
