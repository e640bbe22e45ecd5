// Inverse sine and cosine, in radians and in degrees, as the angle of a
// point on the unit circle.
//
// s = sqrt(1 - x*x) is stored first; the inverse sine is the angle of the
// point (s, x) and the inverse cosine that of (x, s). |x| above 1 makes the
// square root refuse. At x = 1 and -1 the arctangent takes its axis branches,
// so the results there are its stored right angle, 0 and pi (or 90, 0, 180).
#include "routine.hpp"
#include "xmath/ext.hpp"
#include "xmath/scalar.hpp"

namespace xmath {
namespace {

template <class T>
T cosine_side(const T& x)
{
    return store<T>(xsqrt(1 - ext(x) * x));
}

float angle(const float& y, const float& x) { return atan2_sgl(y, x); }
double angle(const double& y, const double& x) { return atan2_dbl(y, x); }
float angledeg(const float& y, const float& x) { return atan2deg_sgl(y, x); }
double angledeg(const double& y, const double& x) { return atan2deg_dbl(y, x); }

template <class T>
T arcsin(const T& x)
{
    const T s = cosine_side(x);
    return angle(x, s);
}

template <class T>
T arccos(const T& x)
{
    const T s = cosine_side(x);
    return angle(s, x);
}

template <class T>
T arcsindeg(const T& x)
{
    const T s = cosine_side(x);
    return angledeg(x, s);
}

template <class T>
T arccosdeg(const T& x)
{
    const T s = cosine_side(x);
    return angledeg(s, x);
}

}  // namespace

float asin_sgl(const float& x) { return named_routine(__func__, [&] { return arcsin(x); }); }
double asin_dbl(const double& x) { return named_routine(__func__, [&] { return arcsin(x); }); }
float acos_sgl(const float& x) { return named_routine(__func__, [&] { return arccos(x); }); }
double acos_dbl(const double& x) { return named_routine(__func__, [&] { return arccos(x); }); }
float asindeg_sgl(const float& x) { return named_routine(__func__, [&] { return arcsindeg(x); }); }
double asindeg_dbl(const double& x)
{
    return named_routine(__func__, [&] { return arcsindeg(x); });
}

float acosdeg_sgl(const float& x) { return named_routine(__func__, [&] { return arccosdeg(x); }); }
double acosdeg_dbl(const double& x)
{
    return named_routine(__func__, [&] { return arccosdeg(x); });
}

}  // namespace xmath
