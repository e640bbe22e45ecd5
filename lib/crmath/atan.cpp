// atan(x) in the 80-bit format, correctly rounded to nearest-even.
//
// atan is odd: the kernels work on |x| and the sign goes on last.
//
// Cases, by the exponent e of |x| (2^e <= |x| < 2^(e+1)):
//   NaN -> quiet NaN; +-inf -> +-pi/2 rounded; +-0 -> +-0 (the only exact
//   case: atan x is transcendental for every other algebraic x).
//   e <= -33: 0 < x - atan x < x^3/3 < 2^-65.5 x, less than half the
//   spacing below x, so x itself is the rounding (subnormals too).
//   e >= 65: 0 < pi/2 - atan x < 1/x <= 2^-65, a quarter unit of the last
//   place of pi/2, which lies 0.7687 units above its 64-bit truncation (see
//   atan_tables.hpp): the rounding is pi/2 rounded.
//   -32 <= e <= 64: the two phases below.
//
// Fast phase (double-double, integer help). Reduction: for |x| < 2^9, c is
// x rounded to a grid of step 2^-8 below 2 and 2^(2e - 8) in [2^e, 2^(e+1)),
// 1 <= e <= 8 (776 points, atan c in a table), and
//   atan x = atan c + atan t,  t = (x - c)/(1 + x c),  |t| <= 2^-9;
// for |x| >= 2^9, atan x = pi/2 + atan t with t = -1/x. x = X1 + X23, its
// top 26 bits and the other 38; c has at most 9 significant bits, so c X1,
// c X23, X1 - c and 1 + c X1 are exact (each spans under 53 places), and
// numerator and denominator are exact double-doubles. t = num/den by div()
// of dd_div.hpp: error < 2^-101.2 |t|, |t.lo| <= 5.1 2^-53 |t.hi|.
//   atan t = t - t^3/3 + t^5/5 - t^7/7 + t^9/9, truncation < 2^-93.4 |t|.
// t^3/3 needs 2^-66 of itself: a = t.hi rounded to 17 bits has an exact
// cube, a^3 = 3q + r3 exactly with q = fl(a^3/3) (two Sterbenz
// subtractions), and with b = t.hi - a (|b| <= 2^-17 |t|), t^3/3 = q + (r3 +
// b (3a^2 + 3ab + b^2))/3 + t.hi^2 t.lo + O(t.lo^2), the small parts in
// double: error < 2^-67.8 |t|^3 <= 2^-85.8 |t|. t^5/5 - t^7/7 + t^9/9 from
// t.hi (t.lo's share t.hi^4 t.lo added apart): < 2^-88.5 |t|. The last sums:
// < 2^-89 |t| + 2^-101 |atan x|; the table: 2^-106 |atan c|. As |t| <=
// 1.274 |atan x| and |atan c| <= 2 |atan x|, the error is below 2^-85
// |atan x|: round80_quick (round_dd.hpp, else round80) is given 84 bits, and
// a rounding boundary that close sends the call on (about 2^-19 of them).
//
// Accurate phase (256-bit mp): with a = x, b = 1 for x <= 1 and a = 1,
// b = x for x > 1, c = j/64 nearest a/b and t = (a - cb)/(b + ca),
//   atan x = atan c + atan t  or  pi/2 - atan c - atan t,  |t| <= 2^-7,
// num and den exact in mp, t = num/den (< 2^-250), atan t = t sum_{k<=17}
// (-t^2)^k/(2k+1) by Horner (truncation < 2^-257), atan(j/64) and pi/2
// rounded to 256 bits. Error < 2^-249.6 |atan t| + 2^-254 |atan c| +
// 2^-254.9 |atan x| < 2^-249 |atan x|: round80 is given 245 bits. The
// hardest arguments of a 64-bit function are expected within about 2^-130
// of a boundary, so it always decides; the probe build counts any case it
// could not.
#include "atan_tables.hpp"
#include "dd_div.hpp"
#include "f80.hpp"
#include "mp.hpp"
#include "probe.hpp"
#include "round.hpp"
#include "round_dd.hpp"

