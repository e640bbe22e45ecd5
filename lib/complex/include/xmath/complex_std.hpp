// std::complex overloads of the complex routines. Each forwards to the
// routine of its precision (std::complex<float> to _sgl, std::complex<double>
// to _dbl) and returns exactly what that routine writes; a fault propagates
// as xmath::fault. They live in namespace xmath and carry the library's
// names (cexp, not exp), so they never compete with <complex>'s functions.
#pragma once

#include <complex>

#include "xmath/complex.hpp"

namespace xmath {

using complex_sgl = std::complex<float>;
using complex_dbl = std::complex<double>;

namespace detail {

template <class T>
using unary = void (*)(const T&, const T&, T&, T&);
template <class T>
using binary = void (*)(const T&, const T&, const T&, const T&, T&, T&);

template <class T>
std::complex<T> apply(unary<T> f, const std::complex<T>& z)
{
    const T x = z.real(), y = z.imag();
    T u, v;
    f(x, y, u, v);
    return {u, v};
}

template <class T>
std::complex<T> apply(binary<T> f, const std::complex<T>& z, const std::complex<T>& w)
{
    const T a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
    T re, im;
    f(a, b, c, d, re, im);
    return {re, im};
}

}  // namespace detail

inline complex_sgl cmul(const complex_sgl& z, const complex_sgl& w)
{ return detail::apply(cmul_sgl, z, w); }
inline complex_dbl cmul(const complex_dbl& z, const complex_dbl& w)
{ return detail::apply(cmul_dbl, z, w); }

inline complex_sgl cdiv(const complex_sgl& z, const complex_sgl& w)
{ return detail::apply(cdiv_sgl, z, w); }
inline complex_dbl cdiv(const complex_dbl& z, const complex_dbl& w)
{ return detail::apply(cdiv_dbl, z, w); }

inline complex_sgl crem(const complex_sgl& z, const complex_sgl& w)
{ return detail::apply(crem_sgl, z, w); }
inline complex_dbl crem(const complex_dbl& z, const complex_dbl& w)
{ return detail::apply(crem_dbl, z, w); }

inline complex_sgl cpow(const complex_sgl& z, const complex_sgl& w)
{ return detail::apply(cpow_sgl, z, w); }
inline complex_dbl cpow(const complex_dbl& z, const complex_dbl& w)
{ return detail::apply(cpow_dbl, z, w); }

inline complex_sgl cpow(const complex_sgl& z, const float& p)
{
    float re, im;
    cpowr_sgl(z.real(), z.imag(), p, re, im);
    return {re, im};
}
inline complex_dbl cpow(const complex_dbl& z, const double& p)
{
    double re, im;
    cpowr_dbl(z.real(), z.imag(), p, re, im);
    return {re, im};
}

inline float cabs(const complex_sgl& z) { return cabs_sgl(z.real(), z.imag()); }
inline double cabs(const complex_dbl& z) { return cabs_dbl(z.real(), z.imag()); }

inline complex_sgl cexp(const complex_sgl& z) { return detail::apply(cexp_sgl, z); }
inline complex_dbl cexp(const complex_dbl& z) { return detail::apply(cexp_dbl, z); }

inline complex_sgl clog(const complex_sgl& z) { return detail::apply(clog_sgl, z); }
inline complex_dbl clog(const complex_dbl& z) { return detail::apply(clog_dbl, z); }

inline complex_sgl csin(const complex_sgl& z) { return detail::apply(csin_sgl, z); }
inline complex_dbl csin(const complex_dbl& z) { return detail::apply(csin_dbl, z); }

inline complex_sgl ccos(const complex_sgl& z) { return detail::apply(ccos_sgl, z); }
inline complex_dbl ccos(const complex_dbl& z) { return detail::apply(ccos_dbl, z); }

inline complex_sgl ctan(const complex_sgl& z) { return detail::apply(ctan_sgl, z); }
inline complex_dbl ctan(const complex_dbl& z) { return detail::apply(ctan_dbl, z); }

inline complex_sgl csinh(const complex_sgl& z) { return detail::apply(csinh_sgl, z); }
inline complex_dbl csinh(const complex_dbl& z) { return detail::apply(csinh_dbl, z); }

inline complex_sgl ccosh(const complex_sgl& z) { return detail::apply(ccosh_sgl, z); }
inline complex_dbl ccosh(const complex_dbl& z) { return detail::apply(ccosh_dbl, z); }

inline complex_sgl ctanh(const complex_sgl& z) { return detail::apply(ctanh_sgl, z); }
inline complex_dbl ctanh(const complex_dbl& z) { return detail::apply(ctanh_dbl, z); }

inline complex_sgl casin(const complex_sgl& z) { return detail::apply(casin_sgl, z); }
inline complex_dbl casin(const complex_dbl& z) { return detail::apply(casin_dbl, z); }

inline complex_sgl cacos(const complex_sgl& z) { return detail::apply(cacos_sgl, z); }
inline complex_dbl cacos(const complex_dbl& z) { return detail::apply(cacos_dbl, z); }

inline complex_sgl catan(const complex_sgl& z) { return detail::apply(catan_sgl, z); }
inline complex_dbl catan(const complex_dbl& z) { return detail::apply(catan_dbl, z); }

inline complex_sgl casinh(const complex_sgl& z) { return detail::apply(casinh_sgl, z); }
inline complex_dbl casinh(const complex_dbl& z) { return detail::apply(casinh_dbl, z); }

inline complex_sgl cacosh(const complex_sgl& z) { return detail::apply(cacosh_sgl, z); }
inline complex_dbl cacosh(const complex_dbl& z) { return detail::apply(cacosh_dbl, z); }

inline complex_sgl catanh(const complex_sgl& z) { return detail::apply(catanh_sgl, z); }
inline complex_dbl catanh(const complex_dbl& z) { return detail::apply(catanh_dbl, z); }

}  // namespace xmath
