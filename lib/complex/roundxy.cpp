// Rounds a pair of reals to integers, halves upward: floor(v + 0.5).
//
// The sum is kept in extended precision, so it is exact and the floor is
// the right integer: in single precision 0.49999997 + 0.5 would round up to
// 1. ix is written before iy is computed.
#include <cstdint>
#include <limits>

#include "routine.hpp"
#include "xmath/complex.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

// floor(v) as an integer of type I: the nearest integer, less one where it
// lies above v. floor(v) fits exactly when min <= v < max + 1.
template <class I>
I floor_to_int(ext v, site where = site::current())
{
    using limits = std::numeric_limits<I>;
    if (!(v >= limits::min() && v < ext(limits::max()) + 1)) [[unlikely]]
        throw_fault(fault_kind::overflow, where);
    const std::int64_t n = nearest_int64(v);
    return static_cast<I>(n - (n > v));
}

template <class T, class I>
void roundxy(const T& x, const T& y, I& ix, I& iy)
{
    constexpr T half = 0.5;
    ix = floor_to_int<I>(ext(x) + half);
    iy = floor_to_int<I>(ext(y) + half);
}

}  // namespace

void roundxy_sgl(const float& x, const float& y, std::int16_t& ix, std::int16_t& iy)
{
    named_routine(__func__, [&] { roundxy(x, y, ix, iy); });
}

void roundxy_dbl(const double& x, const double& y, std::int32_t& ix, std::int32_t& iy)
{
    named_routine(__func__, [&] { roundxy(x, y, ix, iy); });
}

}  // namespace xmath
