// Conversions between rectangular form (x, y) and polar form (r, t), the
// argument t in radians or in degrees.
//
// To polar, the argument is written before the modulus is formed, and the
// modulus is formed here rather than by cabs. From polar, the radian forms
// keep the standard cosine and sine in extended precision, while the degree
// forms multiply by cosdeg and sindeg, already rounded to the routine's
// precision.
#pragma once

#include "precision.hpp"
#include "sin_cos.hpp"
#include "xmath/ext.hpp"

// Internal linkage, as for a helper of one source file: each routine's body
// is inlined into the routine.
namespace xmath::impl {
namespace {

template <class T>
void cpolar(const T& x, const T& y, T& r, T& t)
{
    t = same_precision::atan2(y, x);
    r = store<T>(xsqrt(ext(x) * x + ext(y) * y));
}

template <class T>
void cpolardeg(const T& x, const T& y, T& r, T& t)
{
    t = same_precision::atan2deg(y, x);
    r = store<T>(xsqrt(ext(x) * x + ext(y) * y));
}

template <class T, class SinCos = fused_sin_cos<T>>
void crect(const T& r, const T& t, T& x, T& y)
{
    const SinCos sc(t, x);
    x = store<T>(sc.cos() * r);
    y = store<T>(sc.sin() * r);
}

template <class T>
void crectdeg(const T& r, const T& t, T& x, T& y)
{
    x = store<T>(ext(r) * same_precision::cosdeg(t));
    y = store<T>(ext(r) * same_precision::sindeg(t));
}

}  // namespace
}  // namespace xmath::impl
