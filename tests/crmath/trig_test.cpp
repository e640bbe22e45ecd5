// sin, cos, sincos and tan: special values, the thresholds of the tiny
// arguments, the long double forms, sincos against sin and cos, and the
// internal bounds the rounding test relies on (the reduction's fraction,
// the fast phase's values), each against MPFR. crcheck covers the random
// arguments.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "long_double_bits.hpp"
#include "mpfr80.hpp"
#include "probe.hpp"
#include "trig.hpp"
#include "xmath/crmath.hpp"

namespace {

using namespace xmath::crmath;
using namespace xmath::crmath::detail;
namespace ref = xmath::crmath::reference;
namespace probe = xmath::crmath::probe;

constexpr u64 top = u64(1) << 63;

std::string hex(bits80 b)
{
    char s[40];
    std::snprintf(s, sizeof s, "%04x:%016llx", b.sign_exponent, (unsigned long long)b.significand);
    return s;
}

bits80 value(bool neg, int e, u64 m) { return make_bits(neg, e + exp_bias, m); }

// The correct rounding of f(x) by MPFR.
bits80 exact(int (*f)(mpfr_t, const mpfr_t, mpfr_rnd_t), bits80 x)
{
    mpfr_t v;
    mpfr_init2(v, 64);
    ref::set_bits80(v, x);
    const bits80 r = ref::rounded([&](mpfr_t y) { return f(y, v, MPFR_RNDN); });
    mpfr_clear(v);
    return r;
}

// Arguments of every kind: tiny, small, moderate, near multiples of pi/2
// (small and huge), huge.
bits80 some_argument(std::mt19937_64& g, int kind)
{
    const u64 m = g() | top;
    const bool neg = g() & 1;
    switch (kind) {
    case 0:
        return value(neg, -40 + int(g() % 32), m);
    case 1:
        return value(neg, int(g() % 20), m);
    case 2: {   // near a multiple of pi/2 below 2^20: |r| about 2^-40
        mpfr_t v;
        mpfr_init2(v, 200);
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_mul_ui(v, v, 1 + g() % (1 << 21), MPFR_RNDN);
        mpfr_div_2ui(v, v, 1, MPFR_RNDN);
        bits80 b = ref::rounded([&](mpfr_t r) { return mpfr_set(r, v, MPFR_RNDN); });
        mpfr_clear(v);
        b.significand += g() % 5 - 2;
        return b;
    }
    case 3:
        return value(neg, 20 + int(g() % 60), m);
    default:
        return value(neg, int(g() % 16384), m);
    }
}
constexpr int kinds = 5;

TEST(Trig, SpecialValues)
{
    const bits80 nan = invalid();
    const bits80 qnan = make_bits(false, 0x7fff, top | top >> 1 | 0x1234);
    const bits80 snan = make_bits(true, 0x7fff, top | 0x1234);
    const bits80 unnormal = make_bits(false, 0x3fff, 0x1234);   // no integer bit
    const bits80 pseudo_inf = make_bits(false, 0x7fff, 0);
    const bits80 sub = make_bits(true, 0, 0x1234);
    const bits80 pseudo_denormal = make_bits(false, 0, top | 5);
    struct row {
        bits80 x, sin, cos, tan;
    };
    const row rows[] = {
        {zero(false), zero(false), one(false), zero(false)},
        {zero(true), zero(true), one(false), zero(true)},
        {infinity(false), nan, nan, nan},
        {infinity(true), nan, nan, nan},
        {qnan, qnan, qnan, qnan},
        {snan, make_bits(true, 0x7fff, top | top >> 1 | 0x1234), make_bits(true, 0x7fff, top | top >> 1 | 0x1234),
         make_bits(true, 0x7fff, top | top >> 1 | 0x1234)},
        {unnormal, nan, nan, nan},
        {pseudo_inf, nan, nan, nan},
        {sub, sub, one(false), sub},
        {pseudo_denormal, make_bits(false, 1, top | 5), one(false), make_bits(false, 1, top | 5)},
    };
    for (const row& r : rows) {
        EXPECT_TRUE(ref::same(sin(r.x), r.sin)) << hex(r.x) << " sin " << hex(sin(r.x));
        EXPECT_TRUE(ref::same(cos(r.x), r.cos)) << hex(r.x) << " cos " << hex(cos(r.x));
        EXPECT_TRUE(ref::same(tan(r.x), r.tan)) << hex(r.x) << " tan " << hex(tan(r.x));
        bits80 s, c;
        sincos(r.x, &s, &c);
        EXPECT_TRUE(ref::same(s, r.sin) && ref::same(c, r.cos)) << hex(r.x) << " sincos";
        // Bit for bit, NaN payloads included.
        if (is_nan(r.sin)) {
            EXPECT_EQ(sin(r.x).significand, r.sin.significand) << hex(r.x);
        }
    }
}

// Around the thresholds of the methods: the tiny arguments (below 2^-32),
// the start of the reduction (2^-8), the switch to Payne-Hanek (2^49), the
// largest finite value and the value closest to a multiple of pi/2.
TEST(Trig, ThresholdsAgreeWithMpfr)
{
    const bits80 xs[] = {
        value(false, -33, ~u64(0)),   value(false, -32, top),      value(false, -32, top + 1),
        value(false, -33, top),       value(false, -9, ~u64(0)),   value(false, -8, top),
        value(false, 48, ~u64(0)),    value(false, 49, top),       value(false, 16383, ~u64(0)),
        value(false, 10594, 0xf28ab66522546ee1u),   // 2^-75.54 from a multiple of pi/2
        value(false, 0, 0xc90fdaa22168c235u),       // pi/2 rounded
        value(false, 1, 0xc90fdaa22168c234u),       // pi rounded down
    };
    for (const bits80 x0 : xs)
        for (int force = 0; force < 2; ++force)
            for (const bool neg : {false, true}) {
                bits80 x = x0;
                x.sign_exponent |= neg ? 0x8000 : 0;
                probe::stats.force_accurate = force;
                EXPECT_TRUE(ref::same(sin(x), exact(mpfr_sin, x))) << "sin " << hex(x) << " " << force;
                EXPECT_TRUE(ref::same(cos(x), exact(mpfr_cos, x))) << "cos " << hex(x) << " " << force;
                EXPECT_TRUE(ref::same(tan(x), exact(mpfr_tan, x))) << "tan " << hex(x) << " " << force;
                probe::stats.force_accurate = false;
            }
}

#ifdef XMATH_CRMATH_LONG_DOUBLE
// The long double forms give the bits80 forms' bits: direct, reduced and
// special arguments, signs and NaNs included.
TEST(Trig, LongDoubleFormsCopyTheBits)
{
    const auto ld = test::to_long_double;
    const auto same = test::same_bits;
    const bits80 xs[] = {value(true, -20, top + 12345), value(false, -9, ~u64(0)), value(true, 0, top + 1),
                         value(false, 700, top + 3), make_bits(true, 0, 0), invalid(), infinity(false)};
    for (const bits80 x : xs) {
        EXPECT_TRUE(same(sin(ld(x)), sin(x))) << hex(x);
        EXPECT_TRUE(same(cos(ld(x)), cos(x))) << hex(x);
        EXPECT_TRUE(same(tan(ld(x)), tan(x))) << hex(x);
        long double s = 0, c = 0;
        bits80 bs, bc;
        sincos(ld(x), &s, &c);
        sincos(x, &bs, &bc);
        EXPECT_TRUE(same(s, bs) && same(c, bc)) << hex(x);
    }
}
#endif

// sincos shares the reduction and both phases; it must still give sin and
// cos exactly, also when only one of them needs the accurate phase.
TEST(Trig, SincosIsSinAndCos)
{
    std::mt19937_64 g(2024);
    const auto check = [](bits80 x) {
        bits80 s, c;
        sincos(x, &s, &c);
        ASSERT_TRUE(ref::same(s, sin(x)) && ref::same(c, cos(x))) << hex(x);
    };
    for (int force = 0; force < 2; ++force) {
        probe::stats.force_accurate = force;
        for (int i = 0; i < 4000; ++i)
            check(some_argument(g, i % kinds));
    }
    probe::stats.force_accurate = false;
    // Arguments where the fast phase decides one of sin and cos but not the
    // other (about one call in 2^20 is undecided).
    int found[2] = {};
    for (long i = 0; i < 40000000 && (found[0] < 2 || found[1] < 2); ++i) {
        const bits80 x = value(g() & 1, int(g() % 12), g() | top);
        const auto a0 = probe::stats.accurate[probe::sin], c0 = probe::stats.accurate[probe::cos];
        sin(x);
        cos(x);
        const bool s_acc = probe::stats.accurate[probe::sin] != a0;
        const bool c_acc = probe::stats.accurate[probe::cos] != c0;
        if (s_acc != c_acc) {
            ++found[c_acc];
            check(x);
            EXPECT_TRUE(ref::same(sin(x), exact(mpfr_sin, x))) << hex(x);
            EXPECT_TRUE(ref::same(cos(x), exact(mpfr_cos, x))) << hex(x);
        }
    }
    EXPECT_GE(found[0], 2);
    EXPECT_GE(found[1], 2);
}

// The fast phase's values lie within their stated error, on every path:
// the table (sin, cos, tan with and without inversion), the relative ones
// at i = 0 (sin, tan, cot, 1 - v), after each reduction.
TEST(TrigFast, ValuesWithinTheirBounds)
{
    std::mt19937_64 g(87);
    mpfr_t x, y, v, d, t;
    mpfr_init2(x, 64);
    mpfr_inits2(400, y, v, d, t, (mpfr_ptr)0);
    double worst = -1e9;
    for (int i = 0; i < 30000; ++i) {
        const bits80 b = some_argument(g, i % kinds);
        const unpacked u = unpack(b);
        if (u.e < -32)
            continue;
        ref::set_bits80(x, b);
        trig::fast_arg a{};
        const bool direct = u.e <= -9;
        if (!direct)
            trig::fast_reduce(u.m, u.e, a);
        for (int f = 0; f < 3; ++f) {
            const trig::fast_value fv = direct   ? trig::fast_direct(u.m, u.e, f, u.neg)
                                        : f == 0 ? trig::fast_sin(a, 0, u.neg)
                                        : f == 1 ? trig::fast_sin(a, 1, false)
                                                 : trig::fast_tan(a, u.neg);
            (f == 0 ? mpfr_sin : f == 1 ? mpfr_cos : mpfr_tan)(y, x, MPFR_RNDN);
            mpfr_set_uj_2exp(v, u64(fv.mag >> 64), fv.e - 63, MPFR_RNDN);
            mpfr_set_uj_2exp(t, u64(fv.mag), fv.e - 127, MPFR_RNDN);
            mpfr_add(v, v, t, MPFR_RNDN);
            if (fv.neg)
                mpfr_neg(v, v, MPFR_RNDN);
            mpfr_sub(d, v, y, MPFR_RNDN);
            mpfr_abs(d, d, MPFR_RNDN);
            mpfr_mul_2si(d, d, 127 - fv.e, MPFR_RNDN);   // in units of mag's last bit
            const double ratio = mpfr_get_d(d, MPFR_RNDN) / double(fv.err);
            worst = std::max(worst, ratio);
            ASSERT_LT(ratio, 1) << "function " << f << " at " << hex(b) << " i " << a.i;
        }
    }
    mpfr_clears(x, y, v, d, t, (mpfr_ptr)0);
    std::printf("largest error / bound: %.3f\n", worst);
}

// The reduction's fraction: |x| 2^K/(2 pi) = k + f within 2^(64+K) units of
// the last of the 64N bits, and k mod 2^K right.
TEST(TrigReduction, FractionWithinItsBound)
{
    std::mt19937_64 g(2);
    mpfr_t x, y, f, d;
    mpfr_init2(x, 64);
    mpfr_inits2(17000, y, f, d, (mpfr_ptr)0);
    for (int i = 0; i < 3000; ++i) {
        const bits80 b = i == 0 ? value(false, 10594, 0xf28ab66522546ee1u) : some_argument(g, 1 + i % 4);
        const unpacked u = unpack(b);
        if (u.e < -8)
            continue;
        ref::set_bits80(x, b);
        mpfr_abs(x, x, MPFR_RNDN);
        for (const int K : {7, 10}) {
            mpfr_const_pi(y, MPFR_RNDN);
            mpfr_div(y, x, y, MPFR_RNDN);
            mpfr_mul_2si(y, y, K - 1, MPFR_RNDN);   // |x| 2^K/(2 pi)
            mpfr_rint(f, y, MPFR_RNDN);
            mpfr_sub(d, y, f, MPFR_RNDN);           // the exact fraction
            mpz_t z;
            mpz_init(z);
            mpfr_get_z(z, f, MPFR_RNDN);
            const unsigned k = unsigned(mpz_fdiv_ui(z, 1u << K));
            mpz_clear(z);
            const auto check = [&](const auto& red, int n) {
                mpfr_set_ui(f, 0, MPFR_RNDN);
                for (int j = 0; j < n; ++j) {
                    mpfr_set_uj_2exp(y, red.f[j], 64 * j - 64 * n, MPFR_RNDN);
                    mpfr_add(f, f, y, MPFR_RNDN);
                }
                if (red.neg)
                    mpfr_neg(f, f, MPFR_RNDN);
                mpfr_sub(f, f, d, MPFR_RNDN);   // modulo 1: k may differ near +-1/2
                if (mpfr_cmp_d(f, 0.5) > 0)
                    mpfr_sub_ui(f, f, 1, MPFR_RNDN);
                if (mpfr_cmp_d(f, -0.5) < 0)
                    mpfr_add_ui(f, f, 1, MPFR_RNDN);
                mpfr_abs(f, f, MPFR_RNDN);
                mpfr_mul_2si(f, f, 64 * n - 64 - K, MPFR_RNDN);
                ASSERT_LT(mpfr_get_d(f, MPFR_RNDN), 1) << hex(b) << " K " << K << " N " << n;
                if (mpfr_cmp_d(d, 0.4999) < 0 && mpfr_cmp_d(d, -0.4999) > 0) {
                    ASSERT_EQ(red.k, k) << hex(b) << " K " << K << " N " << n;
                }
            };
            check(trig::reduce3(u.m, u.e, K), 3);
            check(trig::reduce8(u.m, u.e, K), 8);
        }
    }
    mpfr_clears(x, y, f, d, (mpfr_ptr)0);
}

}  // namespace
