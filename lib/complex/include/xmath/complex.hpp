// cplxlib: the complex routines and the pair rounding, each in single (_sgl)
// and double (_dbl) precision, on top of the real routines of scalarlib. A
// complex number is two reals, real part first. Inputs are read when a step
// uses them and outputs written when the step forming them ends, so pass
// output variables distinct from the inputs unless a routine says otherwise.
#pragma once

#include <cstdint>

#include "xmath/export.hpp"
#include "xmath/scalar.hpp"

namespace xmath {

// Pair rounding: ix = floor(x + 0.5), then iy = floor(y + 0.5).
XMATH_API void roundxy_sgl(const float& x, const float& y, std::int16_t& ix, std::int16_t& iy);
XMATH_API void roundxy_dbl(const double& x, const double& y, std::int32_t& ix, std::int32_t& iy);

// Arithmetic and polar form.
XMATH_API void cmul_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
XMATH_API void cmul_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
XMATH_API void cdiv_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
XMATH_API void cdiv_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
XMATH_API void crem_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
XMATH_API void crem_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
XMATH_API float cabs_sgl(const float& a, const float& b);
XMATH_API double cabs_dbl(const double& a, const double& b);
XMATH_API void cpolar_sgl(const float& x, const float& y, float& r, float& t);
XMATH_API void cpolar_dbl(const double& x, const double& y, double& r, double& t);
XMATH_API void cpolardeg_sgl(const float& x, const float& y, float& r, float& t);
XMATH_API void cpolardeg_dbl(const double& x, const double& y, double& r, double& t);
XMATH_API void crect_sgl(const float& r, const float& t, float& x, float& y);
XMATH_API void crect_dbl(const double& r, const double& t, double& x, double& y);
XMATH_API void crectdeg_sgl(const float& r, const float& t, float& x, float& y);
XMATH_API void crectdeg_dbl(const double& r, const double& t, double& x, double& y);

// Exponential, logarithm and powers.
XMATH_API void cexp_sgl(const float& x, const float& y, float& re, float& im);
XMATH_API void cexp_dbl(const double& x, const double& y, double& re, double& im);
XMATH_API void clog_sgl(const float& x, const float& y, float& re, float& im);
XMATH_API void clog_dbl(const double& x, const double& y, double& re, double& im);
XMATH_API void cpow_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
XMATH_API void cpow_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
XMATH_API void cpowr_sgl(const float& a, const float& b, const float& p, float& re, float& im);
XMATH_API void cpowr_dbl(const double& a, const double& b, const double& p, double& re, double& im);

// Circular and hyperbolic functions: name(x, y, u, v), u + iv = f(x + iy).
XMATH_API void csin_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void csin_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void ccos_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void ccos_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void ctan_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void ctan_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void csinh_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void csinh_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void ccosh_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void ccosh_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void ctanh_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void ctanh_dbl(const double& x, const double& y, double& u, double& v);

// Inverse functions; each reads both inputs before it writes an output.
XMATH_API void casin_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void casin_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void cacos_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void cacos_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void catan_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void catan_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void casinh_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void casinh_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void cacosh_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void cacosh_dbl(const double& x, const double& y, double& u, double& v);
XMATH_API void catanh_sgl(const float& x, const float& y, float& u, float& v);
XMATH_API void catanh_dbl(const double& x, const double& y, double& u, double& v);

}  // namespace xmath
