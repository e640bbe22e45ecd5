// scalarlib: the real routines, each in single (_sgl) and double (_dbl)
// precision. Arguments are passed by reference, inputs first; every
// expression is evaluated in extended precision and rounded only where a
// value is stored. Faults are thrown as xmath::fault.
#pragma once

#include "xmath/export.hpp"
#include "xmath/fault.hpp"

namespace xmath {

// Two-argument arctangent, y first: the angle of the point (x, y).
XMATH_API float atan2_sgl(const float& y, const float& x);
XMATH_API double atan2_dbl(const double& y, const double& x);
XMATH_API float atan2deg_sgl(const float& y, const float& x);
XMATH_API double atan2deg_dbl(const double& y, const double& x);

// Inverse circular functions and circular functions of degrees.
XMATH_API float asin_sgl(const float& x);
XMATH_API double asin_dbl(const double& x);
XMATH_API float acos_sgl(const float& x);
XMATH_API double acos_dbl(const double& x);
XMATH_API float asindeg_sgl(const float& x);
XMATH_API double asindeg_dbl(const double& x);
XMATH_API float acosdeg_sgl(const float& x);
XMATH_API double acosdeg_dbl(const double& x);
XMATH_API float atandeg_sgl(const float& x);
XMATH_API double atandeg_dbl(const double& x);
XMATH_API float sindeg_sgl(const float& x);
XMATH_API double sindeg_dbl(const double& x);
XMATH_API float cosdeg_sgl(const float& x);
XMATH_API double cosdeg_dbl(const double& x);
XMATH_API float tandeg_sgl(const float& x);
XMATH_API double tandeg_dbl(const double& x);

// Hyperbolic functions and their inverses.
XMATH_API float sinh_sgl(const float& x);
XMATH_API double sinh_dbl(const double& x);
XMATH_API float cosh_sgl(const float& x);
XMATH_API double cosh_dbl(const double& x);
XMATH_API float tanh_sgl(const float& x);
XMATH_API double tanh_dbl(const double& x);
XMATH_API float asinh_sgl(const float& x);
XMATH_API double asinh_dbl(const double& x);
XMATH_API float acosh_sgl(const float& x);
XMATH_API double acosh_dbl(const double& x);
XMATH_API float atanh_sgl(const float& x);
XMATH_API double atanh_dbl(const double& x);

// Maximum, minimum (the second argument when the two compare equal) and the
// remainder with truncated quotient.
XMATH_API float max_sgl(const float& x, const float& y);
XMATH_API double max_dbl(const double& x, const double& y);
XMATH_API float min_sgl(const float& x, const float& y);
XMATH_API double min_dbl(const double& x, const double& y);
XMATH_API float rem_sgl(const float& x, const float& y);
XMATH_API double rem_dbl(const double& x, const double& y);

}  // namespace xmath
