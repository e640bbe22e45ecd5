// Complex quotient (a + bi)/(c + di), as the dividend times the reciprocal
// (c - di)/(c*c + d*d) of the divisor.
//
// s, u and v are stored before the product, so a part can come out one unit
// in the last place away from the correctly rounded quotient: (5, 0)/(5, 0)
// is 0.99999994 in single precision. A divisor whose squared modulus is
// below the reciprocal of the largest finite value overflows at s.
#include "precision.hpp"
#include "routine.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void cdiv(const T& a, const T& b, const T& c, const T& d, T& re, T& im)
{
    const T s = store<T>(xdiv(1, ext(c) * c + ext(d) * d));
    const T u = store<T>(ext(c) * s);
    const T v = store<T>(-ext(d) * s);
    same_precision::cmul(a, b, u, v, re, im);
}

}  // namespace

void cdiv_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im)
{
    named_routine(__func__, [&] { cdiv(a, b, c, d, re, im); });
}

void cdiv_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im)
{
    named_routine(__func__, [&] { cdiv(a, b, c, d, re, im); });
}

}  // namespace xmath
