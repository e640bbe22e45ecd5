// Complex sine, cosine and tangent of x + iy by the addition formulas.
//
// Sine and cosine store e = exp(y) and its reciprocal r = 1/e (one
// exponential per call), so |y| beyond the precision's exponent range
// overflows at e or r, and e stored as zero divides by zero at r. u is
// written before v reads x again. The tangent reads both inputs, then ends
// in one complex division whose divisor 1 + im has modulus at least 1.
#include "precision.hpp"
#include "routine.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void csin(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(y));
    const T r = store<T>(xdiv(1, e));
    const prec::sin_cos<T> sc(x, u);
    u = store<T>(sc.sin() * (ext(e) + r) * 0.5L);
    v = store<T>(sc.cos() * (ext(e) - r) * 0.5L);
}

template <class T>
void ccos(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(y));
    const T r = store<T>(xdiv(1, e));
    const prec::sin_cos<T> sc(x, u);
    u = store<T>(sc.cos() * (ext(e) + r) * 0.5L);
    v = store<T>(sc.sin() * (ext(e) - r) * -0.5L);
}

// (tan x + i tanh y) / (1 - i tan x tanh y)
template <class T>
void ctan(const T& x, const T& y, T& u, T& v)
{
    const T t = store<T>(xtan(x));
    const T h = prec::tanh(y);
    const T one = 1;
    const T m = store<T>(-ext(t) * h);
    prec::cdiv(t, h, one, m, u, v);
}

}  // namespace

void csin_sgl(const float& x, const float& y, float& u, float& v) { named_routine(__func__, [&] { csin(x, y, u, v); }); }
void csin_dbl(const double& x, const double& y, double& u, double& v) { named_routine(__func__, [&] { csin(x, y, u, v); }); }
void ccos_sgl(const float& x, const float& y, float& u, float& v) { named_routine(__func__, [&] { ccos(x, y, u, v); }); }
void ccos_dbl(const double& x, const double& y, double& u, double& v) { named_routine(__func__, [&] { ccos(x, y, u, v); }); }
void ctan_sgl(const float& x, const float& y, float& u, float& v) { named_routine(__func__, [&] { ctan(x, y, u, v); }); }
void ctan_dbl(const double& x, const double& y, double& u, double& v) { named_routine(__func__, [&] { ctan(x, y, u, v); }); }

}  // namespace xmath
