// Powers of a + bi from its polar form (r, t): to a complex exponent c + di
// as exp((c + di)(ln r + i t)), the product written out here; to a real
// exponent p as r^p (cos pt + i sin pt).
//
// The argument t is the stored principal value, so results that are real or
// imaginary in exact arithmetic keep a small other part: (0, 1)^2 is
// (-1, 1.2e-16) in double precision, pi rounded to double lying below pi.
// The complex power takes ln r and refuses a zero base; the real power does
// not, and only a zero base with p < 0 faults.
#include "precision.hpp"
#include "routine.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void cpow(const T& a, const T& b, const T& c, const T& d, T& re, T& im)
{
    T r, t;
    prec::cpolar(a, b, r, t);
    r = store<T>(xlog(r));
    const T u = store<T>(ext(c) * r - ext(d) * t);
    const T v = store<T>(ext(c) * t + ext(d) * r);
    prec::cexp(u, v, re, im);
}

template <class T>
void cpowr(const T& a, const T& b, const T& p, T& re, T& im)
{
    T r, t;
    prec::cpolar(a, b, r, t);
    r = store<T>(xpow(r, p));
    t = store<T>(ext(p) * t);
    re = store<T>(xcos(t) * r);
    im = store<T>(xsin(t) * r);
}

}  // namespace

void cpow_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im)
{
    named_routine(__func__, [&] { cpow(a, b, c, d, re, im); });
}

void cpow_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im)
{
    named_routine(__func__, [&] { cpow(a, b, c, d, re, im); });
}

void cpowr_sgl(const float& a, const float& b, const float& p, float& re, float& im) { named_routine(__func__, [&] { cpowr(a, b, p, re, im); }); }
void cpowr_dbl(const double& a, const double& b, const double& p, double& re, double& im) { named_routine(__func__, [&] { cpowr(a, b, p, re, im); }); }

}  // namespace xmath
