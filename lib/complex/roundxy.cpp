// Rounds a pair of reals to integers, halves upward: floor(v + 0.5).
//
// The sum is kept in extended precision, so it is exact and the floor is
// the right integer: in single precision 0.49999997 + 0.5 would round up to
// 1. ix is written before iy is computed.
#include "xmath/complex.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T, class I>
void roundxy(const T& x, const T& y, I& ix, I& iy)
{
    constexpr T half = 0.5;
    ix = to_int<I>(xfloor(ext(x) + half));
    iy = to_int<I>(xfloor(ext(y) + half));
}

}  // namespace

void roundxy_sgl(const float& x, const float& y, std::int16_t& ix, std::int16_t& iy)
{
    roundxy(x, y, ix, iy);
}

void roundxy_dbl(const double& x, const double& y, std::int32_t& ix, std::int32_t& iy)
{
    roundxy(x, y, ix, iy);
}

}  // namespace xmath
