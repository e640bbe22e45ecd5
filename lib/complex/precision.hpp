// The routines a family calls, overloaded on the precision: one template
// serves both members of a family and still calls the routine of its own
// precision (cdiv_sgl calls cmul_sgl, cdiv_dbl calls cmul_dbl).
#pragma once

#include "xmath/complex.hpp"

namespace xmath::same_precision {

using in_sgl = const float&;
using in_dbl = const double&;

// Each pair differs only in float versus double parameters. A template that calls
// same_precision::cmul with T arguments therefore reaches cmul_sgl or cmul_dbl at compile time,
// and the value passes by reference with no conversion.
inline void cmul(in_sgl a, in_sgl b, in_sgl c, in_sgl d, float& re, float& im) { cmul_sgl(a, b, c, d, re, im); }
inline void cmul(in_dbl a, in_dbl b, in_dbl c, in_dbl d, double& re, double& im) { cmul_dbl(a, b, c, d, re, im); }
inline void cdiv(in_sgl a, in_sgl b, in_sgl c, in_sgl d, float& re, float& im) { cdiv_sgl(a, b, c, d, re, im); }
inline void cdiv(in_dbl a, in_dbl b, in_dbl c, in_dbl d, double& re, double& im) { cdiv_dbl(a, b, c, d, re, im); }
// These call the exported routines, named_routine wrapper included, not the impl templates.
inline void cpolar(in_sgl x, in_sgl y, float& r, float& t) { cpolar_sgl(x, y, r, t); }
inline void cpolar(in_dbl x, in_dbl y, double& r, double& t) { cpolar_dbl(x, y, r, t); }
inline void cexp(in_sgl x, in_sgl y, float& re, float& im) { cexp_sgl(x, y, re, im); }
inline void cexp(in_dbl x, in_dbl y, double& re, double& im) { cexp_dbl(x, y, re, im); }
inline void clog(in_sgl x, in_sgl y, float& re, float& im) { clog_sgl(x, y, re, im); }
inline void clog(in_dbl x, in_dbl y, double& re, double& im) { clog_dbl(x, y, re, im); }

// y comes before x, as in std::atan2.
inline float atan2(in_sgl y, in_sgl x) { return atan2_sgl(y, x); }
inline double atan2(in_dbl y, in_dbl x) { return atan2_dbl(y, x); }
inline float atan2deg(in_sgl y, in_sgl x) { return atan2deg_sgl(y, x); }
inline double atan2deg(in_dbl y, in_dbl x) { return atan2deg_dbl(y, x); }
// The results are already rounded to float or double before a caller widens them again.
inline float cosdeg(in_sgl x) { return cosdeg_sgl(x); }
inline double cosdeg(in_dbl x) { return cosdeg_dbl(x); }
inline float sindeg(in_sgl x) { return sindeg_sgl(x); }
inline double sindeg(in_dbl x) { return sindeg_dbl(x); }
// Only one overload per precision exists, so a call with an int argument has no single best match
// and does not compile.
inline float tanh(in_sgl x) { return tanh_sgl(x); }
inline double tanh(in_dbl x) { return tanh_dbl(x); }

}  // namespace xmath::same_precision
