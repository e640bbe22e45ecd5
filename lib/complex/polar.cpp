// Conversions between rectangular form (x, y) and polar form (r, t), the
// argument t in radians or in degrees.
//
// To polar, the argument is written before the modulus is formed, and the
// modulus is formed here rather than by cabs. From polar, the radian forms
// keep the standard cosine and sine in extended precision, while the degree
// forms multiply by cosdeg and sindeg, already rounded to the routine's
// precision.
#include "precision.hpp"
#include "routine.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void cpolar(const T& x, const T& y, T& r, T& t)
{
    t = prec::atan2(y, x);
    r = store<T>(xsqrt(ext(x) * x + ext(y) * y));
}

template <class T>
void cpolardeg(const T& x, const T& y, T& r, T& t)
{
    t = prec::atan2deg(y, x);
    r = store<T>(xsqrt(ext(x) * x + ext(y) * y));
}

template <class T>
void crect(const T& r, const T& t, T& x, T& y)
{
    const prec::sin_cos<T> sc(t, x);
    x = store<T>(sc.cos() * r);
    y = store<T>(sc.sin() * r);
}

template <class T>
void crectdeg(const T& r, const T& t, T& x, T& y)
{
    x = store<T>(ext(r) * prec::cosdeg(t));
    y = store<T>(ext(r) * prec::sindeg(t));
}

}  // namespace

void cpolar_sgl(const float& x, const float& y, float& r, float& t) { named_routine(__func__, [&] { cpolar(x, y, r, t); }); }
void cpolar_dbl(const double& x, const double& y, double& r, double& t) { named_routine(__func__, [&] { cpolar(x, y, r, t); }); }
void cpolardeg_sgl(const float& x, const float& y, float& r, float& t) { named_routine(__func__, [&] { cpolardeg(x, y, r, t); }); }
void cpolardeg_dbl(const double& x, const double& y, double& r, double& t) { named_routine(__func__, [&] { cpolardeg(x, y, r, t); }); }
void crect_sgl(const float& r, const float& t, float& x, float& y) { named_routine(__func__, [&] { crect(r, t, x, y); }); }
void crect_dbl(const double& r, const double& t, double& x, double& y) { named_routine(__func__, [&] { crect(r, t, x, y); }); }
void crectdeg_sgl(const float& r, const float& t, float& x, float& y) { named_routine(__func__, [&] { crectdeg(r, t, x, y); }); }
void crectdeg_dbl(const double& r, const double& t, double& x, double& y) { named_routine(__func__, [&] { crectdeg(r, t, x, y); }); }

}  // namespace xmath
