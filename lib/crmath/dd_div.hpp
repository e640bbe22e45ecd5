// Division of double-doubles. Internal to crmath.
//
// With u = 2^-53, for normalised operands (|n.lo| <= u |n.hi|, |d.lo| <=
// u |d.hi|, d.hi != 0) and no overflow or underflow on the way (|q| and
// |d.hi| below 2^995, |n.hi| at least 2^-960 or zero):
//   |q.hi + q.lo - n/d| <= 23 u^2 |n/d| < 2^-101.4 |n/d|,  |q.lo| <= 4.01 u |q.hi|.
// The pair is not renormalised.
//
// Why: inv = (1 + e1)/d.hi and q.hi = n.hi inv (1 + e2), so q.hi d.hi lies
// within 3.01u of n.hi and n.hi - fl(q.hi d.hi) is exact (Sterbenz); with
// the exact tail of the product, the residual n - q.hi d is formed with
// an error below 10.01 u^2 |n.hi| and is at most 4.01 u |n.hi|. It is then
// divided by d.hi instead of d (relative error below 3.01u on it): 12.01
// u^2 |n.hi/d.hi| more, and |n.hi/d.hi| <= (1 + 2.01u) |n/d|.
#pragma once

#include "dd.hpp"

namespace xmath::crmath::detail {

inline dd div(dd n, dd d)
{
    const double inv = 1 / d.hi;
    const double q = n.hi * inv;
    const dd p = two_prod(q, d.hi);
    const double r = (((n.hi - p.hi) - p.lo) + n.lo) - q * d.lo;
    return {q, r * inv};
}

}  // namespace xmath::crmath::detail
