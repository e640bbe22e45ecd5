// Complex natural logarithm ln r + i t, from the polar form of the same
// precision: the principal value, with t = pi on the negative real axis.
// The origin has no logarithm ("Illegal function call").
#include "precision.hpp"
#include "routine.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void clog(const T& x, const T& y, T& re, T& im)
{
    T r, t;
    same_precision::cpolar(x, y, r, t);
    re = store<T>(xlog(r));
    im = t;
}

}  // namespace

void clog_sgl(const float& x, const float& y, float& re, float& im)
{
    named_routine(__func__, [&] { clog(x, y, re, im); });
}

void clog_dbl(const double& x, const double& y, double& re, double& im)
{
    named_routine(__func__, [&] { clog(x, y, re, im); });
}

}  // namespace xmath
