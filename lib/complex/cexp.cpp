// Complex exponential e^x (cos y + i sin y). The real exponential is stored
// first, so x above about 88.72 (single) or 709.78 (double) overflows even
// where cos y would bring the product back into range.
#include "precision.hpp"
#include "routine.hpp"

namespace xmath {
namespace {

template <class T>
void cexp(const T& x, const T& y, T& re, T& im)
{
    const T e = store<T>(xexp(x));
    const prec::sin_cos<T> sc(y, re);
    re = store<T>(sc.cos() * e);
    im = store<T>(sc.sin() * e);
}

}  // namespace

void cexp_sgl(const float& x, const float& y, float& re, float& im) { named_routine(__func__, [&] { cexp(x, y, re, im); }); }
void cexp_dbl(const double& x, const double& y, double& re, double& im) { named_routine(__func__, [&] { cexp(x, y, re, im); }); }

}  // namespace xmath
