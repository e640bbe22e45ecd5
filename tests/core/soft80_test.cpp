// The software extended type: the cases the core relies on, written out,
// and a digest of its results over seeded operands that must be the x87's
// on every machine (tools/extcheck compares the two case by case).
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>

#include "fnv1a.hpp"
#include "splitmix64.hpp"
#include "table.hpp"
#include "xmath/ext.hpp"
#include "xmath/soft80.hpp"

namespace xmath::test {
namespace {

using u64 = std::uint64_t;

// The x87 extended format stores its integer bit explicitly as bit 63 of the significand. It is
// set in every normal number and in infinities and NaNs, and clear in zeros and denormals.
constexpr u64 integer_bit = u64(1) << 63;

// Builds a soft80 from raw x87 fields: the sign in bit 15 of sign_exponent and the exponent below
// it, biased by 0x3fff. For example, x87(0x3fff, integer_bit) is 1.0 and x87(0xbfff, integer_bit)
// is -1.0. It is constexpr, so the named constants below are fixed at compile time.
constexpr soft80 x87(std::uint16_t sign_exponent, u64 significand)
{
    return bits80{significand, sign_exponent};
}

// The sign bit is set here as well, which is why Comparisons expects signbit(invalid) to be true
// and fabs to clear it.
constexpr soft80 invalid = x87(0xffff, 0xc000000000000000);  // the x87's not-a-number
constexpr soft80 infinity = x87(0x7fff, integer_bit);
// The largest finite value: the highest exponent below the all-ones field 0x7fff, with all 64
// significand bits set.
constexpr soft80 largest = x87(0x7ffe, ~u64(0));
constexpr soft80 smallest_normal = x87(0x0001, integer_bit);
// Exponent field 0 with significand 1 is 2^(1-16383-63) = 2^-16445, the smallest positive value.
constexpr soft80 smallest_denormal = x87(0x0000, 1);

// Compares both fields bit for bit, unlike ==, so +0 and -0 differ and two NaNs must match
// exactly. On a mismatch it prints both values as sign_exponent:significand.
testing::AssertionResult same(soft80 got, soft80 want)
{
    if (got.bits().sign_exponent == want.bits().sign_exponent &&
        got.bits().significand == want.bits().significand)
        return testing::AssertionSuccess();
    char text[96];
    std::snprintf(text, sizeof text, "got %04x:%016llx, want %04x:%016llx",
                  got.bits().sign_exponent, (unsigned long long)got.bits().significand,
                  want.bits().sign_exponent, (unsigned long long)want.bits().significand);
    return testing::AssertionFailure() << text;
}

// Reinterprets a float (4 bytes) or a double as an unsigned integer, so EXPECT_EQ compares bits;
// this tells -0.0 from 0.0 and lets NaNs compare equal to themselves.
template <class T>
u64 bits_of(T v)
{
    if constexpr (sizeof(T) == 4)
        return std::bit_cast<std::uint32_t>(v);
    else
        return std::bit_cast<u64>(v);
}

struct arithmetic_case {
    const char* name;
    soft80 got, want;
};

TEST(Soft80, Arithmetic)
{
    const soft80 one = 1, zero = 0, minus_zero = -0.0;
    // At 1 the last place is 2^-63. So 2^-64 is exactly half a place and ties to even back to 1,
    // while 3 * 2^-64 is one and a half places and ties up to significand integer_bit | 2.
    const arithmetic_case cases[] = {
        {"0 / 0", zero / zero, invalid},
        {"inf - inf", infinity - infinity, invalid},
        {"0 * -inf", zero * -infinity, invalid},
        {"sqrt(-1)", sqrt(-one), invalid},
        {"1 / -0", one / minus_zero, -infinity},
        {"-0 + -0", minus_zero + minus_zero, minus_zero},
        {"-0 - 0", minus_zero - zero, minus_zero},
        {"1 - 1", one - one, zero},
        {"-1 + 1", -one + one, zero},
        {"sqrt(-0)", sqrt(minus_zero), minus_zero},
        {"1 + 2^-64 ties to even", one + 0x1p-64, one},
        {"1 + 3 * 2^-64 ties to even", one + 0x1.8p-63, x87(0x3fff, integer_bit | 2)},
        {"1 - 2^-65 ties to even", one - 0x1p-65, one},
        {"1/3", one / 3, x87(0x3ffd, 0xaaaaaaaaaaaaaaab)},
        {"-2/3", -2 / (one * 3), x87(0xbffe, 0xaaaaaaaaaaaaaaab)},
        {"sqrt(2)", sqrt(one * 2), x87(0x3fff, 0xb504f333f9de6484)},
        {"largest * 2 overflows", largest * 2, infinity},
        {"largest + half its last place overflows", largest + x87(0x7fbe, integer_bit), infinity},
        {"smallest normal / 2", smallest_normal / 2, x87(0x0000, integer_bit >> 1)},
        {"half the smallest denormal ties to 0", smallest_denormal * 0.5, zero},
        {"-1.5 smallest denormals tie to -2", -(smallest_denormal * 3) / 2, x87(0x8000, 2)},
        {"denormals carry into the normal range", x87(0x0000, integer_bit - 1) + smallest_denormal,
         smallest_normal},
        {"smallest normal - smallest denormal", smallest_normal - smallest_denormal,
         x87(0x0000, integer_bit - 1)},
        {"product of denormals underflows to -0", -smallest_denormal * smallest_denormal, minus_zero},
        {"trunc(-2.5)", trunc(soft80(-2.5)), soft80(-2)},
        {"trunc(-0.5) keeps the sign", trunc(soft80(-0.5)), minus_zero},
        {"trunc(2^62 + 0.5)", trunc(soft80(0x1p62) + 0.5), soft80(0x1p62)},
        {"mixed operands widen exactly", soft80(0.1f) * 3.0 + 1, x87(0x3fff, 0xa666667000000000)},
    };
    for_each_case(cases, [](const arithmetic_case& c) { EXPECT_TRUE(same(c.got, c.want)); });
}

TEST(Soft80, Loads)
{
    // INT64_MIN is -2^63: biased exponent 0x3fff + 63 = 0x403e, plus the sign, gives 0xc03e.
    EXPECT_TRUE(same(soft80(INT64_MIN), x87(0xc03e, integer_bit)));
    EXPECT_TRUE(same(soft80(UINT64_MAX), x87(0x403e, ~u64(0))));
    // -3 is -1.5 * 2^1: exponent field 0x4000, significand 1.1 in binary (0xc000...), and the sign
    // makes it 0xc000.
    EXPECT_TRUE(same(soft80(short(-3)), x87(0xc000, 0xc000000000000000)));
    // Every double subnormal is a normal number in the extended format; the exponent field of
    // 2^-1074 is 0x3fff - 1074.
    EXPECT_TRUE(same(soft80(0x1p-1074), x87(0x3fff - 1074, integer_bit)));  // a double subnormal
    EXPECT_TRUE(same(soft80(-0.0f), x87(0x8000, 0)));
    // A signalling not-a-number comes out quiet, its payload kept.
    const float signalling = std::bit_cast<float>(std::uint32_t(0xff800001));
    // The float's 23-bit fraction moves to the top of the 63-bit extended fraction, a shift of 40,
    // so payload bit 0 lands at 2^40 (0x10000000000). The quiet bit 0x4000... and the integer bit
    // are then added, and the float's sign bit makes the sign_exponent 0xffff.
    EXPECT_TRUE(same(soft80(signalling), x87(0xffff, 0xc000010000000000)));
    // 2^31 has exponent field 0x3fff + 31 = 0x401e; the static_assert requires conversion from
    // double to work in a constant expression.
    constexpr soft80 limit = 2147483648.0;  // constants fold
    static_assert(limit.bits().sign_exponent == 0x401e);
}

template <class T>
struct store_case {
    const char* name;
    soft80 value;
    T want;
};

// Each value is narrowed with static_cast to T and compared as bits, so a result with the wrong
// sign of zero fails.
template <class T>
void check_stores(std::initializer_list<store_case<T>> cases)
{
    for_each_case(cases, [](const store_case<T>& c) {
        EXPECT_EQ(bits_of(static_cast<T>(c.value)), bits_of(c.want));
    });
}

TEST(Soft80, Stores)
{
    const soft80 one = 1;
    // A double has 53 bits: at 1 the last place is 2^-52, so 2^-53 is a tie and 3 * 2^-53 rounds
    // to the even 1 + 2^-51. The last place of DBL_MAX is 2^971: adding half of it (2^970)
    // overflows, while adding a quarter (2^969) rounds back down.
    check_stores<double>({
        {"1 + 2^-53 ties to even", one + 0x1p-53, 1.0},
        {"1 + 3 * 2^-53 ties to even", one + 0x1.8p-52, 1 + 0x1p-51},
        {"largest + half its last place overflows", soft80(DBL_MAX) + 0x1p970, INFINITY},
        {"largest + a quarter of its last place", soft80(DBL_MAX) + 0x1p969, DBL_MAX},
        {"half the smallest subnormal ties to 0", soft80(0x1p-1074) / 2, 0.0},
        {"1.5 smallest subnormals tie to 2", soft80(0x1p-1074) * 1.5, 0x1p-1073},
        {"just above half the smallest subnormal", soft80(0x1p-1074) * (0.5 + 0x1p-26), 0x1p-1074},
        {"an extended denormal", -smallest_denormal, -0.0},
        {"infinity", -infinity, -INFINITY},
    });
    // A float's last place at FLT_MAX is 2^104, so adding 2^103 is a tie that rounds up to
    // infinity.
    check_stores<float>({
        {"1 + 2^-24 ties to even", one + 0x1p-24, 1.0f},
        {"largest + half its last place overflows", soft80(FLT_MAX) + 0x1p103, INFINITY},
        {"1.5 smallest subnormals tie to 2", soft80(0x1p-149) * 1.5, 0x1p-148f},
        {"below the double range", soft80(0x1p-1074) * 0x1p-1000, 0.0f},
    });
    EXPECT_TRUE(std::isnan(static_cast<double>(invalid)));
    EXPECT_TRUE(std::isnan(static_cast<float>(invalid)));
}

TEST(Soft80, IntegerStore)
{
    // The x87 stores a NaN or an out-of-range value as the integer indefinite, whose bits are
    // those of INT64_MIN. That is why -2^63 and an overflow give the same result.
    constexpr std::int64_t indefinite = INT64_MIN;
    // 2^63 - 0.5 is exactly representable in 64 bits and lies halfway between 2^63 - 1 and 2^63.
    // Ties to even picks 2^63, which is out of range.
    const struct {
        const char* name;
        soft80 value;
        std::int64_t want;
    } cases[] = {
        {"2.5 ties to even", 2.5, 2},
        {"3.5 ties to even", 3.5, 4},
        {"-2.5 ties to even", -2.5, -2},
        {"-0.5", -0.5, 0},
        {"0.5 and a little", soft80(0.5) + 0x1p-60, 1},
        {"a denormal", smallest_denormal, 0},
        {"2^63 - 1", INT64_MAX, INT64_MAX},
        {"2^63 - 0.5 rounds out of range", soft80(0x1p63) - 0.5, indefinite},
        {"-2^63", -0x1p63, INT64_MIN},
        {"2^64", 0x1p64, indefinite},
        {"infinity", infinity, indefinite},
        {"not a number", invalid, indefinite},
    };
    for_each_case(cases, [](const auto& c) { EXPECT_EQ(store_int64(c.value), c.want); });
}

TEST(Soft80, Comparisons)
{
    const soft80 one = 1, minus_zero = -0.0;
    // Under IEEE comparison, -0 equals +0 and is not less than it.
    EXPECT_TRUE(minus_zero == 0 && !(minus_zero < 0) && minus_zero >= 0);
    EXPECT_TRUE(smallest_denormal > 0 && -smallest_denormal < minus_zero);
    EXPECT_TRUE(-infinity < -largest && largest < infinity);
    EXPECT_TRUE(one + 0x1p-63 > 1 && 1 < one + 0x1p-63);
    // The largest significand in the binade of 1 sits just below 2.0; ordering must carry across
    // the change of exponent.
    EXPECT_TRUE(x87(0x3fff, ~u64(0)) < x87(0x4000, integer_bit));
    EXPECT_TRUE(std::int64_t(5) > soft80(4.5) && 4.5f < soft80(5));
    // Every ordered comparison with a NaN is false and != is true, even when invalid is compared
    // with itself.
    for (soft80 v : {one, infinity, invalid}) {
        SCOPED_TRACE(v.bits().sign_exponent);
        EXPECT_FALSE(invalid == v || invalid < v || invalid <= v || invalid > v || invalid >= v);
        EXPECT_TRUE(invalid != v);
    }
    EXPECT_TRUE(signbit(minus_zero) && signbit(invalid) && !signbit(fabs(invalid)));
    EXPECT_TRUE(isnan(invalid) && !isnan(infinity) && isinf(-infinity) && !isfinite(invalid));
    EXPECT_TRUE(same(copysign(one, minus_zero), -one));
}

// ---- The digest of seeded operations ----

// Operands from the whole range, around 1, near overflow and in the
// subnormal ranges of the three formats, with random, short and
// next-to-a-power-of-two significands; infinities and not-a-numbers come
// from the whole range.
bits80 operand(splitmix64& rng)
{
    // Ranges of the biased exponent field: the whole field; 70 either side of 1; the top 70 finite
    // exponents; the extended denormals and just above them; then the field values around the
    // double subnormal range (2^-1022 down to 2^-1074) and around the float subnormal range
    // (2^-126 down to 2^-149).
    static constexpr int ranges[][2] = {{0, 0x7fff},          {16383 - 70, 16383 + 70},
                                        {0x7ffe - 70, 0x7ffe}, {0, 70},
                                        {16383 - 1100, 16383 - 1000}, {16383 - 170, 16383 - 120}};
    const auto& r = ranges[rng() % 6];
    const int field = rng.between(r[0], r[1]);
    u64 m = rng();
    // Case 0 clears a random number of low bits, giving short significands. Case 1 gives a run of
    // leading zeros or, complemented, leading ones, near a power of two. A remainder of 2 leaves m
    // fully random.
    switch (rng() % 3) {
    case 0:
        m &= ~u64(0) << rng.between(0, 63);
        break;
    case 1:
        m = rng.coin() ? m >> rng.between(1, 63) : ~(m >> rng.between(1, 63));
        break;
    }
    // The integer bit is set exactly when the field is nonzero, so no unnormals or
    // pseudo-denormals are drawn. Field 0x7fff gives infinity when the fraction is zero and a
    // quiet or signalling NaN otherwise.
    m = field ? m | integer_bit : m & ~integer_bit;
    return {m, std::uint16_t(rng.coin() << 15 | field)};
}

// The operations on a soft80 and, where there is one, on the x87.
template <class E>
E load(bits80 b)
{
    // A soft80 takes the fields directly. A long double is zeroed first so its padding bytes are
    // defined, then filled with the 8 significand bytes followed by the 2 sign_exponent bytes.
    if constexpr (std::is_same_v<E, soft80>) {
        return b;
    } else {
        E h = 0;
        std::memcpy(&h, &b.significand, 8);
        std::memcpy(reinterpret_cast<char*>(&h) + 8, &b.sign_exponent, 2);
        return h;
    }
}

template <class E>
bits80 bits_of_ext(E v)
{
    // The inverse of load: it reads the same two byte ranges back out of a long double.
    if constexpr (std::is_same_v<E, soft80>) {
        return v.bits();
    } else {
        bits80 b;
        std::memcpy(&b.significand, &v, 8);
        std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
        return b;
    }
}

// Lets results_digest call one name for both types; with the hardware type the overload below maps
// it to nearest_int64.
std::int64_t integer_store(soft80 v) { return store_int64(v); }

#if !XMATH_SOFT_EXT
// These overloads send sqrt and trunc to the C long double functions, so the same template drives
// hardware long double arithmetic.
long double sqrt(long double v) { return sqrtl(v); }
long double trunc(long double v) { return truncl(v); }
std::int64_t integer_store(long double v) { return nearest_int64(v); }
#endif

// For count operand pairs from the fixed seed 80, hashes the bits of six results, the three
// comparisons, and a's conversions to double, float and int64. A change in any result or in the
// order of hashing changes the digest, unless the hash happens to collide.
template <class E>
u64 results_digest(int count)
{
    splitmix64 rng(80);
    fnv1a hash;
    for (int i = 0; i < count; ++i) {
        const E a = load<E>(operand(rng)), b = load<E>(operand(rng));
        for (E r : {a + b, a - b, a * b, a / b, sqrt(a), trunc(a)}) {
            hash.add(bits_of_ext(r).significand);
            hash.add(bits_of_ext(r).sign_exponent, 2);
        }
        // Packs ==, < and > into bits 0 to 2; an unordered pair, one with a NaN, hashes as 0.
        hash.add((a == b) | (a < b) << 1 | (a > b) << 2, 1);
        hash.add(bits_of(static_cast<double>(a)));
        hash.add(bits_of(static_cast<float>(a)), 4);
        hash.add(u64(integer_store(a)));
    }
    return hash.value();
}

// From the x87 (the test checks it there): a change of operand() or of the
// count changes it, and the x87's value is then the one to write here.
constexpr u64 x87_digest = 0x8044774454f9c46c;

TEST(Soft80, SameDigestAsTheX87)
{
    // The digest depends on this count as well as on operand(), so both must match the run that
    // produced x87_digest.
    constexpr int count = 100000;
    EXPECT_EQ(results_digest<soft80>(count), x87_digest);
#if !XMATH_SOFT_EXT
    // With the hardware type present, this checks the stored digest against the long double
    // results of this machine.
    EXPECT_EQ(results_digest<long double>(count), x87_digest);
#endif
}

}  // namespace
}  // namespace xmath::test
