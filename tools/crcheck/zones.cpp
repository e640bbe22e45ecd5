// Helpers for the argument zones.
#include <mpfr.h>

#include "checks.hpp"
#include "mpfr80.hpp"

namespace crcheck {

// Packs the sign into bit 15 above a biased exponent that must fit in 15 bits.
bits80 make(bool neg, int biased_exponent, std::uint64_t significand)
{
    return {significand, std::uint16_t((neg ? 0x8000 : 0) | biased_exponent)};
}

bits80 random_in(rng& g, int emin, int emax, bool positive)
{
    // Unbiased exponent drawn from [emin, emax], both ends included.
    const int e = emin + int(g() % std::uint64_t(emax - emin + 1));
    const bool neg = !positive && (g() & 1);
    const std::uint64_t m = g() | (std::uint64_t(1) << 63);
    if (e >= -16382)
        return make(neg, e + 16383, m);
    // For example, e = -16390 gives shift 8, keeping 56 bits; a shift of 64 or more gives the
    // smallest subnormal.
    const int shift = -16382 - e;   // a subnormal: fewer significant bits
    return make(neg, 0, shift >= 64 ? 1 : m >> shift);
}

bits80 from_double(double d)
{
    mpfr_t v;
    mpfr_init2(v, 64);
    // Every double fits in 64 significand bits, so this set is exact.
    mpfr_set_d(v, d, MPFR_RNDN);
    const bits80 b = xmath::crmath::reference::get_bits80(v);
    mpfr_clear(v);
    return b;
}

bits80 parse(const char* text)
{
    mpfr_t v;
    mpfr_init2(v, 64);
    // Set before parsing, so overflow and underflow follow the 80-bit exponent range.
    xmath::crmath::reference::range80 range;
    const int t = mpfr_strtofr(v, text, nullptr, 0, MPFR_RNDN);
    mpfr_subnormalize(v, t, MPFR_RNDN);
    const bits80 b = xmath::crmath::reference::get_bits80(v);
    mpfr_clear(v);
    return b;
}

bits80 step(bits80 x, long k)
{
    // Non-negative finite values in order are the integers
    // (exponent - 1) * 2^63 + significand, subnormals below 2^63.
    __extension__ typedef __int128 i128;
    const int be = x.sign_exponent & 0x7fff;
    const i128 key = be == 0 ? i128(x.significand)
                             : (i128(be - 1) << 63) + i128(x.significand);
    // Negatives mirror the positives, so both zeros map to 0 and one step up from -0 gives the
    // smallest positive subnormal.
    i128 ord = (x.sign_exponent & 0x8000) ? -key : key;
    ord += k;
    const bool neg = ord < 0;
    const i128 m = neg ? -ord : ord;
    if (m < (i128(1) << 63))
        return make(neg, 0, std::uint64_t(m));
    // The significand's leading bit adds one to (be - 1), so m >> 63 is the biased exponent again.
    return make(neg, int(m >> 63), std::uint64_t(m) | (std::uint64_t(1) << 63));
}

}  // namespace crcheck
