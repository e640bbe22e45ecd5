// Complex inverse sine, cosine, tangent and their hyperbolic forms, each
// ending in the complex logarithm. Every routine reads both inputs before it
// writes an output, so an output may be the same variable as an input.
//
// The square-root forms take w = sqrt(q) of a quadratic q in z through its
// polar form with the angle halved (so w has argument in (-pi/2, pi/2]) and
// the logarithm of z + w (iz + w for the sine). That choice gives the
// principal value except for the inverse cosine where the signs of x and y
// differ and the inverse hyperbolic cosine for x < 0, which come out as the
// negated principal value. Where the +-1 of q is lost to rounding, z + w
// cancels to exactly zero and the logarithm refuses it.
//
// The arctangent forms take half the logarithm of a quotient of two linear
// terms, so the zeros of numerator and denominator are the faults at +-i
// (+-1 for the hyperbolic form).
#pragma once

#include "precision.hpp"
#include "sin_cos.hpp"
#include "xmath/ext.hpp"

// Internal linkage, as for a helper of one source file: each routine's body
// is inlined into the routine.
namespace xmath::impl {
namespace {

// lr + i li = log((zr + i zi) + sqrt(qr + i qi)).
template <class T, class SinCos>
void log_plus_root(T zr, T zi, const T& qr, const T& qi, T& lr, T& li)
{
    T rho, theta;
    same_precision::cpolar(qr, qi, rho, theta);
    const T s = store<T>(xsqrt(rho));
    const T h = store<T>(ext(theta) * 0.5);
    const SinCos sc(h);
    const T wr = store<T>(sc.cos() * s);
    const T wi = store<T>(sc.sin() * s);
    const T ar = store<T>(ext(zr) + wr);
    const T ai = store<T>(ext(zi) + wi);
    same_precision::clog(ar, ai, lr, li);
}

// -i log(iz + sqrt(1 - z^2))
template <class T, class SinCos = fused_sin_cos<T>>
void casin(const T& x, const T& y, T& u, T& v)
{
    const T qr = store<T>(1 - ext(x) * x + ext(y) * y);
    const T qi = store<T>(ext(x) * y * -2);
    T lr, li;
    log_plus_root<T, SinCos>(-y, x, qr, qi, lr, li);
    u = li;
    v = -lr;
}

// -i log(z + sqrt(z^2 - 1))
template <class T, class SinCos = fused_sin_cos<T>>
void cacos(const T& x, const T& y, T& u, T& v)
{
    const T qr = store<T>(ext(x) * x - ext(y) * y + -1);
    const T qi = store<T>(ext(x) * y * 2);
    T lr, li;
    log_plus_root<T, SinCos>(x, y, qr, qi, lr, li);
    u = li;
    v = -lr;
}

// log(z + sqrt(z^2 + 1))
template <class T, class SinCos = fused_sin_cos<T>>
void casinh(const T& x, const T& y, T& u, T& v)
{
    const T qr = store<T>(ext(x) * x - ext(y) * y + 1);
    const T qi = store<T>(ext(x) * y * 2);
    log_plus_root<T, SinCos>(x, y, qr, qi, u, v);
}

// log(z + sqrt(z^2 - 1))
template <class T, class SinCos = fused_sin_cos<T>>
void cacosh(const T& x, const T& y, T& u, T& v)
{
    const T qr = store<T>(ext(x) * x - ext(y) * y + -1);
    const T qi = store<T>(ext(x) * y * 2);
    log_plus_root<T, SinCos>(x, y, qr, qi, u, v);
}

// lr + i li = log((nr + i ni) / (dr + i di)).
template <class T>
void log_quotient(const T& nr, const T& ni, const T& dr, const T& di, T& lr, T& li)
{
    T fr, fi;
    same_precision::cdiv(nr, ni, dr, di, fr, fi);
    same_precision::clog(fr, fi, lr, li);
}

// -(i/2) log((1 + iz) / (1 - iz))
template <class T>
void catan(const T& x, const T& y, T& u, T& v)
{
    const T nr = store<T>(1 - ext(y));
    const T ni = x;
    const T dr = store<T>(ext(y) + 1);
    const T di = -x;
    T lr, li;
    log_quotient(nr, ni, dr, di, lr, li);
    u = store<T>(ext(li) * 0.5);
    v = store<T>(ext(lr) * -0.5);
}

// (1/2) log((1 + z) / (1 - z))
template <class T>
void catanh(const T& x, const T& y, T& u, T& v)
{
    const T nr = store<T>(ext(x) + 1);
    const T ni = y;
    const T dr = store<T>(1 - ext(x));
    const T di = -y;
    T lr, li;
    log_quotient(nr, ni, dr, di, lr, li);
    u = store<T>(ext(lr) * 0.5);
    v = store<T>(ext(li) * 0.5);
}

}  // namespace
}  // namespace xmath::impl
