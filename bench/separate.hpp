// The routines that take the sine and cosine of one input with a single
// sincosl call, as their steps read with separate sinl and cosl calls.
// xmath_core_check compares them with the library's routines, results and
// faults; the benchmark times them beside the library.
#pragma once

#include "xmath/ext.hpp"

namespace xmath::separate {

template <class T>
void cexp(const T& x, const T& y, T& re, T& im)
{
    const T e = store<T>(xexp(x));
    re = store<T>(xcos(y) * e);
    im = store<T>(xsin(y) * e);
}

template <class T>
void crect(const T& r, const T& t, T& x, T& y)
{
    x = store<T>(xcos(t) * r);
    y = store<T>(xsin(t) * r);
}

template <class T>
void csin(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(y));
    const T r = store<T>(xdiv(1, e));
    u = store<T>(xsin(x) * (ext(e) + r) * 0.5L);
    v = store<T>(xcos(x) * (ext(e) - r) * 0.5L);
}

template <class T>
void ccos(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(y));
    const T r = store<T>(xdiv(1, e));
    u = store<T>(xcos(x) * (ext(e) + r) * 0.5L);
    v = store<T>(xsin(x) * (ext(e) - r) * -0.5L);
}

template <class T>
void csinh(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(x));
    const T r = store<T>(xdiv(1, e));
    u = store<T>((ext(e) - r) * xcos(y) * 0.5L);
    v = store<T>((ext(e) + r) * xsin(y) * 0.5L);
}

template <class T>
void ccosh(const T& x, const T& y, T& u, T& v)
{
    const T e = store<T>(xexp(x));
    const T r = store<T>(xdiv(1, e));
    u = store<T>((ext(e) + r) * xcos(y) * 0.5L);
    v = store<T>((ext(e) - r) * xsin(y) * 0.5L);
}

}  // namespace xmath::separate
