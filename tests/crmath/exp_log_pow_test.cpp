// exp, log and pow: C's special values, the exact and halfway cases of pow,
// and random arguments in both phases against MPFR.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "dispatch.hpp"
#include "long_double_bits.hpp"
#include "f80.hpp"
#include "mpfr80.hpp"
#include "probe.hpp"

namespace {

using namespace xmath::crmath;
namespace ref = xmath::crmath::reference;
namespace probe = xmath::crmath::probe;

// The explicit integer bit of the x87 significand.
constexpr std::uint64_t top = std::uint64_t(1) << 63;

// Converts a double to bits80 through a 64-bit MPFR value. Every double fits in 64 bits, so the
// conversion is exact.
bits80 b(double d)
{
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_d(v, d, MPFR_RNDN);
    const bits80 r = ref::get_bits80(v);
    mpfr_clear(v);
    return r;
}
// nan has the integer and quiet bits set; snan has the quiet bit clear and payload 1.
const bits80 inf = {top, 0x7fff}, ninf = {top, 0xffff}, nan = {top | top >> 1, 0x7fff};
const bits80 snan = {top | 1, 0x7fff};             // signalling NaN: comes back quiet
// The exponent of 1.0 with the integer bit clear: an encoding the x87 rejects as an invalid
// operand.
const bits80 unnormal = {top >> 1, 0x3fff};        // no integer bit: invalid operand
// Builds ±2^k. For k >= -16382 it is normal, with exponent field 16383 + k; below that it is a
// denormal with exponent field 0 and a single significand bit at k + 16445. For example, k =
// -16445 gives significand 1, the smallest denormal. k must be at least -16445.
bits80 pow2(bool neg, int k)
{
    return k >= -16382 ? bits80{top, std::uint16_t((neg ? 0x8000 : 0) | (16383 + k))}
                       : bits80{std::uint64_t(1) << (k + 16445), std::uint16_t(neg ? 0x8000 : 0)};
}

std::string hex(bits80 v)
{
    char s[40];
    std::snprintf(s, sizeof s, "%04x:%016llx", v.sign_exponent, (unsigned long long)v.significand);
    return s;
}

// Exponent all ones with any significand bit other than the integer bit. Infinity has only bit 63
// set, so shifting it out leaves 0.
bool is_nan(bits80 v) { return (v.sign_exponent & 0x7fff) == 0x7fff && v.significand << 1 != 0; }

// The same bits; any NaN for a NaN, but it must be quiet.
void expect_bits(bits80 got, bits80 want, const std::string& what)
{
    // For a NaN only quietness (bit 62) is required; payload and sign are not compared.
    if (is_nan(want)) {
        EXPECT_TRUE(is_nan(got) && (got.significand >> 62 & 1)) << what << " = " << hex(got);
        return;
    }
    EXPECT_EQ(hex(got), hex(want)) << what;
}

// Loads x and y into 64-bit MPFR values and uses ref::rounded's bits80 result for f as the
// reference. One-argument functions ignore y.
bits80 reference(int (*f)(mpfr_t, const mpfr_t, const mpfr_t), bits80 x, bits80 y)
{
    mpfr_t mx, my;
    mpfr_inits2(64, mx, my, (mpfr_ptr)0);
    ref::set_bits80(mx, x);
    ref::set_bits80(my, y);
    const bits80 r = ref::rounded([&](mpfr_t out) { return f(out, mx, my); });
    mpfr_clears(mx, my, (mpfr_ptr)0);
    return r;
}
// These wrappers give MPFR's e^x, natural log and x^y, all rounded to nearest, the two-operand
// shape that reference takes; exp and log ignore the second operand.
int mpfr_exp2(mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_exp(r, x, MPFR_RNDN); }
int mpfr_log2(mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_log(r, x, MPFR_RNDN); }
int mpfr_pow2(mpfr_t r, const mpfr_t x, const mpfr_t y) { return mpfr_pow(r, x, y, MPFR_RNDN); }

// The kinds of exact product the fast phases can use in this build and on
// this processor (see dispatch.hpp); each call of `run` takes one of them.
void for_each_product(const std::function<void(const char*)>& run)
{
#ifdef XMATH_CRMATH_FMA_DISPATCH
    // Runs the fused kernels only where the processor has them, always runs the split ones, and
    // then restores use_fma so later tests see the processor's setting.
    const bool fma = detail::use_fma;
    if (fma)
        run(" fused");
    detail::use_fma = false;
    run(" split");
    detail::use_fma = fma;
#else
    run("");
#endif
}

TEST(CrmathExpLog, SpecialValues)
{
    // tiny is 2^-16445, the smallest denormal: its exp rounds to 1 and its log is finite; for
    // -tiny, log gives a NaN.
    const bits80 tiny = pow2(false, -16445), ntiny = pow2(true, -16445);
    struct {
        bits80 x, exp, log;
    } cases[] = {
        {b(0.0), b(1.0), ninf},
        {b(-0.0), b(1.0), ninf},
        {b(1.0), reference(mpfr_exp2, b(1.0), {}), b(0.0)},
        {inf, inf, inf},
        {ninf, b(0.0), nan},
        {b(-1.0), reference(mpfr_exp2, b(-1.0), {}), nan},
        {nan, nan, nan},
        {snan, nan, nan},
        {unnormal, nan, nan},
        {b(12000.0), inf, reference(mpfr_log2, b(12000.0), {})},
        {b(-12000.0), b(0.0), nan},
        {tiny, b(1.0), reference(mpfr_log2, tiny, {})},
        {ntiny, b(1.0), nan},
        {b(0x1p-71), b(1.0), reference(mpfr_log2, b(0x1p-71), {})},
        // The ends of log's direct path: the smallest normal, the largest
        // finite value, the neighbours of 1.
        {pow2(false, -16382), b(1.0), reference(mpfr_log2, pow2(false, -16382), {})},
        {bits80{~0ull, 0x7ffe}, inf, reference(mpfr_log2, bits80{~0ull, 0x7ffe}, {})},
        {bits80{~0ull, 0x3ffe}, reference(mpfr_exp2, bits80{~0ull, 0x3ffe}, {}),
         reference(mpfr_log2, bits80{~0ull, 0x3ffe}, {})},
        {bits80{(1ull << 63) + 1, 0x3fff}, reference(mpfr_exp2, bits80{(1ull << 63) + 1, 0x3fff}, {}),
         reference(mpfr_log2, bits80{(1ull << 63) + 1, 0x3fff}, {})},
    };
    // Each row checks both exp and log of the same argument; e^12000 is past the largest finite
    // value and overflows to infinity.
    for (const auto& c : cases) {
        expect_bits(exp(c.x), c.exp, "exp(" + hex(c.x) + ")");
        expect_bits(log(c.x), c.log, "log(" + hex(c.x) + ")");
    }
}

// These are the special cases of C's pow: x^±0 and 1^y are 1 even for a NaN; zeros and infinities
// take their sign from x only for odd integer y. A negative x with a non-integer y gives a NaN. y
// = -(2^63 + 1) is odd, so (-1)^y is -1.
TEST(CrmathPow, SpecialValueTable)
{
    const bits80 z = b(0.0), nz = b(-0.0), one = b(1.0), m1 = b(-1.0);
    struct {
        bits80 x, y, want;
    } cases[] = {
        {nan, z, one}, {nan, nz, one}, {snan, z, one}, {inf, z, one},   // x^+-0 = 1
        {one, nan, one}, {one, inf, one}, {one, ninf, one},             // 1^y = 1
        {m1, inf, one}, {m1, ninf, one},                                // (-1)^+-inf = 1
        {nan, one, nan}, {b(2.0), nan, nan}, {m1, nan, nan}, {unnormal, one, nan},
        {z, b(-3.0), inf}, {nz, b(-3.0), ninf},                         // odd y < 0
        {z, b(-2.0), inf}, {nz, b(-2.0), inf}, {nz, b(-0.5), inf},      // other y < 0
        {nz, ninf, inf},
        {z, b(3.0), z}, {nz, b(3.0), nz},                               // odd y > 0
        {nz, b(2.0), z}, {nz, b(0.5), z}, {nz, inf, z},                 // other y > 0
        {b(0.5), ninf, inf}, {b(-0.5), ninf, inf}, {b(2.0), ninf, z}, {b(-2.0), ninf, z},
        {b(0.5), inf, z}, {b(-0.5), inf, z}, {b(2.0), inf, inf}, {b(-2.0), inf, inf},
        {ninf, b(-3.0), nz}, {ninf, b(-2.0), z}, {ninf, b(-0.5), z},
        {ninf, b(3.0), ninf}, {ninf, b(2.0), inf}, {ninf, b(0.5), inf},
        {inf, b(-0.5), z}, {inf, b(0.5), inf},
        {b(-2.0), b(0.5), nan}, {b(-8.0), b(1.0 / 3), nan}, {m1, b(0x1p-80), nan},
        {b(-2.0), b(3.0), b(-8.0)}, {b(-2.0), b(-3.0), b(-0.125)}, {b(-2.0), b(2.0), b(4.0)},
        {m1, b(0x1p70), one}, {m1, {top | 1, 0x8000 | (16383 + 63)}, m1},
        // overflow and underflow keep the sign of a negative x to an odd power
        {b(-3.0), b(20001.0), ninf}, {b(-3.0), b(-20001.0), nz}, {b(-3.0), b(20000.0), inf},
        {b(2.0), b(0x1p90), inf}, {b(2.0), b(-0x1p90), z}, {b(0.5), b(0x1p90), z},
        {b(1.0 + 0x1p-52), b(0x1p-90), one},
    };
    // Each pow result must match its table entry bit for bit, or be a quiet NaN where the table
    // has a NaN.
    for (const auto& c : cases)
        expect_bits(pow(c.x, c.y), c.want, "pow(" + hex(c.x) + ", " + hex(c.y) + ")");
}

// Results exactly representable or exactly halfway between two neighbours
// (ties to even), where no approximation can decide; in both phases, and
// the accurate phase must never be left undecided.
TEST(CrmathPow, ExactAndHalfwayCases)
{
    // odd33^2 = 2^64 + 6 * 2^32 + 9 has 65 significant bits with the lowest one set, so it lies
    // exactly halfway between two 64-bit neighbours.
    const std::uint64_t odd33 = (std::uint64_t(1) << 32) + 3;   // odd33^2 has 65 bits: a tie
    struct {
        bits80 x, y;
    } cases[] = {
        {{odd33 << 31, 16383 + 32}, b(2.0)},
        {{odd33 << 31, 0x8000 | (16383 + 32)}, b(2.0)},
        {{odd33 << 31, 16383 + 32}, b(-2.0)},
        {{288, 0}, b(0.5)},                                  // 9 2^-16440, a subnormal: 3 2^-8220
        {b(9.0), b(1.5)}, {b(0x1p-40 * 81), b(0.25)}, {b(6561.0), b(0.125)},
        {b(3.0), b(40.0)}, {b(3.0), b(41.0)}, {b(-3.0), b(41.0)}, {b(7.0), b(-2.0)},
        {b(2097151.0), b(3.0)},                              // (2^21 - 1)^3: 63 bits
        {b(4194303.0), b(3.0)},                              // 66 bits
        {b(4194303.0 * 4194303.0), b(1.5)},
        {pow2(false, -8223), b(2.0)},                        // 2^-16446: a tie, to +0
        {pow2(true, -5482), b(3.0)},                         // to -0
        {pow2(false, -10964), b(1.5)},
        {pow2(false, -5481), b(3.0)}, {pow2(false, -16445), b(1.0)}, {pow2(false, 8192), b(2.0)},
        {pow2(false, 8191), b(2.0)}, {pow2(false, -100), b(-163.5)},
        {{0xc000000000000000, 16383 - 4199}, b(4.0)},         // 81 2^-16800: below the subnormals
        {{0xffffffffffffffff, 16383 - 4120}, b(4.0)},
        {{0xb504f333f9de6484, 16383}, b(2.0)},               // close to 2, not exact
    };
    // Forces the given phase and compares each case with MPFR. The undecided counter for pow must
    // not move, so every case is decided within that phase.
    const auto check = [&](bool accurate, const char* products) {
        probe::stats.force_accurate = accurate;
        for (const auto& c : cases) {
            const auto und = probe::stats.undecided[probe::pow];
            const std::string what =
                "pow(" + hex(c.x) + ", " + hex(c.y) + ")" + (accurate ? " accurate" : "") + products;
            expect_bits(pow(c.x, c.y), reference(mpfr_pow2, c.x, c.y), what);
            EXPECT_EQ(probe::stats.undecided[probe::pow], und) << what;
        }
    };
    // The fast phase is run with each kind of product, the accurate phase once; the reset
    // afterwards keeps later tests on the normal path.
    for_each_product([&](const char* products) { check(false, products); });
    check(true, "");
    probe::stats.force_accurate = false;
}

#ifdef XMATH_CRMATH_LONG_DOUBLE
// The long double forms give the bits80 forms' bits, signs and NaNs included.
TEST(CrmathExpLogPow, LongDoubleFormsCopyTheBits)
{
    const auto ld = test::to_long_double;
    const auto same = test::same_bits;
    const bits80 xs[] = {b(0.5), b(-3.0), b(-0.0), pow2(false, -16445), b(11356.0), nan, ninf};
    for (bits80 x : xs) {
        EXPECT_TRUE(same(exp(ld(x)), exp(x))) << hex(x);
        EXPECT_TRUE(same(log(ld(x)), log(x))) << hex(x);
        EXPECT_TRUE(same(pow(ld(x), ld(b(3.0))), pow(x, b(3.0)))) << hex(x);
    }
}
#endif

#ifdef XMATH_CRMATH_FMA_DISPATCH
// The fused and the split copies of the kernels give the same bits (the
// random zones below check them against MPFR more slowly).
TEST(CrmathExpLogPow, FusedAndSplitProductsAgree)
{
    // use_fma is false here when the processor has no fused multiply-add.
    if (!detail::use_fma)
        GTEST_SKIP() << "no fused multiply-add on this processor";
    std::mt19937_64 g(11);
    int differ = 0;
    for (int i = 0; i < 200000; ++i) {
        // x ranges over magnitudes from 2^-20 up to 2^14 with a random sign; xp is positive, from
        // 2^-40 up to 2^40; y ranges from 2^-10 up to 2^6 with a random sign.
        const bits80 x = {g() | top, std::uint16_t((16383 - 20 + int(g() % 34)) | (g() & 0x8000))};
        const bits80 xp = {g() | top, std::uint16_t(16383 - 40 + int(g() % 80))};
        const bits80 y = {g() | top, std::uint16_t((16383 - 10 + int(g() % 16)) | (g() & 0x8000))};
        detail::use_fma = true;
        const bits80 f[] = {exp(x), log(xp), pow(xp, y)};
        detail::use_fma = false;
        const bits80 s[] = {exp(x), log(xp), pow(xp, y)};
        // Restores the fused setting, which must have been true for the test to get past the skip.
        detail::use_fma = true;
        // Every difference is counted, but only the first five are reported.
        for (int j = 0; j < 3; ++j)
            if (hex(f[j]) != hex(s[j]) && ++differ <= 5)
                ADD_FAILURE() << (j == 0 ? "exp(" + hex(x) : j == 1 ? "log(" + hex(xp) : "pow(" + hex(xp) + ", " + hex(y))
                              << "): fused " << hex(f[j]) << ", split " << hex(s[j]);
    }
    EXPECT_EQ(differ, 0);
}
#endif

// A few thousand random arguments per zone, in both phases, with each kind
// of product.
TEST(CrmathExpLogPow, RandomArgumentsAgainstMpfr)
{
    std::mt19937_64 g(7);
    // Draws a double in [lo, hi) and randomises the 11 significand bits below double precision.
    const auto real = [&](double lo, double hi) {
        bits80 v = b(lo + (hi - lo) * double(g() >> 11) * 0x1p-53);
        v.significand ^= g() & 0x7ff;   // fill the bits below double's
        return v;
    };
    // The exponent is drawn in [emin, emax] with a random significand that has its integer bit
    // set; the value is negative half the time unless positive is asked for.
    const auto any = [&](int emin, int emax, bool positive) {
        const int e = emin + int(g() % std::uint64_t(emax - emin + 1));
        return bits80{g() | top, std::uint16_t((!positive && (g() & 1) ? 0x8000 : 0) | (16383 + e))};
    };
    struct zone {
        const char* name;
        bits80 (*f)(bits80, bits80);
        int (*mpfr)(mpfr_t, const mpfr_t, const mpfr_t);
        std::function<std::pair<bits80, bits80>()> draw;
    } zones[] = {
        {"exp |x| < 4", [](bits80 x, bits80) { return exp(x); }, mpfr_exp2, [&] { return std::pair{real(-4, 4), bits80{}}; }},
        {"exp range", [](bits80 x, bits80) { return exp(x); }, mpfr_exp2, [&] { return std::pair{real(-11410, 11360), bits80{}}; }},
        {"exp small", [](bits80 x, bits80) { return exp(x); }, mpfr_exp2, [&] { return std::pair{any(-72, -6, false), bits80{}}; }},
        {"log range", [](bits80 x, bits80) { return log(x); }, mpfr_log2, [&] { return std::pair{any(-16382, 16383, true), bits80{}}; }},
        {"log near 1", [](bits80 x, bits80) { return log(x); }, mpfr_log2, [&] {
             const bits80 one = b(1.0);
             // Above 1, g() >> k adds fewer than 2^(64-k) units of 2^-63 to the significand of 1.
             // Below 1, the value lies in [0.5, 1) under all ones, so it is close to 1 for large
             // k.
             const int k = 1 + int(g() % 63);
             bits80 v = one;
             if (g() & 1)
                 v.significand += g() >> k;
             else
                 v = {~std::uint64_t(0) - (g() >> k), 16382};
             return std::pair{v, bits80{}}; }},
        {"pow", [](bits80 x, bits80 y) { return pow(x, y); }, mpfr_pow2, [&] { return std::pair{any(-200, 200, true), real(-40, 40)}; }},
        {"pow near 1, large y", [](bits80 x, bits80 y) { return pow(x, y); }, mpfr_pow2, [&] {
             bits80 x = b(1.0);
             // x is 1 + n * 2^-63 with n < 10^6, and |y| runs from 2^30 up to 2^63, so the tiny
             // log of x is scaled into a sizeable exponent.
             x.significand += g() % 1000000;
             return std::pair{x, any(30, 62, false)}; }},
        {"pow integer y", [](bits80 x, bits80 y) { return pow(x, y); }, mpfr_pow2, [&] {
             // The integer y runs from -512 to 511, both parities included.
             return std::pair{any(-40, 40, false), b(double(std::int64_t(g() % 1024) - 512))}; }},
    };
    const auto check = [&](bool accurate, const char* products) {
        probe::stats.force_accurate = accurate;
        for (auto& z : zones) {
            // Wrong results are counted per zone and at most three are reported; the zone fails
            // unless the count is zero and no exp, log or pow call was left undecided.
            int wrong = 0;
            const auto und = probe::stats.undecided[probe::exp] + probe::stats.undecided[probe::log] +
                             probe::stats.undecided[probe::pow];
            for (int i = 0; i < 2000; ++i) {
                const auto [x, y] = z.draw();
                const bits80 got = z.f(x, y), want = reference(z.mpfr, x, y);
                if (hex(got) != hex(want) && ++wrong <= 3)
                    ADD_FAILURE() << z.name << products << ": (" << hex(x) << ", " << hex(y) << ") = " << hex(got)
                                  << ", want " << hex(want);
            }
            EXPECT_EQ(wrong, 0) << z.name << (accurate ? " accurate" : "") << products;
            EXPECT_EQ(probe::stats.undecided[probe::exp] + probe::stats.undecided[probe::log] +
                          probe::stats.undecided[probe::pow],
                      und)
                << z.name;
        }
    };
    for_each_product([&](const char* products) { check(false, products); });
    check(true, "");
    probe::stats.force_accurate = false;
}

}  // namespace
