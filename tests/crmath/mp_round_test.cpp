// The rounding test and the 256-bit arithmetic under every crmath result,
// against MPFR.
#include <gtest/gtest.h>

#include <random>

#include "mp.hpp"
#include "mpfr80.hpp"
#include "round.hpp"

namespace {

using namespace xmath::crmath;
using namespace xmath::crmath::detail;
namespace ref = xmath::crmath::reference;

// The buffer of 40 holds the 22 characters of the four hex digits of sign_exponent, the colon, the
// sixteen of the significand and the terminating NUL.
std::string hex(bits80 b)
{
    char s[40];
    std::snprintf(s, sizeof s, "%04x:%016llx", b.sign_exponent, (unsigned long long)b.significand);
    return s;
}

// v = (-1)^neg * mag * 2^(e - 64n + 1), exactly.
void set_mag(mpfr_t v, bool neg, int e, const u64* mag, int n)
{
    mpfr_set_ui(v, 0, MPFR_RNDN);
    mpfr_t t;
    // Each limb has 64 bits, so t holds it exactly; the sum is exact only if v has at least 64n
    // bits. Example: n = 2, e = 0 scales mag[1] by 2^-63 and mag[0] by 2^-127, so with mag[1]'s
    // top bit set v lies in [1, 2).
    mpfr_init2(t, 64);
    for (int i = 0; i < n; ++i) {
        mpfr_set_uj_2exp(t, mag[i], e - 64 * n + 1 + 64 * i, MPFR_RNDN);
        mpfr_add(v, v, t, MPFR_RNDN);
    }
    mpfr_clear(t);
    if (neg)
        mpfr_neg(v, v, MPFR_RNDN);
}

bits80 reference_round(const mpfr_t v)
{
    // MPFR's correctly rounded 80-bit result of v; it is the oracle for every rounding check
    // below.
    return ref::rounded([&](mpfr_t y) { return mpfr_set(y, v, MPFR_RNDN); });
}

// Magnitudes whose tails sit near the rounding boundaries: runs of ones or
// zeros after the rounding bit, exact ties, and random bits.
void random_mag(std::mt19937_64& g, u64* mag, int n, int s)
{
    for (int i = 0; i < n; ++i)
        mag[i] = g();
    // Cases 0 and 1 each come up a quarter of the time; otherwise the bits stay random.
    switch (g() % 4) {
    case 0: {   // an exact tie or an exact value, at the rounding position s
        // Clears bits 0 to s-2, leaving bit s-1 random, so nothing lies below bit s-1.
        for (int b = 0; b < s - 1; ++b)
            mag[b >> 6] &= ~(u64(1) << (b & 63));
        break;
    }
    case 1: {   // a long run of equal bits below the rounding bit
        // Needs s >= 2, or the modulus is zero; the caller clamps s to [2, 64n].
        const int run = int(g() % (s - 1));
        const bool ones = g() & 1;
        for (int b = s - 2; b >= s - 1 - run && b >= 0; --b) {
            if (ones)
                mag[b >> 6] |= u64(1) << (b & 63);
            else
                mag[b >> 6] &= ~(u64(1) << (b & 63));
        }
        break;
    }
    default:
        break;
    }
    // The top bit is set so the leading bit of the magnitude is bit 64n-1, whose exponent is e.
    mag[n - 1] |= u64(1) << 63;
}

TEST(Round80, AgreesWithMpfrAndNeverDecidesWrongly)
{
    std::mt19937_64 g(80);
    mpfr_t v, lo, hi, t;
    mpfr_inits2(512, v, lo, hi, t, (mpfr_ptr)0);
    // Exponents at the edges of the 80-bit range, normal, subnormal and below the smallest
    // subnormal.
    const int exps[] = {0, 1, -1, 16383, 16382, -16382, -16383, -16400, -16440, -16444, -16445};
    for (int n : {2, 4}) {
        for (int i = 0; i < 40000; ++i) {
            // Otherwise uniform in [-16445, 16321].
            const int e = i % 3 == 0 ? exps[g() % std::size(exps)] : int(g() % 32767) - 16445;
            // A normal result keeps the top 64 of the 64n bits; a subnormal one keeps fewer.
            // Example: n = 2, e = exp_tiny gives s = 127, one kept bit.
            const int s = e >= exp_min ? 64 * n - 64 : 64 * n - (e - exp_tiny + 1);
            u64 mag[4];
            random_mag(g, mag, n, s < 2 ? 2 : s > 64 * n ? 64 * n : s);
            const bool neg = g() & 1;
            // err is in units of mag's last bit. It is zero a third of the time; otherwise a
            // random 64-bit value is shifted right by 2 to 63 bits.
            const u64 err = g() % 3 == 0 ? 0 : g() >> (2 + g() % 62);
            bits80 r;
            const bool decided = round80_units(neg, e, mag, n, err, r);
            set_mag(v, neg, e, mag, n);
            // The rounded value must match MPFR whether or not it was decided.
            ASSERT_TRUE(ref::same(r, reference_round(v)))
                << hex(r) << " against " << hex(reference_round(v)) << " e " << e << " n " << n;
            // With no error the value is exact, so it must always be decided.
            if (err == 0) {
                ASSERT_TRUE(decided);
                continue;
            }
            // Decided means every value within err rounds alike.
            mpfr_set_uj_2exp(t, err, e - 64 * n + 1, MPFR_RNDN);
            mpfr_sub(lo, v, t, MPFR_RNDN);
            mpfr_add(hi, v, t, MPFR_RNDN);
            const bool same_ends = ref::same(reference_round(lo), reference_round(hi));
            // Undecided is always allowed; only a decided answer whose ends round differently
            // fails.
            if (decided) {
                ASSERT_TRUE(same_ends) << hex(r) << " e " << e << " err " << err;
            }
        }
    }
    mpfr_clears(v, lo, hi, t, (mpfr_ptr)0);
}

TEST(Round80, BelowHalfTheSmallestSubnormalIsZero)
{
    // mag = 2^127, so at exp_tiny - 1 this is a tie.
    u64 mag[2] = {0, top_bit};
    bits80 r;
    EXPECT_TRUE(round80_units(false, exp_tiny - 1, mag, 2, 0, r));   // a tie: to even, zero
    EXPECT_TRUE(ref::same(r, zero(false)));
    // A low bit of one puts it just above the tie, so it rounds up to the smallest subnormal.
    mag[0] = 1;
    EXPECT_TRUE(round80_units(true, exp_tiny - 1, mag, 2, 0, r));
    EXPECT_TRUE(ref::same(r, make_bits(true, 0, 1)));
    // One binade lower an error of 5 units cannot reach the halfway point, so zero is decided.
    EXPECT_TRUE(round80_units(true, exp_tiny - 2, mag, 2, 5, r));
    EXPECT_TRUE(ref::same(r, zero(true)));
}

TEST(Round80, DoubleDoubleAgreesWithMpfr)
{
    std::mt19937_64 g(53);
    mpfr_t v, t;
    mpfr_inits2(256, v, t, (mpfr_ptr)0);
    for (int i = 0; i < 100000; ++i) {
        const double hi = (1 + double(g() >> 11) * 0x1p-53) * (g() & 1 ? -1 : 1) * pow2(int(g() % 200) - 100);
        const double ulp = pow2(int((as_bits(hi) >> 52) & 0x7ff) - 1023 - 52);
        // lo lies in [-ulp/2, ulp/2) of hi.
        double lo = (double(g() >> 11) * 0x1p-53 - 0.5) * ulp;
        if (i % 4 == 0)   // lo near the rounding boundary of the 64-bit result
            lo = ulp * (g() & 1 ? 0x1p-12 : -0x1p-12) + lo * 0x1p-60;
        const dd x = fast_two_sum(hi, lo);
        const int scale = int(g() % 32000) - 16000;
        bits80 r;
        const bool decided = round80(x, scale, 100, r);
        mpfr_set_d(v, x.hi, MPFR_RNDN);
        mpfr_set_d(t, x.lo, MPFR_RNDN);
        mpfr_add(v, v, t, MPFR_RNDN);
        mpfr_mul_2si(v, v, scale, MPFR_RNDN);
        // Only decided results must match.
        if (decided) {
            ASSERT_TRUE(ref::same(r, reference_round(v))) << hex(r) << " at " << i;
        }
    }
    mpfr_clears(v, t, (mpfr_ptr)0);
}

// Relative error of a against v, in bits (log2), or -inf when exact.
double error_bits(const mp& a, const mpfr_t v)
{
    mpfr_t x, d;
    mpfr_inits2(600, x, d, (mpfr_ptr)0);
    set_mag(x, a.neg, a.e, a.w, 4);
    // A zero mp is 0 whatever its limbs hold.
    if (is_zero(a))
        mpfr_set_ui(x, 0, MPFR_RNDN);
    mpfr_sub(d, x, v, MPFR_RNDN);
    mpfr_div(d, d, v, MPFR_RNDN);
    mpfr_abs(d, d, MPFR_RNDN);
    // -1e9 marks an exact result; otherwise log2 is taken, so a relative error of 2^-256 gives
    // -256. v must be nonzero.
    const double r = mpfr_zero_p(d) ? -1e9 : mpfr_get_d(d, MPFR_RNDN);
    mpfr_clears(x, d, (mpfr_ptr)0);
    return r == -1e9 ? r : std::log2(r);
}

mp random_mp(std::mt19937_64& g)
{
    // Top bit set, exponent in [-200, 199], random sign.
    mp a{{g(), g(), g(), g() | top_bit}, int(g() % 400) - 200, bool(g() & 1)};
    return a;
}

TEST(Mp, OperationsWithinTheirBounds)
{
    std::mt19937_64 g(256);
    mpfr_t a, b, v;
    // 1200 bits hold every exact product and every sum of two 256-bit values up to 400 exponents
    // apart.
    mpfr_inits2(1200, a, b, v, (mpfr_ptr)0);
    for (int i = 0; i < 20000; ++i) {
        mp x = random_mp(g), y = random_mp(g);
        // The top two or three limbs cancel, stressing add.
        if (i % 3 == 0) {   // cancellation: y close to -x
            y = x;
            y.neg = !x.neg;
            y.w[0] = g();
            if (i % 6 == 0)
                y.w[1] = g();
        }
        set_mag(a, x.neg, x.e, x.w, 4);
        set_mag(b, y.neg, y.e, y.w, 4);
        mpfr_mul(v, a, b, MPFR_RNDN);
        ASSERT_LE(error_bits(mul(x, y), v), -255);
        mpfr_div(v, a, b, MPFR_RNDN);
        ASSERT_LE(error_bits(div(x, y), v), -250);
        mpfr_add(v, a, b, MPFR_RNDN);
        // A zero sum has no relative error, so the bound below is absolute.
        if (!mpfr_zero_p(v)) {
            // |r - exact| < ulp(r) + 2^-64 ulp(x): relative to the exact sum.
            const mp s = add(x, y);
            const int big = std::max(x.e, y.e);
            mpfr_t bound, d, sv;
            mpfr_inits2(1200, bound, d, sv, (mpfr_ptr)0);
            set_mag(sv, s.neg, s.e, s.w, 4);
            mpfr_sub(d, sv, v, MPFR_RNDN);
            mpfr_abs(d, d, MPFR_RNDN);
            // ulp(r) is taken as the last of the 256 bits, 2^(s.e - 255).
            mpfr_set_ui_2exp(bound, 1, s.e - 255, MPFR_RNDN);
            mpfr_t t;
            mpfr_init2(t, 64);
            mpfr_set_ui_2exp(t, 1, big - 255 - 64, MPFR_RNDN);
            mpfr_add(bound, bound, t, MPFR_RNDN);
            mpfr_clear(t);
            ASSERT_LT(mpfr_cmp(d, bound), 0) << "i " << i;
            mpfr_clears(bound, d, sv, (mpfr_ptr)0);
        }
    }
    mpfr_clears(a, b, v, (mpfr_ptr)0);
}

TEST(Mp, ConversionsAreExact)
{
    mpfr_t v;
    mpfr_init2(v, 600);
    for (double d : {1.0, -3.5, 0x1.fffffffffffffp+1000, 0x1p-1074, -0x1.8p-1030}) {
        mpfr_set_d(v, d, MPFR_RNDN);
        EXPECT_LT(error_bits(mp_from(d), v), -1000) << d;
        // Subnormal doubles are expected to convert back to a zero of the same sign.
        EXPECT_EQ(to_double(mp_from(d)), std::abs(d) >= 0x1p-1022 ? d : 0.0 * d);
    }
    // Biased exponent 0x3fff with this significand is 1 + 2^-63, matched by the next line.
    const unpacked x = unpack(bits80{0x8000000000000001u, 0x3fff});
    mpfr_set_uj_2exp(v, 0x8000000000000001u, -63, MPFR_RNDN);
    EXPECT_LT(error_bits(mp_from(x), v), -1000);
    mpfr_clear(v);
}

}  // namespace
