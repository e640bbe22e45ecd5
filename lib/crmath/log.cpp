// log x in the 80-bit format, correctly rounded.
//
// Reduction, exact in integers. x = 2^E t, t = m 2^-63 or m 2^-64 in
// [0.71, 1.43) (m the 64-bit significand; i1, its 7 bits after the leading
// one, chooses). c1 = C1 2^-11 (or 2^-10) about 1/t from a 128-entry table,
// 1 + r1 = t c1 = m C1 2^-74, |r1| <= 2^-7; c2 = C2 2^-20 about
// 1/(1 + i2 2^-14), i2 = round(r1 2^14), and 1 + r2 = (1 + r1) c2 =
// m C1 C2 2^-94 < 2^96 2^-94, so r2 is an exact integer times 2^-94 below
// 2^80 in magnitude, exact as a double-double, |r2| < 2^-14.96. c1 = 1 for
// the t next to 1 on either side and c2 = 1 for i2 = 0, so x near 1 is r2
// itself and its log loses nothing to cancellation. Then
//   log x = E ln2 + log(1/c1) + log(1/c2) + log(1 + r2).
//
// Fast phase, 128-bit fixed point (log_fixed in exp_log_pow.hpp): log x
// 2^110 as a signed 128-bit integer. log(1/c1), log(1/c2) from tables
// rounded to 2^-110, E ln2 from ln2 2^128 (2.1 units in all);
// log(1 + r) = r - r^2/2 + r^3/3 + rest, r exact, r^2/2 and r^3/3 in
// integers from the top 64 bits of r (and the 17 below), the rest
// -r^4/4 + ... - r^8/8 in double (< 2^-61.9, remainder < 2^-134): within
// 14 units of 2^-110 in all (measured: 7.4). Relative to log x, that is at
// most 2^-104.6 for E != 0 (|log x| > 0.34), 2^-98.2 for the other i1
// (|log x| > 2^-8.0), and 2^-91.1 when only c2 differs from 1 (|log x| >
// 2^-15.08, as |log(1/c2)| > 0.99 2^-14 >= 2 |r2|). The rounding test is
// given the 16 units.
//
// x next to 1 (E = 0, c1 = c2 = 1): log x = log(1 + r2), |r2| < 2^-14.96,
// whose relative accuracy the fixed point cannot give, in double-double:
// r - r^2/2 with r.hi^2 exact, the rest to r^7/7 in double (remainder
// < 2^-107.8 |r|, rounding < 2^-83.1 |r|); 82 bits asked of round80.
//
// Accurate phase, 256-bit mp (log_mp): the same reduction, the table
// values to 256 bits, log(1 + r2) by its series to r2^17 (remainder
// < 2^-258 |r2|) in Horner's form, < 2^-250 |r2|; after the sum, with the
// same cancellation factors, |result - log x| < 2^-246 |log x|, and 240
// bits are asked of round80.
//
// log 1 = +0 is the only exact result (log x is transcendental for every
// other rational x > 0). log(+-0) = -inf, log(x < 0) is invalid, log(+inf)
// = +inf.
#include "exp_log_pow.hpp"
#include "probe.hpp"

namespace xmath::crmath {
namespace detail {
namespace {

// log(1 + r) for |r| < 2^-14.96, as hi + lo (not normalised): error
// < 2^-83.1 |r| beyond that of r itself.
inline dd log1p_small(dd r)
{
    const double rh = r.hi;
    const dd q = two_prod(rh, rh);
    const dd p = fast_two_sum(rh, -0.5 * q.hi);
    const double c =
        1.0 / 3 - rh * (1.0 / 4 - rh * (1.0 / 5 - rh * (1.0 / 6 - rh * (1.0 / 7))));
    const double tail = (r.lo - 0.5 * q.lo - rh * r.lo + q.hi * r.lo) + rh * q.hi * c;
    return {p.hi, p.lo + tail};
}

// The fast phase for a reduced argument whose log is not r2 alone: the
// fixed-point log within 14 units of 2^-110.
inline bool log_fast_fixed(const log_reduced& t, bits80& out)
{
    const i128 s = log_fixed(t);
    const bool neg = s < 0;
    u128 mag = neg ? -u128(s) : u128(s);
    const int hi = int(u64(mag >> 64) == 0);
    const int lz = hi ? 64 + __builtin_clzll(u64(mag)) : __builtin_clzll(u64(mag >> 64));
    mag <<= lz;
    return round80_u128(neg, 17 - lz, mag, u64(16) << lz, out);
}

}  // namespace

mp log_mp(const unpacked& x)
{
    const log_reduced t = log_reduce(x.e, x.m);
    const mp r = mp_from_i128(t.R, -94);
    const mp one = mp_from(u64(1));
    // s = sum (-r)^(n-1)/n, n = 1..17; log(1 + r) = r s.
    mp s = div_small(one, 17);
    for (int n = 16; n >= 1; --n)
        s = sub(div_small(one, u64(n)), mul(r, s));
    mp v = add(mul(r, s), add(log_l1_mp[t.i1], log_l2_mp[t.i2]));
    if (t.E != 0) {
        mp ek = mp_from(u64(t.E < 0 ? -t.E : t.E));
        ek.neg = t.E < 0;
        v = add(mul(ek, mp_ln2), v);
    }
    return v;
}

namespace {

[[gnu::noinline]] bits80 log_accurate(const unpacked& u)
{
    probe::accurate_phase(probe::log);
    bits80 out;
    if (!round80(log_mp(u), 240, out))
        probe::undecided(probe::log);
    return out;
}

}  // namespace
}  // namespace detail

bits80 log(bits80 x)
{
    using namespace detail;
    if (is_special(x)) {
        if (is_inf(x) && !sign_of(x))
            return x;
        return is_nan(x) ? quiet(x) : invalid();
    }
    if (is_zero(x))
        return infinity(true);
    if (sign_of(x))
        return invalid();
    const unpacked u = unpack(x);
    if (u.e == 0 && u.m == top_bit)
        return zero(false);

    bits80 out;
    if (probe::fast_phase()) {
        const log_reduced t = log_reduce(u.e, u.m);
        if (t.E != 0 || t.i2 != 128 || (t.i1 != 0 && t.i1 != 127)) {
            if (log_fast_fixed(t, out))
                return out;
        } else {
            // x next to 1: log x = log(1 + r2), known relatively.
            const dd p = log1p_small(r2_dd(t.R));
            if (round80(fast_two_sum(p.hi, p.lo), 0, 82, out))
                return out;
        }
    }
    return log_accurate(u);
}

}  // namespace xmath::crmath
