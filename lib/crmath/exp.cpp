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
#include "exp_log_pow_tables.hpp"
#include "mp_small.hpp"
#include "probe.hpp"
#include "round128.hpp"

namespace xmath::crmath {
namespace detail {
namespace {

constexpr double shifter = 0x1.8p52;   // (t + shifter) - shifter = round(t), |t| < 2^51

inline u128 mul_128x64(const u64 a[2], u64 b) { return u128(a[0]) * b; }

// The top 128 bits of a * b for a, b of 128 bits, less than 3 below the
// exact truncation.
inline u128 mul_hi(u128 a, u128 b)
{
    const u64 a1 = u64(a >> 64), a0 = u64(a), b1 = u64(b >> 64), b0 = u64(b);
    return u128(a1) * b1 + ((u128(a1) * b0) >> 64) + ((u128(a0) * b1) >> 64);
}

inline u128 u128_of(const u64 w[2]) { return u128(w[0]) << 64 | w[1]; }

// e^x for x = (-1)^neg m 2^(e - 63), -70 <= e <= 13, |x| < 11401, in
// 128-bit fixed point: false when the rounding cannot be decided.
inline bool exp_fast(bool neg, int e, u64 m, double xh, bits80& out)
{
    const double kd = (xh * exp_inv_c + shifter) - shifter;
    const long k = long(kd);
    // Z = (x - k ln2/2^12) 2^100.
    const u128 xm = e >= -37 ? u128(m) << (e + 37) : u128(m >> (-37 - e));
    const u64 ka = u64(k < 0 ? -k : k);
    const u128 kc = ((u128(ka) * exp_c128[0]) << 36) + ((u128(ka) * exp_c128[1]) >> 28);
    const i128 Z = (neg ? -i128(xm) : i128(xm)) - (k < 0 ? -i128(kc) : i128(kc));
    // P = (e^z - 1) 2^100: z + z^2/2 in fixed point, the rest in double.
    const std::int64_t zs = std::int64_t(Z >> 24);
    const i128 dz = Z - (i128(zs) << 24);
    const i128 z2 = (i128(zs) * zs >> 53) + ((i128(zs) * std::int64_t(dz)) >> 76);
    const double zd = double(zs) * 0x1p-76;
    const double c = zd * zd * zd * (1.0 / 6 + zd * (1.0 / 24 + zd * (1.0 / 120 + zd * (1.0 / 720))));
    const i128 P = Z + z2 + std::int64_t(c * 0x1p100);
    // T = 2^((k mod 2^12)/2^12) 2^126, then R = T (1 + P 2^-100).
    const u128 T = mul_hi(u128_of(exp_t1[(k >> 6) & 63]), u128_of(exp_t2[k & 63]));
    const u128 pa = u128(P < 0 ? -P : P);
    const u64 t1 = u64(T >> 64), t0 = u64(T), p1 = u64(pa >> 64), p0 = u64(pa);
    const u128 tp = ((u128(t1) * p1) << 28) + ((u128(t1) * p0) >> 36) + ((u128(t0) * p1) >> 36);
    u128 R = P < 0 ? T - tp : T + tp;
    // R's leading bit is at 125, 126 or 127.
    const int lz = __builtin_clzll(u64(R >> 64));
    R <<= lz;
    return round80_u128(false, int(k >> 12) + 1 - lz, R, u64(1) << (35 + lz), out);
}

}  // namespace

mp exp_mp(const mp& z)
{
    const mp one = mp_from(u64(1));
    const double ed = (to_double(z) * exp_inv_ln2 + shifter) - shifter;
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
    if (probe::fast_phase() && exp_fast(neg, e, m, xh, out))
        return out;
    probe::accurate_phase(probe::exp);
    const mp v = exp_mp(mp_from(unpack(x)));
    if (!round80(v, 230, out))
        probe::undecided(probe::exp);
    return out;
}

}  // namespace xmath::crmath
