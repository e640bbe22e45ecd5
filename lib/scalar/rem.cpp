// Remainder with the quotient truncated toward zero: x - trunc(x/y) * y,
// all in extended precision and rounded once. There is no correction step,
// so where the extended quotient is inexact (a large x/y) the result can
// differ from the exactly rounded remainder. An exact cancellation in round
// to nearest gives +0, whatever the signs of x and y.
#include "routine.hpp"
#include "xmath/ext.hpp"
#include "xmath/scalar.hpp"

namespace xmath {
namespace {

template <class T>
T remainder_trunc(const T& x, const T& y)
{
    const ext t = xtrunc(xdiv(x, y));
    return store<T>(x - t * y);
}

}  // namespace

float rem_sgl(const float& x, const float& y)
{
    return named_routine(__func__, [&] { return remainder_trunc(x, y); });
}

double rem_dbl(const double& x, const double& y)
{
    return named_routine(__func__, [&] { return remainder_trunc(x, y); });
}

}  // namespace xmath
