// A quick rounding of a double-double to the 80-bit format, for fast phases
// that work on magnitudes and whose results are normal. Internal to crmath.
//
// round80_quick(hi, lo, rel_bits, neg, out): hi + lo > 0 lies within a
// relative error below 2^-rel_bits of the exact magnitude, 67 <= rel_bits
// <= 125; hi is a positive normal double, 2^E <= hi < 2^(E + 1) with
// -960 <= E <= 1023, and |lo| <= 2^-30 hi (the pair need not be
// normalised). It decides the common case in a few operations and returns
// false otherwise (then normalise and call round80 of round.hpp, which
// settles every case it can); when it returns true, out is the rounding of
// the exact value with the sign neg.
//
// Why: hi is a multiple of 2^(E - 52), so the 80-bit values of hi's binade
// are hi + k 2^(E - 63) for integers k. With z = lo 2^(63 - E) (exact, |z|
// <= 2^34), k the integer nearest z (adding 1.5 2^52 puts it on the last
// bits) and f = z - k (exact, |f| <= 1/2), the exact value lies within err
// < 2^(64 - rel_bits) (1 + 2^-28) units of hi + z. If |f| + err < 1/2, no
// midpoint k +- 1/2 lies in between, and if moreover hi + k units lies
// strictly inside the binade, it is the rounding. The bound 1/2 - err is
// formed with an error below 2^-54 and lowered by 2^-40.
#pragma once

#include "dd.hpp"
#include "f80.hpp"

namespace xmath::crmath::detail {

//
// round80_quick_units(hi, lo, k, err, neg) is the same test for (hi + lo)
// 2^k known within err < 1/4 units of 2^(E - 63) (a relative error eps
// gives err = eps 2^64 (1 + 2^-50)), with hi of either sign (neg is the
// result's): the rounded value, or one with a zero significand when it
// cannot decide or the result would not be a normal number.
inline bits80 round80_quick_units(double hi, double lo, int k, double err, bool neg)
{
    const u64 hb = as_bits(hi);
    const int be = int(hb >> 52 & 0x7ff);
    const double z = lo * pow2(1023 + 63 - be);
    constexpr double shifter = 0x1.8p52;
    const double zs = z + shifter;
    const double f = z - (zs - shifter);
    const double limit = (0.5 - 0x1p-40) - err;
    // z has hi's sign or the other: the magnitude's units are -z then.
    const u64 sg = -(hb >> 63);
    const u64 n = as_bits(zs) - as_bits(shifter);
    const std::int64_t rest = std::int64_t(((hb & ((u64(1) << 52) - 1)) << 11) + ((n ^ sg) - sg));
    const int e = be - 1023 + k;
    const bool ok = f < limit && f > -limit && rest > 0 && unsigned(e - exp_min) <= unsigned(exp_max - exp_min);
    return ok ? make_bits(neg, e + exp_bias, u64(rest) | top_bit) : bits80{0, 0};
}

inline bool round80_quick(double hi, double lo, int rel_bits, bool neg, bits80& out)
{
    const u64 hb = as_bits(hi);
    const int be = int(hb >> 52);
    const double z = lo * pow2(1023 + 63 - be);
    constexpr double shifter = 0x1.8p52;
    const double zs = z + shifter;
    const double f = z - (zs - shifter);
    const double limit = 0.5 - 0x1p-40 - pow2(64 - rel_bits) * (1 + 0x1p-20);
    // The significand less 2^63, as a signed integer: hi + k units is
    // strictly inside the binade when it is positive (a sum past 2^63 wraps
    // to a negative one).
    const std::int64_t rest =
        std::int64_t(((hb & ((u64(1) << 52) - 1)) << 11) + (as_bits(zs) - as_bits(shifter)));
    if (!(f < limit) || !(f > -limit) || rest <= 0)
        return false;
    out = make_bits(neg, be - 1023 + exp_bias, u64(rest) | top_bit);
    return true;
}

}  // namespace xmath::crmath::detail
