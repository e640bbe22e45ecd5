// Complex remainder z1 - q*z2, q the computed quotient z1/z2 with each part
// truncated toward zero.
//
// The truncated parts go into the outputs and the product reads them back
// from there. The quotient is the stored one of cdiv, so (5, 0) by (5, 0)
// truncates 0.99999994 to 0 in single precision and leaves (5, 0).
#include "precision.hpp"
#include "routine.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void crem(const T& a, const T& b, const T& c, const T& d, T& re, T& im)
{
    T qr, qi;
    same_precision::cdiv(a, b, c, d, qr, qi);
    re = store<T>(xtrunc(qr));
    im = store<T>(xtrunc(qi));
    same_precision::cmul(re, im, c, d, qr, qi);
    re = store<T>(a - ext(qr));
    im = store<T>(b - ext(qi));
}

}  // namespace

void crem_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im)
{
    named_routine(__func__, [&] { crem(a, b, c, d, re, im); });
}

void crem_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im)
{
    named_routine(__func__, [&] { crem(a, b, c, d, re, im); });
}

}  // namespace xmath
