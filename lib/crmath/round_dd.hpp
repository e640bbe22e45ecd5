// A quick rounding of a double-double to the 80-bit format, for fast phases
// whose results are normal. Internal to crmath.
//
// round80_quick(hi, lo, rel_bits, out): hi + lo lies within a relative
// error below 2^-rel_bits of the exact value, 67 <= rel_bits <= 125; hi is
// a normal double, 2^E <= |hi| < 2^(E + 1) with -960 <= E <= 1023, and
// |lo| <= 2^-30 |hi| (the pair need not be normalised). It decides the
// common case in a few double operations and returns false otherwise (then
// normalise and call round80 of round.hpp, which settles every case it
// can); when it returns true, out is the rounding of the exact value.
//
// Why: hi is a multiple of 2^(E - 52), so the 80-bit values of hi's binade
// are hi + k 2^(E - 63) for integers k (counted away from zero). With z =
// lo 2^(63 - E) (exact, |z| <= 2^34; negated for a negative hi), k the
// integer nearest z and f = z - k (exact, |f| <= 1/2), the exact value
// lies within err < 2^(64 - rel_bits) (1 + 2^-28) units of |hi| + z. If
// |f| + err < 1/2, no midpoint k +- 1/2 lies in between, and if moreover
// |hi| + k lies strictly inside the binade, the rounding is |hi| + k units.
// |f| + err is formed with an error below 2^-54 and compared with 1/2 -
// 2^-40.
#pragma once

#include "dd.hpp"
#include "f80.hpp"

namespace xmath::crmath::detail {

inline bool round80_quick(double hi, double lo, int rel_bits, bits80& out)
{
    const u64 hb = as_bits(hi);
    const int be = int(hb >> 52 & 0x7ff);
    if (be < 1023 - 960)
        return false;
    const double z = (hb >> 63 ? -lo : lo) * pow2(1023 + 63 - be);   // towards |hi|
    // z + shifter is 1.5 2^52 + k: k on its last bits.
    constexpr double shifter = 0x1.8p52;
    const double zs = z + shifter;
    const double f = z - (zs - shifter);
    const double err = pow2(64 - rel_bits) * (1 + 0x1p-20);
    // The significand less 2^63, as a signed integer: |hi| + k is strictly
    // inside the binade when it is positive (a sum past 2^63 wraps to a
    // negative one).
    const std::int64_t rest =
        std::int64_t(((hb & ((u64(1) << 52) - 1)) << 11) + (as_bits(zs) - as_bits(shifter)));
    const double abs_f = from_bits(as_bits(f) & ~top_bit);   // no branch on its sign
    if (!(abs_f + err < 0.5 - 0x1p-40) || rest <= 0)
        return false;
    out = make_bits(hb >> 63, be - 1023 + exp_bias, u64(rest) | top_bit);
    return true;
}

}  // namespace xmath::crmath::detail
