// Complex exponential e^x (cos y + i sin y). The real exponential is stored
// first, so x above about 88.72 (single) or 709.78 (double) overflows even
// where cos y would bring the product back into range.
#pragma once

#include "precision.hpp"
#include "sin_cos.hpp"
#include "xmath/ext.hpp"

// Internal linkage, as for a helper of one source file: each routine's body
// is inlined into the routine.
namespace xmath::impl {
namespace {

template <class T, class SinCos = fused_sin_cos<T>>
void cexp(const T& x, const T& y, T& re, T& im)
{
    const T e = store<T>(xexp(x));
    const SinCos sc(y, re);
    re = store<T>(sc.cos() * e);
    im = store<T>(sc.sin() * e);
}

}  // namespace
}  // namespace xmath::impl
