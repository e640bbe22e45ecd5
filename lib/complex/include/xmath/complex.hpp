// cplxlib: the complex routines and the pair rounding, each in single (_sgl)
// and double (_dbl) precision, on top of the real routines of scalarlib. A
// complex number is two reals, real part first. Inputs are read when a step
// uses them and outputs written when the step forming them ends, so pass
// output variables distinct from the inputs unless a routine says otherwise.
#pragma once

#include <cstdint>

#include "xmath/scalar.hpp"

namespace xmath {

// Pair rounding: ix = floor(x + 0.5), then iy = floor(y + 0.5).
void roundxy_sgl(const float& x, const float& y, std::int16_t& ix, std::int16_t& iy);
void roundxy_dbl(const double& x, const double& y, std::int32_t& ix, std::int32_t& iy);

// Arithmetic and polar form.
void cmul_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
void cmul_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
void cdiv_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
void cdiv_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
void crem_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
void crem_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
float cabs_sgl(const float& a, const float& b);
double cabs_dbl(const double& a, const double& b);
void cpolar_sgl(const float& x, const float& y, float& r, float& t);
void cpolar_dbl(const double& x, const double& y, double& r, double& t);
void cpolardeg_sgl(const float& x, const float& y, float& r, float& t);
void cpolardeg_dbl(const double& x, const double& y, double& r, double& t);
void crect_sgl(const float& r, const float& t, float& x, float& y);
void crect_dbl(const double& r, const double& t, double& x, double& y);
void crectdeg_sgl(const float& r, const float& t, float& x, float& y);
void crectdeg_dbl(const double& r, const double& t, double& x, double& y);

// Exponential, logarithm and powers.
void cexp_sgl(const float& x, const float& y, float& re, float& im);
void cexp_dbl(const double& x, const double& y, double& re, double& im);
void clog_sgl(const float& x, const float& y, float& re, float& im);
void clog_dbl(const double& x, const double& y, double& re, double& im);
void cpow_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im);
void cpow_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im);
void cpowr_sgl(const float& a, const float& b, const float& p, float& re, float& im);
void cpowr_dbl(const double& a, const double& b, const double& p, double& re, double& im);

// Circular and hyperbolic functions: name(x, y, u, v), u + iv = f(x + iy).
void csin_sgl(const float& x, const float& y, float& u, float& v);
void csin_dbl(const double& x, const double& y, double& u, double& v);
void ccos_sgl(const float& x, const float& y, float& u, float& v);
void ccos_dbl(const double& x, const double& y, double& u, double& v);
void ctan_sgl(const float& x, const float& y, float& u, float& v);
void ctan_dbl(const double& x, const double& y, double& u, double& v);
void csinh_sgl(const float& x, const float& y, float& u, float& v);
void csinh_dbl(const double& x, const double& y, double& u, double& v);
void ccosh_sgl(const float& x, const float& y, float& u, float& v);
void ccosh_dbl(const double& x, const double& y, double& u, double& v);
void ctanh_sgl(const float& x, const float& y, float& u, float& v);
void ctanh_dbl(const double& x, const double& y, double& u, double& v);

// Inverse functions; each reads both inputs before it writes an output.
void casin_sgl(const float& x, const float& y, float& u, float& v);
void casin_dbl(const double& x, const double& y, double& u, double& v);
void cacos_sgl(const float& x, const float& y, float& u, float& v);
void cacos_dbl(const double& x, const double& y, double& u, double& v);
void catan_sgl(const float& x, const float& y, float& u, float& v);
void catan_dbl(const double& x, const double& y, double& u, double& v);
void casinh_sgl(const float& x, const float& y, float& u, float& v);
void casinh_dbl(const double& x, const double& y, double& u, double& v);
void cacosh_sgl(const float& x, const float& y, float& u, float& v);
void cacosh_dbl(const double& x, const double& y, double& u, double& v);
void catanh_sgl(const float& x, const float& y, float& u, float& v);
void catanh_dbl(const double& x, const double& y, double& u, double& v);

}  // namespace xmath
