// Complex hyperbolic sine, cosine and tangent of x + iy by the addition
// formulas.
//
// Sine and cosine store e = exp(x) and its reciprocal r = 1/e (one
// exponential per call), so |x| beyond the precision's exponent range
// overflows at e or r, and e stored as zero divides by zero at r. u is
// written before v reads y again. The tangent reads both inputs, then ends
// in one complex division whose divisor 1 + im has modulus at least 1.
#include "precision.hpp"
#include "routine.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void csinh(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(x));
    const T r = store<T>(xdiv(1, e));
    const prec::sin_cos<T> sc(y, u);
    u = store<T>((ext(e) - r) * sc.cos() * 0.5L);
    v = store<T>((ext(e) + r) * sc.sin() * 0.5L);
}

template <class T>
void ccosh(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(x));
    const T r = store<T>(xdiv(1, e));
    const prec::sin_cos<T> sc(y, u);
    u = store<T>((ext(e) + r) * sc.cos() * 0.5L);
    v = store<T>((ext(e) - r) * sc.sin() * 0.5L);
}

// (tanh x + i tan y) / (1 + i tanh x tan y)
template <class T>
void ctanh(const T& x, const T& y, T& u, T& v)
{
    const T h = prec::tanh(x);
    const T t = store<T>(xtan(y));
    const T one = 1;
    const T m = store<T>(ext(h) * t);
    prec::cdiv(h, t, one, m, u, v);
}

}  // namespace

void csinh_sgl(const float& x, const float& y, float& u, float& v) { named_routine(__func__, [&] { csinh(x, y, u, v); }); }
void csinh_dbl(const double& x, const double& y, double& u, double& v) { named_routine(__func__, [&] { csinh(x, y, u, v); }); }
void ccosh_sgl(const float& x, const float& y, float& u, float& v) { named_routine(__func__, [&] { ccosh(x, y, u, v); }); }
void ccosh_dbl(const double& x, const double& y, double& u, double& v) { named_routine(__func__, [&] { ccosh(x, y, u, v); }); }
void ctanh_sgl(const float& x, const float& y, float& u, float& v) { named_routine(__func__, [&] { ctanh(x, y, u, v); }); }
void ctanh_dbl(const double& x, const double& y, double& u, double& v) { named_routine(__func__, [&] { ctanh(x, y, u, v); }); }

}  // namespace xmath
