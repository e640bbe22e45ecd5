// std::complex overloads of the complex routines. Each forwards to the
// routine of its precision (std::complex<float> to _sgl, std::complex<double>
// to _dbl) and returns exactly what that routine writes; a fault propagates
// as xmath::fault. They live in namespace xmath and carry the library's
// names (cexp, not exp), so they never compete with <complex>'s functions.
//
// Real arguments count as complex numbers with a zero imaginary part, and a
// call mixing precisions is done in the wider one, as <complex> promotes:
// double, std::complex<double> or an integer make the call double
// (cexp(1) and cpow(std::complex<float>{2, 0}, 0.5) are double calls);
// float and std::complex<float> alone keep it single. long double has no
// routines here. A real exponent of cpow takes the real power (cpowr).
#pragma once

#include <complex>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "xmath/complex.hpp"

namespace xmath {

using complex_sgl = std::complex<float>;
using complex_dbl = std::complex<double>;

namespace detail {

// The precision an argument asks for; no `type` for anything else.
template <class A, class = void>
struct precision_of {};
template <>
struct precision_of<float> { using type = float; };
template <>
struct precision_of<double> { using type = double; };
template <class A>
struct precision_of<A, std::enable_if_t<std::is_integral_v<A> && !std::is_same_v<A, bool>>> {
    using type = double;
};
template <>
struct precision_of<complex_sgl> { using type = float; };
template <>
struct precision_of<complex_dbl> { using type = double; };

// The precision of a call: double when any argument asks for it.
template <class... A>
using precision =
    std::conditional_t<(std::is_same_v<typename precision_of<A>::type, double> || ...), double, float>;

template <class A>
inline constexpr bool is_complex = false;
template <class T>
inline constexpr bool is_complex<std::complex<T>> = true;

// A precision for real arguments alone.
template <class... A>
using real_precision = std::enable_if_t<!(is_complex<A> || ...), precision<A...>>;

// The argument as a complex number of precision T (float widens exactly).
template <class T, class A>
std::complex<T> widen(const A& a)
{
    if constexpr (is_complex<A>)
        return {static_cast<T>(a.real()), static_cast<T>(a.imag())};
    else
        return {static_cast<T>(a), T(0)};
}

// The two outputs of a routine of two inputs: f(x, y, u, v) gives (u, v).
template <class T, class Out>
std::pair<Out, Out> outputs(void (*f)(const T&, const T&, Out&, Out&), T x, T y)
{
    Out u, v;
    f(x, y, u, v);
    return {u, v};
}

template <class T>
std::complex<T> as_complex(const std::pair<T, T>& parts)
{
    return {parts.first, parts.second};
}

template <class T>
std::complex<T> apply(void (*f)(const T&, const T&, T&, T&), const std::complex<T>& z)
{
    return as_complex(outputs(f, z.real(), z.imag()));
}

template <class T>
std::complex<T> apply(void (*f)(const T&, const T&, const T&, const T&, T&, T&),
                      const std::complex<T>& z, const std::complex<T>& w)
{
    const T a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
    T re, im;
    f(a, b, c, d, re, im);
    return {re, im};
}

}  // namespace detail

// Each function comes as two overloads for std::complex<float> and
// std::complex<double> (which also take a braced {re, im}) and a template
// for any other mix of arguments, done in the precision they ask for.

// Product, quotient and remainder.
inline complex_sgl cmul(const complex_sgl& z, const complex_sgl& w) { return detail::apply(cmul_sgl, z, w); }
inline complex_dbl cmul(const complex_dbl& z, const complex_dbl& w) { return detail::apply(cmul_dbl, z, w); }
template <class A, class B, class T = detail::precision<A, B>>
std::complex<T> cmul(const A& z, const B& w) { return cmul(detail::widen<T>(z), detail::widen<T>(w)); }

inline complex_sgl cdiv(const complex_sgl& z, const complex_sgl& w) { return detail::apply(cdiv_sgl, z, w); }
inline complex_dbl cdiv(const complex_dbl& z, const complex_dbl& w) { return detail::apply(cdiv_dbl, z, w); }
template <class A, class B, class T = detail::precision<A, B>>
std::complex<T> cdiv(const A& z, const B& w) { return cdiv(detail::widen<T>(z), detail::widen<T>(w)); }

inline complex_sgl crem(const complex_sgl& z, const complex_sgl& w) { return detail::apply(crem_sgl, z, w); }
inline complex_dbl crem(const complex_dbl& z, const complex_dbl& w) { return detail::apply(crem_dbl, z, w); }
template <class A, class B, class T = detail::precision<A, B>>
std::complex<T> crem(const A& z, const B& w) { return crem(detail::widen<T>(z), detail::widen<T>(w)); }

// Powers: to a complex exponent (cpow_sgl, cpow_dbl) or to a real one
// (cpowr_sgl, cpowr_dbl).
inline complex_sgl cpow(const complex_sgl& z, const complex_sgl& w) { return detail::apply(cpow_sgl, z, w); }
inline complex_dbl cpow(const complex_dbl& z, const complex_dbl& w) { return detail::apply(cpow_dbl, z, w); }
inline complex_sgl cpow(const complex_sgl& z, float p)
{
    const float a = z.real(), b = z.imag();
    float re, im;
    cpowr_sgl(a, b, p, re, im);
    return {re, im};
}
inline complex_dbl cpow(const complex_dbl& z, double p)
{
    const double a = z.real(), b = z.imag();
    double re, im;
    cpowr_dbl(a, b, p, re, im);
    return {re, im};
}
template <class A, class B, class T = detail::precision<A, B>>
std::complex<T> cpow(const A& z, const B& w)
{
    if constexpr (detail::is_complex<B>)
        return cpow(detail::widen<T>(z), detail::widen<T>(w));
    else
        return cpow(detail::widen<T>(z), static_cast<T>(w));
}

// Modulus, and the polar form as (r, t): t in radians or in degrees.
inline float cabs(const complex_sgl& z) { return cabs_sgl(z.real(), z.imag()); }
inline double cabs(const complex_dbl& z) { return cabs_dbl(z.real(), z.imag()); }
template <class A, class T = detail::precision<A>>
T cabs(const A& z) { return cabs(detail::widen<T>(z)); }

inline std::pair<float, float> cpolar(const complex_sgl& z)
{
    return detail::outputs(cpolar_sgl, z.real(), z.imag());
}
inline std::pair<double, double> cpolar(const complex_dbl& z)
{
    return detail::outputs(cpolar_dbl, z.real(), z.imag());
}
template <class A, class T = detail::precision<A>>
std::pair<T, T> cpolar(const A& z) { return cpolar(detail::widen<T>(z)); }

inline std::pair<float, float> cpolardeg(const complex_sgl& z)
{
    return detail::outputs(cpolardeg_sgl, z.real(), z.imag());
}
inline std::pair<double, double> cpolardeg(const complex_dbl& z)
{
    return detail::outputs(cpolardeg_dbl, z.real(), z.imag());
}
template <class A, class T = detail::precision<A>>
std::pair<T, T> cpolardeg(const A& z) { return cpolardeg(detail::widen<T>(z)); }

// The complex number of modulus r and argument t (radians or degrees).
inline complex_sgl crect(float r, float t) { return detail::as_complex(detail::outputs(crect_sgl, r, t)); }
inline complex_dbl crect(double r, double t) { return detail::as_complex(detail::outputs(crect_dbl, r, t)); }
template <class R, class A, class T = detail::real_precision<R, A>>
std::complex<T> crect(const R& r, const A& t) { return crect(static_cast<T>(r), static_cast<T>(t)); }

inline complex_sgl crectdeg(float r, float t)
{
    return detail::as_complex(detail::outputs(crectdeg_sgl, r, t));
}
inline complex_dbl crectdeg(double r, double t)
{
    return detail::as_complex(detail::outputs(crectdeg_dbl, r, t));
}
template <class R, class A, class T = detail::real_precision<R, A>>
std::complex<T> crectdeg(const R& r, const A& t) { return crectdeg(static_cast<T>(r), static_cast<T>(t)); }

// Pair rounding: (floor(x + 0.5), floor(y + 0.5)) of z = x + iy.
inline std::pair<std::int16_t, std::int16_t> roundxy(const complex_sgl& z)
{
    return detail::outputs(roundxy_sgl, z.real(), z.imag());
}
inline std::pair<std::int32_t, std::int32_t> roundxy(const complex_dbl& z)
{
    return detail::outputs(roundxy_dbl, z.real(), z.imag());
}
template <class A, class T = detail::precision<A>>
auto roundxy(const A& z) { return roundxy(detail::widen<T>(z)); }

// Exponential, logarithm, circular and hyperbolic functions and their
// inverses.
#define XMATH_STD_UNARY(name)                                                                       \
    inline complex_sgl name(const complex_sgl& z) { return detail::apply(name##_sgl, z); }          \
    inline complex_dbl name(const complex_dbl& z) { return detail::apply(name##_dbl, z); }          \
    template <class A, class T = detail::precision<A>>                                              \
    std::complex<T> name(const A& z) { return name(detail::widen<T>(z)); }

XMATH_STD_UNARY(cexp)
XMATH_STD_UNARY(clog)
XMATH_STD_UNARY(csin)
XMATH_STD_UNARY(ccos)
XMATH_STD_UNARY(ctan)
XMATH_STD_UNARY(csinh)
XMATH_STD_UNARY(ccosh)
XMATH_STD_UNARY(ctanh)
XMATH_STD_UNARY(casin)
XMATH_STD_UNARY(cacos)
XMATH_STD_UNARY(catan)
XMATH_STD_UNARY(casinh)
XMATH_STD_UNARY(cacosh)
XMATH_STD_UNARY(catanh)

#undef XMATH_STD_UNARY

}  // namespace xmath
