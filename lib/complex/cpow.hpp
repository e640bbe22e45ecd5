// Powers of a + bi from its polar form (r, t): to a complex exponent c + di
// as exp((c + di)(ln r + i t)), the product written out here; to a real
// exponent p as r^p (cos pt + i sin pt).
//
// The argument t is the stored principal value, so results that are real or
// imaginary in exact arithmetic keep a small other part: (0, 1)^2 is
// (-1, 1.2e-16) in double precision, pi rounded to double lying below pi.
// The complex power takes ln r and refuses a zero base; the real power does
// not, and only a zero base with p < 0 faults.
#pragma once

#include "precision.hpp"
#include "sin_cos.hpp"
#include "xmath/ext.hpp"

// Internal linkage, as for a helper of one source file: each routine's body
// is inlined into the routine.
namespace xmath::impl {
namespace {

template <class T>
void cpow(const T& a, const T& b, const T& c, const T& d, T& re, T& im)
{
    T r, t;
    same_precision::cpolar(a, b, r, t);
    r = store<T>(xlog(r));
    const T u = store<T>(ext(c) * r - ext(d) * t);
    const T v = store<T>(ext(c) * t + ext(d) * r);
    same_precision::cexp(u, v, re, im);
}

template <class T, class SinCos = fused_sin_cos<T>>
void cpowr(const T& a, const T& b, const T& p, T& re, T& im)
{
    T r, t;
    same_precision::cpolar(a, b, r, t);
    r = store<T>(xpow(r, p));
    t = store<T>(ext(p) * t);
    const SinCos sc(t);
    re = store<T>(sc.cos() * r);
    im = store<T>(sc.sin() * r);
}

}  // namespace
}  // namespace xmath::impl