namespace xmath::crmath {
namespace {

using namespace detail;
namespace tab = atan_tables;

// The fast phase for |x| = m 2^(e - 63), -32 <= e <= 64: atan |x| as hi +
// lo, |lo| < 2^-37 hi, within 2^-85 of itself.
[[gnu::always_inline]] inline dd fast(int e, u64 m)
{
    const double X1 = double(std::int64_t(m >> 38)) * pow2(e - 25);
    const double X23 = double(std::int64_t(m & ((u64(1) << 38) - 1))) * pow2(e - 63);
    dd num, den, T;
    if (e <= 8) {
        // c = n 2^(2k - 8), k = max(e, 0): x rounded to that grid.
        const int k = e > 0 ? e : 0;
        const int sh = 54 + 2 * k - e;   // the grid's step is 2^(sh + 1) units of m
        const u64 n = e >= -9 ? ((m >> sh) + 1) >> 1 : 0;
        const u64 i = n + 768 + k - (768 >> k);
        const double c = tab::grid[i];
        T = tab::fast[i];
        num = fast_two_sum(X1 - c, X23);   // X1 - c is 0 or above X23
        den = fast_two_sum(1 + c * X1, c * X23);
    } else {
        // t = -1/x, atan x = pi/2 + atan t.
        num = {-1, 0};
        den = fast_two_sum(X1, X23);
        T = tab::pio2;
    }
    const dd t = div(num, den);

    // t^3/3 = q + low3 + t.hi^2 t.lo, the rest below 2^-67.8 |t|^3: a, t.hi
    // rounded to 17 bits (on its bits), has an exact cube, a^3 - 3q is
    // exact, and b = t.hi - a.
    const double a = from_bits((as_bits(t.hi) + (u64(1) << 35)) & ~((u64(1) << 36) - 1));
    const double b = t.hi - a;
    const double a2 = a * a, a3 = a2 * a;
    const double q = a3 * tab::inv3;
    const double r3 = (a3 - 2 * q) - q;
    const double corr = b * (3 * a2 + b * (3 * a + b));
    const double low3 = (r3 + corr) * tab::inv3;
    // t^5/5 - t^7/7 + t^9/9 from t.hi; t.lo's share below.
    const double h2 = t.hi * t.hi, h4 = h2 * h2;
    const double p5 = t.hi * h4 * (tab::inv5 - h2 * (tab::inv7 - h2 * tab::inv9));

    // T + t.hi - q + (t.lo (1 - t^2 + t^4) - low3 + p5), t.lo (the last to
    // come) added last.
    const dd u = fast_two_sum(T.hi, t.hi);
    const dd w = fast_two_sum(u.hi, -q);
    return {w.hi, ((((u.lo + T.lo) + w.lo) + p5) - low3) + t.lo * ((1 - h2) + h4)};
}

// The accurate phase for |x| = m 2^(e - 63), -32 <= e <= 64: |atan x|
// within 2^-249 of itself. Out of line: the fast phase's code stays small.
[[gnu::noinline, gnu::cold]] mp accurate(int e, u64 m)
{
    const mp x = mp_from(unpacked{false, e, m});
    const bool large = e > 0 || (e == 0 && m != top_bit);
    const double xd = double(std::int64_t(m >> 11)) * pow2(e - 52);
    const int j = int((large ? 1 / xd : xd) * 64 + 0.5);
    const mp c = mp_from(u64(j), -6);
    const mp one = mp_from(u64(1));
    const mp cx = mul(c, x);   // exact, as are the sums below
    const mp t = large ? div(sub(cx, one), add(x, c)) : div(sub(x, c), add(one, cx));
    const mp t2 = sqr(t);
    mp s = tab::inv_odd[17];
    for (int k = 16; k >= 0; --k)
        s = sub(tab::inv_odd[k], mul(t2, s));
    const mp T = large ? sub(tab::pio2_mp, tab::accurate[j]) : tab::accurate[j];
    return add(T, mul(t, s));
}

// What the quick rounding left: round80 on the fast phase's value v of
// atan |x| (when it ran), else the accurate phase. Out of line, so that
// atan keeps its result in registers.
[[gnu::noinline, gnu::cold]] bits80 settle(int e, u64 m, bool neg, bool tried, dd v)
{
    bits80 out;
    if (tried && round80(fast_two_sum(neg ? -v.hi : v.hi, neg ? -v.lo : v.lo), 0, 84, out))
        return out;
    probe::accurate_phase(probe::atan);
    mp a = accurate(e, m);
    a.neg = neg;
    if (!round80(a, 245, out))
        probe::undecided(probe::atan);
    return out;
}

}  // namespace

bits80 atan(bits80 x)
{
    const int be = biased_exponent(x);
    const bool neg = sign_of(x);
    if (unsigned(be - (exp_bias - 32)) > 96 || !(x.significand & top_bit)) {
        if (is_special(x))
            return is_inf(x) ? make_bits(neg, exp_bias, tab::pio2_significand) : quiet(x);
        if (be < exp_bias - 32) {
            // x itself (zeros, subnormals, tiny), a pseudo-denormal in its
            // normal encoding.
            if (be == 0 && (x.significand & top_bit))
                return make_bits(neg, 1, x.significand);
            return x;
        }
        return make_bits(neg, exp_bias, tab::pio2_significand);
    }
    const int e = be - exp_bias;
    dd v = {0, 0};
    if (probe::fast_phase()) {
        // Rounding is symmetric: atan |x| rounded, with x's sign.
        v = fast(e, x.significand);
        bits80 r;
        if (round80_quick(v.hi, v.lo, 84, neg, r))
            return r;
    }
    return settle(e, x.significand, neg, probe::fast_phase(), v);
}

}  // namespace xmath::crmath
