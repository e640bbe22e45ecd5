// scalarlib: the real routines, each in single (_sgl) and double (_dbl)
// precision. Arguments are passed by reference, inputs first; every
// expression is evaluated in extended precision and rounded only where a
// value is stored. Faults are thrown as xmath::fault.
#pragma once

#include "xmath/fault.hpp"

namespace xmath {

// Two-argument arctangent, y first: the angle of the point (x, y).
float atan2_sgl(const float& y, const float& x);
double atan2_dbl(const double& y, const double& x);
float atan2deg_sgl(const float& y, const float& x);
double atan2deg_dbl(const double& y, const double& x);

// Inverse circular functions and circular functions of degrees.
float asin_sgl(const float& x);
double asin_dbl(const double& x);
float acos_sgl(const float& x);
double acos_dbl(const double& x);
float asindeg_sgl(const float& x);
double asindeg_dbl(const double& x);
float acosdeg_sgl(const float& x);
double acosdeg_dbl(const double& x);
float atandeg_sgl(const float& x);
double atandeg_dbl(const double& x);
float sindeg_sgl(const float& x);
double sindeg_dbl(const double& x);
float cosdeg_sgl(const float& x);
double cosdeg_dbl(const double& x);
float tandeg_sgl(const float& x);
double tandeg_dbl(const double& x);

// Hyperbolic functions and their inverses.
float sinh_sgl(const float& x);
double sinh_dbl(const double& x);
float cosh_sgl(const float& x);
double cosh_dbl(const double& x);
float tanh_sgl(const float& x);
double tanh_dbl(const double& x);
float asinh_sgl(const float& x);
double asinh_dbl(const double& x);
float acosh_sgl(const float& x);
double acosh_dbl(const double& x);
float atanh_sgl(const float& x);
double atanh_dbl(const double& x);

// Maximum, minimum (the second argument when the two compare equal) and the
// remainder with truncated quotient.
float max_sgl(const float& x, const float& y);
double max_dbl(const double& x, const double& y);
float min_sgl(const float& x, const float& y);
double min_dbl(const double& x, const double& y);
float rem_sgl(const float& x, const float& y);
double rem_dbl(const double& x, const double& y);

}  // namespace xmath
