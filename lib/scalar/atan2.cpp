// Two-argument arctangent: the angle of the point (x, y), y first.
//
// The right angle and the degree factor come from atan(1) (atan_one) and
// are stored at the routine's precision before use, so the results on the
// axes are the stored right angle (or 90, 180) and never -pi.
#include "routine.hpp"
#include "xmath/ext.hpp"
#include "xmath/scalar.hpp"

namespace xmath {
namespace {

template <class T>
T atan2_rad(const T& y, const T& x)
{
    const T r = store<T>(atan_one * 2);
    if (x == 0)
        return store<T>(sgn(y) * r);
    if (y == 0)
        return store<T>((1 - sgn(x)) * r);
    const T t = store<T>(xatan(ext(y) / x));
    if (x > 0)
        return t;
    return store<T>(sgn(y) * 2 * r + t);
}

template <class T>
T atan2_deg(const T& y, const T& x)
{
    const T r = 90;
    const T f = store<T>(45 / atan_one);
    if (x == 0)
        return store<T>(sgn(y) * r);
    if (y == 0)
        return store<T>((1 - sgn(x)) * r);
    const T t = store<T>(xatan(ext(y) / x) * f);
    if (x > 0)
        return t;
    return store<T>(sgn(y) * 2 * r + t);
}

}  // namespace

float atan2_sgl(const float& y, const float& x)
{
    return named_routine(__func__, [&] { return atan2_rad(y, x); });
}

double atan2_dbl(const double& y, const double& x)
{
    return named_routine(__func__, [&] { return atan2_rad(y, x); });
}

float atan2deg_sgl(const float& y, const float& x)
{
    return named_routine(__func__, [&] { return atan2_deg(y, x); });
}

double atan2deg_dbl(const double& y, const double& x)
{
    return named_routine(__func__, [&] { return atan2_deg(y, x); });
}

}  // namespace xmath
