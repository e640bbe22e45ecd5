// The rounding test (round.hpp) on a 128-bit magnitude, with a short path
// for normal results. Internal to crmath.
#pragma once

#include "round.hpp"

namespace xmath::crmath::detail {

// Rounds (-1)^neg * mag * 2^(e - 127), mag's top bit set (e the exponent of
// its leading bit), known within err units of mag's last bit (err < 2^62);
// false when the rounding cannot be decided, as round80_units.
inline bool round80_u128(bool neg, int e, u128 mag, u64 err, bits80& out)
{
    const u64 kept = u64(mag >> 64), low = u64(mag);
    if (e > exp_min && e < exp_max) {
        // A boundary is the midpoint low = 2^63; exact values are none.
        const u64 d = low >= top_bit ? low - top_bit : top_bit - low;
        if (d <= err)
            return false;
        const u64 r = kept + (low > top_bit);
        out = r != 0 ? make_bits(neg, e + exp_bias, r) : make_bits(neg, e + 1 + exp_bias, top_bit);
        return true;
    }
    const u64 w[2] = {low, kept};
    return round80_units(neg, e, w, 2, err, out);
}

}  // namespace xmath::crmath::detail
