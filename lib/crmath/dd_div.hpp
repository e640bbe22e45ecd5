// Division of double-doubles. Internal to crmath.
//
// div(n, d), with u = 2^-53, for normalised operands (|n.lo| <= u |n.hi|,
// |d.lo| <= u |d.hi|), d.hi and n.hi normal or n zero, and the quotient's
// and the residual's scale in range (2^-900 <= |n.hi/d.hi| <= 2^900 and
// 2^-900 <= |d.hi| <= 2^900):
//   |q.hi + q.lo - n/d| <= 27 u^2 |n/d| < 2^-101.2 |n/d|,  |q.lo| <= 5.1 u |q.hi|.
// The pair is not renormalised.
//
// Why: inv = (1 + e1)/d.hi and q.hi = n.hi inv (1 + e2), so r0 = n.hi -
// q.hi d.hi is at most 2.01 u |n.hi|. It is found exactly with integers:
// in units of ulp(q.hi) ulp(d.hi) it is the significand of n.hi shifted
// (by 51 to 53 places) less the product of the other two, below 2^56, so
// the low 64 bits of each side suffice. Converting it to double and adding
// n.lo - q.hi d.lo costs under 11.1 u^2 |n.hi|; the residual, at most 5.03 u
// |n.hi|, is then multiplied by inv instead of divided by d (relative
// error below 3.01 u on it): 15.2 u^2 more, and |n.hi/d.hi| <= (1 + 2.01 u)
// |n/d|.
#pragma once

#include "dd.hpp"
#include "f80.hpp"

namespace xmath::crmath::detail {

inline dd div(dd n, dd d)
{
    const double inv = 1 / d.hi;
    const double q = n.hi * inv;
    if (n.hi == 0)
        return {0, 0};
    constexpr u64 frac = (u64(1) << 52) - 1, one = u64(1) << 52;
    const u64 bn = as_bits(n.hi), bd = as_bits(d.hi), bq = as_bits(q);
    const int en = int(bn >> 52 & 0x7ff), ed = int(bd >> 52 & 0x7ff), eq = int(bq >> 52 & 0x7ff);
    const u64 mn = (bn & frac) | one, md = (bd & frac) | one, mq = (bq & frac) | one;
    const std::int64_t r0 = std::int64_t((mn << (en + 1075 - eq - ed)) - mq * md);
    // 2^(eq + ed - 2150) with the sign of n.hi: q.hi d.hi has that sign.
    const double unit = from_bits(u64(eq + ed - 2150 + 1023) << 52 | (bn & top_bit));
    const double r = double(r0) * unit + (n.lo - q * d.lo);
    return {q, r * inv};
}

}  // namespace xmath::crmath::detail
