// The exponential and the complex sine as they would read with xsincos: one
// call gives both circular functions unless the first output is the input
// they read, which the second step must then see changed. The benchmark
// times them, xmath_core_check compares them with the library's routines.
#pragma once

#include "xmath/ext.hpp"

namespace xmath::fused {

template <class T>
void cexp(const T& x, const T& y, T& re, T& im)
{
    const T e = store<T>(xexp(x));
    if (&re == &y) {
        re = store<T>(xcos(y) * e);
        im = store<T>(xsin(y) * e);
        return;
    }
    ext s, c;
    xsincos(y, s, c);
    re = store<T>(c * e);
    im = store<T>(s * e);
}

template <class T>
void csin(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(y));
    const T r = store<T>(xdiv(1, e));
    if (&u == &x) {
        u = store<T>(xsin(x) * (ext(e) + r) * 0.5L);
        v = store<T>(xcos(x) * (ext(e) - r) * 0.5L);
        return;
    }
    ext s, c;
    xsincos(x, s, c);
    u = store<T>(s * (ext(e) + r) * 0.5L);
    v = store<T>(c * (ext(e) - r) * 0.5L);
}

}  // namespace xmath::fused
