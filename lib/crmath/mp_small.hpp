// The 256-bit mp (mp.hpp) with small integers: exact conversion of a
// 128-bit integer and division by a word. Internal to crmath.
#pragma once

#include "mp.hpp"

namespace xmath::crmath::detail {

__extension__ typedef __int128 i128;

// v * 2^k, exact.
inline mp mp_from_i128(i128 v, int k)
{
    const bool neg = v < 0;
    const u128 a = neg ? u128(0) - u128(v) : u128(v);
    mp r = add(mp_from(u64(a >> 64), k + 64), mp_from(u64(a), k));
    r.neg = neg && !is_zero(r);
    return r;
}

// a / d for 0 < d < 2^64, truncated: |r - a/d| < ulp(r) <= 2^-255 |r|.
inline mp div_small(const mp& a, u64 d)
{
    if (is_zero(a))
        return a;
    // Five quotient limbs of a's magnitude times 2^64; the quotient is at
    // least 2^255, so its leading bit lies in the top two limbs.
    const u64 n[5] = {0, a.w[0], a.w[1], a.w[2], a.w[3]};
    u64 q[5];
    u64 rem = 0;
    for (int i = 4; i >= 0; --i) {
        const u128 cur = (u128(rem) << 64) | n[i];
        q[i] = u64(cur / d);
        rem = u64(cur % d);
    }
    const int z = q[4] != 0 ? __builtin_clzll(q[4]) : 64 + __builtin_clzll(q[3]);
    mp r;
    r.neg = a.neg;
    r.e = a.e - z;
    // The top 256 bits of the 320-bit q shifted left by z.
    const int s = 64 - z;   // right shift of q[1..4] that brings its top bit to 255
    for (int i = 0; i < 4; ++i) {
        if (s == 0)
            r.w[i] = q[i];
        else if (s == 64)
            r.w[i] = q[i + 1];
        else
            r.w[i] = (q[i + 1] << (64 - s)) | (q[i] >> s);
    }
    return r;
}

}  // namespace xmath::crmath::detail
