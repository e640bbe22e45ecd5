// Complex hyperbolic sine, cosine and tangent of x + iy by the addition
// formulas.
//
// Sine and cosine store e = exp(x) and its reciprocal r = 1/e (one
// exponential per call), so |x| beyond the precision's exponent range
// overflows at e or r, and e stored as zero divides by zero at r. u is
// written before v reads y again. The tangent reads both inputs, then ends
// in one complex division whose divisor 1 + im has modulus at least 1.
#pragma once

#include "precision.hpp"
#include "sin_cos.hpp"
#include "xmath/ext.hpp"

// Internal linkage, as for a helper of one source file: each routine's body
// is inlined into the routine.
namespace xmath::impl {
namespace {

template <class T, class SinCos = fused_sin_cos<T>>
void csinh(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(x));
    const T r = store<T>(xdiv(1, e));
    const SinCos sc(y, u);
    u = store<T>((ext(e) - r) * sc.cos() * 0.5);
    v = store<T>((ext(e) + r) * sc.sin() * 0.5);
}

template <class T, class SinCos = fused_sin_cos<T>>
void ccosh(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(x));
    const T r = store<T>(xdiv(1, e));
    const SinCos sc(y, u);
    u = store<T>((ext(e) + r) * sc.cos() * 0.5);
    v = store<T>((ext(e) - r) * sc.sin() * 0.5);
}

// (tanh x + i tan y) / (1 + i tanh x tan y)
template <class T>
void ctanh(const T& x, const T& y, T& u, T& v)
{
    const T h = same_precision::tanh(x);
    const T t = store<T>(xtan(y));
    const T one = 1;
    const T m = store<T>(ext(h) * t);
    same_precision::cdiv(h, t, one, m, u, v);
}

}  // namespace
}  // namespace xmath::impl
