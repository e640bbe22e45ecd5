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
// Fast phase, double-double (log_dd below), with the exact products of
// dispatch.hpp (fused or split: the same bits). r = rh + rl exactly
// (r2_dd), |rl| <= 2^-53 |rh|, and
//   log(1 + r) = r - r^2/2 + r^3/3 + rh^4 (...) + R7,  |R7| < 2^-92.6 |r|:
// r - rh^2/2 exact (two_prod, fast_two_sum), -rh rl + rh^2 rl and the low
// part of rh^2 added in, rh^3 (1/3 - rh/4 + rh^2/5 - rh^3/6) in double
// within 2^-50.6 of itself (< 2^-31.5 |r|: 2^-82.1 |r|), the last sums
// 2^-84.4 |r|: within 2^-81.7 |r|. The table part E ln2 + log(1/c1) +
// log(1/c2): E ln2_hi exact, E ln2_lo within 2^-92 |E|, the tables to
// 2^-106; each sum's first term is zero or the larger, so fast_two_sum
// keeps them exact, and the low parts add 2^-104 |log x|. Relative to log
// x: 2^-81.6 next to 1 (|log x| > 0.99 |r|); when only c2 differs from 1,
// |log x| > 2^-15.08 (|log(1/c2)| > 0.99 2^-14 >= 2 |r2|), so 2^-97.1
// absolute is 2^-81.7; for the other i1, |log x| > 2^-7.5: 2^-89; for E !=
// 0, |log x| > 0.34 |E|: 2^-90.5. The rounding test is given 2^-81.
// Measured: 2^-82.8 at most on 10^6 arguments.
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

// log x = E ln2 - log c1 - log c2 + log(1 + r) as hi + lo (see above).
template <class P>
[[gnu::always_inline]] inline dd log_dd(const log_reduced& t)
{
    const dd r = r2_dd(t.R);
    const double rh = r.hi;
    // log(1 + r) = s.hi + pl: r - r^2/2 exactly but for r.lo^2, the rest
    // from rh.
    const dd q = P::two_prod(rh, rh);
    const dd s = fast_two_sum(rh, -0.5 * q.hi);
    const double tail = (rh * q.hi) * ((1.0 / 3 - rh * 0.25) + q.hi * (0.2 - rh * (1.0 / 6)));
    const double pl = tail + ((s.lo + r.lo) + (r.lo * (q.hi - rh) - 0.5 * q.lo));
    // Each sum's first term is zero or the larger in magnitude.
    const double E = t.E;
    const dd& l1 = log_l1[t.i1];
    const dd& l2 = log_l2[t.i2];
    const dd a = fast_two_sum(E * log_ln2_hi, l1.hi);
    const dd b = fast_two_sum(a.hi, l2.hi);
    const dd c = fast_two_sum(b.hi, s.hi);
    return {c.hi, ((a.lo + b.lo) + (c.lo + (l1.lo + l2.lo))) + (E * log_ln2_lo + pl)};
}

// After the quick rounding: the accurate phase, unless a carry into the
// next binade was all that stopped it.
[[gnu::noinline]] bits80 log_slow(int e, u64 m, dd v)
{
    bits80 out;
    if (probe::fast_phase() && round80(fast_two_sum(v.hi, v.lo), 0, 81, out))
        return out;
    probe::accurate_phase(probe::log);
    if (!round80(log_mp({false, e, m}), 240, out))
        probe::undecided(probe::log);
    return out;
}

// log x for x = m 2^(e - 63) != 1.
template <class P>
[[gnu::always_inline]] inline bits80 log_finite(int e, u64 m)
{
    dd v = {1, 0};
    if (probe::fast_phase()) {
        v = log_dd<P>(log_reduce(e, m));
        const bits80 r = round80_quick_units(v.hi, v.lo, 0, 0x1p-17, v.hi < 0);
        if (r.significand != 0)
            return r;
    }
    return log_slow(e, m, v);
}

#ifdef XMATH_CRMATH_FMA_DISPATCH
XMATH_CRMATH_FMA [[gnu::noinline]] bits80 log_fused(int e, u64 m) { return log_finite<fused>(e, m); }
[[gnu::noinline]] bits80 log_split(int e, u64 m) { return log_finite<split>(e, m); }
#endif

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
#ifdef XMATH_CRMATH_FMA_DISPATCH
    return use_fma ? log_fused(u.e, u.m) : log_split(u.e, u.m);
#elif defined(XMATH_CRMATH_HAS_FMA)
    return log_finite<fused>(u.e, u.m);
#else
    return log_finite<split>(u.e, u.m);
#endif
}

}  // namespace xmath::crmath
