// The routines a family calls, overloaded on the precision: one template
// serves both members of a family and still calls the routine of its own
// precision (cdiv_sgl calls cmul_sgl, cdiv_dbl calls cmul_dbl).
#pragma once

#include "xmath/complex.hpp"
#include "xmath/ext.hpp"

namespace xmath::prec {

using F = const float&;
using D = const double&;

inline void cmul(F a, F b, F c, F d, float& re, float& im) { cmul_sgl(a, b, c, d, re, im); }
inline void cmul(D a, D b, D c, D d, double& re, double& im) { cmul_dbl(a, b, c, d, re, im); }
inline void cdiv(F a, F b, F c, F d, float& re, float& im) { cdiv_sgl(a, b, c, d, re, im); }
inline void cdiv(D a, D b, D c, D d, double& re, double& im) { cdiv_dbl(a, b, c, d, re, im); }
inline void cpolar(F x, F y, float& r, float& t) { cpolar_sgl(x, y, r, t); }
inline void cpolar(D x, D y, double& r, double& t) { cpolar_dbl(x, y, r, t); }
inline void cexp(F x, F y, float& re, float& im) { cexp_sgl(x, y, re, im); }
inline void cexp(D x, D y, double& re, double& im) { cexp_dbl(x, y, re, im); }
inline void clog(F x, F y, float& re, float& im) { clog_sgl(x, y, re, im); }
inline void clog(D x, D y, double& re, double& im) { clog_dbl(x, y, re, im); }

inline float atan2(F y, F x) { return atan2_sgl(y, x); }
inline double atan2(D y, D x) { return atan2_dbl(y, x); }
inline float atan2deg(F y, F x) { return atan2deg_sgl(y, x); }
inline double atan2deg(D y, D x) { return atan2deg_dbl(y, x); }
inline float cosdeg(F x) { return cosdeg_sgl(x); }
inline double cosdeg(D x) { return cosdeg_dbl(x); }
inline float sindeg(F x) { return sindeg_sgl(x); }
inline double sindeg(D x) { return sindeg_dbl(x); }
inline float tanh(F x) { return tanh_sgl(x); }
inline double tanh(D x) { return tanh_dbl(x); }

// The sine and cosine of an input that two steps read, with one sincosl
// call: it gives the very bits of separate sinl and cosl calls (checked
// over 18 million arguments up to 2^31) in two thirds of their time. When
// the output written by the first step is that input itself, the second
// step must see the new value, so the two are then taken separately.
template <class T>
class sin_cos {
public:
    sin_cos(const T& arg, const T& first_output) : arg_(arg), fused_(&arg != &first_output)
    {
        if (fused_)
            xsincos(arg, s_, c_);
    }
    ext sin() const { return fused_ ? s_ : xsin(arg_); }
    ext cos() const { return fused_ ? c_ : xcos(arg_); }

private:
    const T& arg_;
    bool fused_;
    ext s_ = 0, c_ = 0;
};

}  // namespace xmath::prec
