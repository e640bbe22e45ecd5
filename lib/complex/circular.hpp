// Complex sine, cosine and tangent of x + iy by the addition formulas.
//
// Sine and cosine store e = exp(y) and its reciprocal r = 1/e (one
// exponential per call), so |y| beyond the precision's exponent range
// overflows at e or r, and e stored as zero divides by zero at r. u is
// written before v reads x again. The tangent reads both inputs, then ends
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
void csin(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(y));
    const T r = store<T>(xdiv(1, e));
    const SinCos sc(x, u);
    u = store<T>(sc.sin() * (ext(e) + r) * 0.5);
    v = store<T>(sc.cos() * (ext(e) - r) * 0.5);
}

template <class T, class SinCos = fused_sin_cos<T>>
void ccos(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(y));
    const T r = store<T>(xdiv(1, e));
    const SinCos sc(x, u);
    u = store<T>(sc.cos() * (ext(e) + r) * 0.5);
    v = store<T>(sc.sin() * (ext(e) - r) * -0.5);
}

// (tan x + i tanh y) / (1 - i tan x tanh y)
template <class T>
void ctan(const T& x, const T& y, T& u, T& v)
{
    const T t = store<T>(xtan(x));
    const T h = same_precision::tanh(y);
    const T one = 1;
    const T m = store<T>(-ext(t) * h);
    same_precision::cdiv(t, h, one, m, u, v);
}

}  // namespace
}  // namespace xmath::impl
