// crmath's atan and its helpers (the double-double division, the quick
// rounding) against MPFR.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "checks.hpp"
#include "dd_div.hpp"
#include "mpfr80.hpp"
#include "probe.hpp"
#include "round_dd.hpp"

namespace {

using namespace xmath::crmath::detail;
using xmath::crmath::bits80;
namespace probe = xmath::crmath::probe;
namespace cr = xmath::crmath;
namespace ref = xmath::crmath::reference;

std::string hex(bits80 b)
{
    char s[40];
    std::snprintf(s, sizeof s, "%04x:%016llx", b.sign_exponent, (unsigned long long)b.significand);
    return s;
}

bool is_quiet_nan(bits80 b)
{
    return (b.sign_exponent & 0x7fff) == 0x7fff && (b.significand >> 62) == 3;
}

TEST(Atan, SpecialValues)
{
    const u64 top = top_bit, quiet = top_bit >> 1;
    const u64 pio2 = 0xc90fdaa22168c235u;   // pi/2 rounded
    struct row {
        bits80 x, want;
    } rows[] = {
        {{0, 0}, {0, 0}},
        {{0, 0x8000}, {0, 0x8000}},                           // the sign of zero kept
        {{top, 0x7fff}, {pio2, 0x3fff}},                      // +inf
        {{top, 0xffff}, {pio2, 0xbfff}},                      // -inf
        {{1, 0x8000}, {1, 0x8000}},                           // subnormals are their own atan
        {{top, 0x0000}, {top, 0x0001}},                       // pseudo-denormal: normal encoding
        {{~u64(0), 0x3fde}, {~u64(0), 0x3fde}},               // just below 2^-32
        {{top, 0x3fff + 65}, {pio2, 0x3fff}},                 // 2^65
        {{~u64(0), 0xfffe}, {pio2, 0xbfff}},                  // -largest
        {{top, 0x3fff}, {0xc90fdaa22168c235u, 0x3ffe}},       // atan 1 = pi/4
    };
    for (const row& r : rows) {
        const bits80 y = cr::atan(r.x);
        EXPECT_TRUE(y.significand == r.want.significand && y.sign_exponent == r.want.sign_exponent)
            << "atan(" << hex(r.x) << ") = " << hex(y) << ", want " << hex(r.want);
    }
    // NaNs: a quiet NaN keeps its payload, a signalling one is quieted, an
    // encoding the x87 rejects (no integer bit) gives the default NaN.
    const bits80 qnan = {top | quiet | 0x1234, 0x7fff}, snan = {top | 0x1234, 0xffff};
    EXPECT_EQ(cr::atan(qnan).significand, qnan.significand);
    EXPECT_TRUE(is_quiet_nan(cr::atan(snan)));
    EXPECT_EQ(cr::atan(snan).significand, snan.significand | quiet);
    EXPECT_EQ(cr::atan(snan).sign_exponent, 0xffff);
    for (bits80 unnormal : {bits80{1, 0x4000}, bits80{quiet, 0x3fff}, bits80{0, 0x7fff}}) {
        const bits80 y = cr::atan(unnormal);
        EXPECT_TRUE(y.significand == invalid().significand && y.sign_exponent == invalid().sign_exponent)
            << hex(unnormal) << " gives " << hex(y);
    }
}

#ifdef XMATH_CRMATH_LONG_DOUBLE
TEST(Atan, LongDoubleForm)
{
    EXPECT_EQ(cr::atan(0.0L), 0.0L);
    EXPECT_TRUE(std::signbit(cr::atan(-0.0L)));
    EXPECT_EQ(cr::atan(1.0L), 0xc.90fdaa22168c235p-4L);
    EXPECT_EQ(cr::atan(-__builtin_infl()), -0xc.90fdaa22168c235p-3L);
    EXPECT_TRUE(std::isnan(cr::atan(__builtin_nanl(""))));
}
#endif

// Every zone of crcheck (the kernel's paths, the switches, the grid of the
// reduction, arguments near rounding boundaries), a few thousand arguments
// each, in both phases.
class AtanZones : public ::testing::TestWithParam<bool> {};

TEST_P(AtanZones, CorrectlyRounded)
{
    probe::stats.force_accurate = GetParam();
    std::vector<crcheck::function_check> checks;
    crcheck::add_atan(checks);
    ASSERT_EQ(checks.size(), 1u);
    const crcheck::function_check& f = checks[0];
    mpfr_t x;
    mpfr_init2(x, 64);
    crcheck::rng g(GetParam() ? 11 : 10);
    const auto check = [&](bits80 a, const std::string& zone) {
        ref::set_bits80(x, a);
        const bits80 ours = cr::atan(a);
        const bits80 want = ref::rounded([&](mpfr_t r) { return f.mpfr(r, x, x); });
        ASSERT_TRUE(ref::same(ours, want))
            << zone << ": atan(" << hex(a) << ") = " << hex(ours) << ", want " << hex(want);
    };
    const auto undecided = probe::stats.undecided[probe::atan];
    for (const crcheck::zone& z : f.zones)
        for (int i = 0; i < (GetParam() ? 500 : 3000); ++i)
            check(z.draw(g).x, z.name);
    for (const crcheck::args& a : f.specials)
        check(a.x, "special");
    EXPECT_EQ(probe::stats.undecided[probe::atan], undecided);
    probe::stats.force_accurate = false;
    mpfr_clear(x);
}

INSTANTIATE_TEST_SUITE_P(Phases, AtanZones, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Accurate" : "Fast"; });

// The fast phase decides at least 99.9 % of random arguments in [-10, 10]
// (the mix the speed is measured on) and in [-1, 1].
TEST(Atan, FastPhaseDecidesAlmostAll)
{
    std::mt19937_64 g(99);
    for (double range : {10.0, 1.0}) {
        std::uniform_real_distribution<double> u(-range, range);
        const auto before = probe::stats.accurate[probe::atan];
        const int n = 200000;
        for (int i = 0; i < n; ++i) {
            bits80 x = crcheck::from_double(u(g));
            x.significand |= g() & 0x7ff;
            cr::atan(x);
        }
        EXPECT_LT(probe::stats.accurate[probe::atan] - before, n / 1000u) << "range " << range;
    }
}

// div(): |q - n/d| <= 27 u^2 |n/d| and |q.lo| <= 5.1 u |q.hi| for normalised
// operands, near-cancelling and exact quotients included.
TEST(DdDiv, WithinItsBound)
{
    std::mt19937_64 g(27);
    mpfr_t a, b, q, r, t;
    mpfr_inits2(400, a, b, q, r, t, (mpfr_ptr)0);
    const auto random_dd = [&](int e) {
        const double hi = (1 + double(g() >> 11) * 0x1p-52) * pow2(e) * (g() & 1 ? -1 : 1);
        return fast_two_sum(hi, (double(g() >> 11) * 0x1p-53 - 0.5) * pow2(e - 52));
    };
    for (int i = 0; i < 200000; ++i) {
        dd n = random_dd(int(g() % 400) - 200), d = random_dd(int(g() % 400) - 200);
        if (i % 4 == 0) {   // n = d times a short value, plus a little: tiny residuals
            const double k = double(g() % 4096 + 1);
            n = fast_two_sum(d.hi * k, d.lo * k);
            if (i % 8 == 0)
                n = fast_two_sum(n.hi, n.lo + pow2(int(as_bits(n.hi) >> 52 & 0x7ff) - 1023 - 60 - int(g() % 40)));
        }
        const dd v = div(n, d);
        mpfr_set_d(a, n.hi, MPFR_RNDN);
        mpfr_add_d(a, a, n.lo, MPFR_RNDN);
        mpfr_set_d(b, d.hi, MPFR_RNDN);
        mpfr_add_d(b, b, d.lo, MPFR_RNDN);
        mpfr_div(q, a, b, MPFR_RNDN);
        mpfr_set_d(r, v.hi, MPFR_RNDN);
        mpfr_add_d(r, r, v.lo, MPFR_RNDN);
        mpfr_sub(t, r, q, MPFR_RNDN);
        mpfr_div(t, t, q, MPFR_RNDN);
        const double rel = std::fabs(mpfr_get_d(t, MPFR_RNDN)) * 0x1p106;   // in u^2
        ASSERT_LE(rel, 27) << std::hexfloat << n.hi << " " << n.lo << " / " << d.hi << " " << d.lo;
        ASSERT_LE(std::fabs(v.lo), 5.1 * 0x1p-53 * std::fabs(v.hi));
    }
    mpfr_clears(a, b, q, r, t, (mpfr_ptr)0);
}

// round80_quick(): when it decides, every value within the stated error of
// hi + lo rounds to its result (with the sign asked for); it declines when a
// boundary lies that close, and past the binade's ends. Values are drawn
// near midpoints and near powers of two, on both sides.
TEST(RoundQuick, DecidesOnlyWhatTheErrorAllows)
{
    std::mt19937_64 g(84);
    mpfr_t v, w, t;
    mpfr_inits2(300, v, w, t, (mpfr_ptr)0);
    const auto rounded = [](const mpfr_t x) {
        return ref::rounded([&](mpfr_t r) { return mpfr_set(r, x, MPFR_RNDN); });
    };
    long decided = 0, declined = 0;
    for (int i = 0; i < 200000; ++i) {
        const int rel_bits = 67 + int(g() % 59);
        const int e = int(g() % 400) - 200;
        // A midpoint of the 64-bit grid, or a power of two, plus a random
        // offset of 2^-k units, k from 0 to 70.
        const u64 m = i % 8 == 0 ? top_bit : g() | top_bit;
        mpfr_set_uj_2exp(v, m, e - 63, MPFR_RNDN);
        if (i % 8 != 0)
            mpfr_add_d(v, v, std::ldexp(0.5, e - 63), MPFR_RNDN);
        mpfr_set_d(t, (double(g() >> 11) * 0x1p-53 - 0.5) * std::ldexp(1.0, e - 63 - int(g() % 71)), MPFR_RNDN);
        mpfr_add(v, v, t, MPFR_RNDN);
        double hi = mpfr_get_d(v, MPFR_RNDN);
        mpfr_sub_d(t, v, hi, MPFR_RNDN);
        double lo = mpfr_get_d(t, MPFR_RNDN);
        if (i % 3 == 0) {   // an unnormalised pair: part of hi moved to lo
            const double shift = std::ldexp(double(g() % 1024), int(as_bits(hi) >> 52) - 1023 - 52);
            hi -= shift;
            lo += shift;
        }
        const bool neg = g() & 1;
        bits80 r;
        if (!round80_quick(hi, lo, rel_bits, neg, r)) {
            ++declined;
            continue;
        }
        ++decided;
        mpfr_set_d(v, hi, MPFR_RNDN);
        mpfr_add_d(v, v, lo, MPFR_RNDN);
        if (neg)
            mpfr_neg(v, v, MPFR_RNDN);
        // The exact values v* with |hi + lo - v*| < 2^-rel_bits |v*| lie
        // between (hi + lo)/(1 +- 2^-rel_bits).
        for (int side : {-1, 1}) {
            mpfr_set_ui_2exp(t, 1, -rel_bits, MPFR_RNDN);
            if (side < 0)
                mpfr_ui_sub(t, 1, t, MPFR_RNDN);
            else
                mpfr_add_ui(t, t, 1, MPFR_RNDN);
            mpfr_div(w, v, t, MPFR_RNDN);
            const bits80 want = rounded(w);
            ASSERT_TRUE(ref::same(r, want)) << "hi " << std::hexfloat << hi << " lo " << lo
                                            << " bits " << rel_bits << ": " << hex(r) << ", want " << hex(want);
        }
    }
    // Both outcomes occur often enough to mean something.
    EXPECT_GT(decided, 50000);
    EXPECT_GT(declined, 20000);
    mpfr_clears(v, w, t, (mpfr_ptr)0);
}

}  // namespace
