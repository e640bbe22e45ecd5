// The reference values and the measure of errors.
#include "reference.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace accuracy {
namespace {

// Error of v against the exact x in ulps of precision p with the smallest
// normal exponent emin (MPFR's convention: x = m 2^e, 1/2 <= m < 1).
double ulps(double v, mpfr_srcptr x, int p, int emin)
{
    if (!std::isfinite(v))
        return INFINITY;
    mp& w = work();
    mpfr_set_d(w.r[4], v, rn);
    mpfr_sub(w.r[4], w.r[4], x, rn);
    const long e = mpfr_zero_p(x) ? emin : std::max<long>(mpfr_get_exp(x), emin);
    mpfr_mul_2si(w.r[4], w.r[4], p - e, rn);
    return std::fabs(mpfr_get_d(w.r[4], rn));
}

}  // namespace

mp::mp()
{
    for (auto& v : r)
        mpfr_init2(v, ref_bits);
    for (auto& v : c)
        mpc_init2(v, ref_bits);
}

mp::~mp()
{
    for (auto& v : r)
        mpfr_clear(v);
    for (auto& v : c)
        mpc_clear(v);
}

mp& work()
{
    static mp m;
    return m;
}

ref_fn real1(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
    return [f](const double* a, mpfr_ptr re, mpfr_ptr) {
        mpfr_set_d(work().r[0], a[0], rn);
        f(re, work().r[0], rn);
    };
}

// f(x) in degrees: f in radians times 180/pi.
ref_fn real1_deg(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
    return [f](const double* a, mpfr_ptr re, mpfr_ptr) {
        mp& w = work();
        mpfr_set_d(w.r[0], a[0], rn);
        f(w.r[1], w.r[0], rn);
        mpfr_const_pi(w.r[2], rn);
        mpfr_mul_ui(w.r[1], w.r[1], 180, rn);
        mpfr_div(re, w.r[1], w.r[2], rn);
    };
}

// f(x) for x in degrees, exact at the whole multiples of the right angle.
ref_fn real1_of_deg(int (*f)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t))
{
    return [f](const double* a, mpfr_ptr re, mpfr_ptr) {
        mpfr_set_d(work().r[0], a[0], rn);
        f(re, work().r[0], 360, rn);
    };
}

// A complex function of z = a[0] + i a[1].
ref_fn cplx1(int (*f)(mpc_ptr, mpc_srcptr, mpc_rnd_t))
{
    return [f](const double* a, mpfr_ptr re, mpfr_ptr im) {
        mp& w = work();
        mpc_set_d_d(w.c[0], a[0], a[1], crn);
        f(w.c[1], w.c[0], crn);
        mpfr_set(re, mpc_realref(w.c[1]), rn);
        mpfr_set(im, mpc_imagref(w.c[1]), rn);
    };
}

// Two complex arguments a[0] + i a[1] and a[2] + i a[3].
ref_fn cplx2(int (*f)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t))
{
    return [f](const double* a, mpfr_ptr re, mpfr_ptr im) {
        mp& w = work();
        mpc_set_d_d(w.c[0], a[0], a[1], crn);
        mpc_set_d_d(w.c[1], a[2], a[3], crn);
        f(w.c[2], w.c[0], w.c[1], crn);
        mpfr_set(re, mpc_realref(w.c[2]), rn);
        mpfr_set(im, mpc_imagref(w.c[2]), rn);
    };
}

// The inverse cosine and inverse hyperbolic cosine are not the principal
// value everywhere: the routines give its negative where x and y differ in
// sign (inverse cosine) or where x < 0 (inverse hyperbolic cosine).
ref_fn negated_where(ref_fn f, bool (*flip)(double x, double y))
{
    return [f, flip](const double* a, mpfr_ptr re, mpfr_ptr im) {
        f(a, re, im);
        if (flip(a[0], a[1])) {
            mpfr_neg(re, re, rn);
            mpfr_neg(im, im, rn);
        }
    };
}

double ulps(double v, mpfr_srcptr x, bool single)
{
    return single ? ulps(v, x, FLT_MANT_DIG, FLT_MIN_EXP) : ulps(v, x, DBL_MANT_DIG, DBL_MIN_EXP);
}

// True when the exact value lies outside the finite range of the precision.
bool out_of_range(mpfr_srcptr x, bool single)
{
    if (!mpfr_number_p(x))
        return true;
    return mpfr_cmpabs_ui(x, 0) > 0 && mpfr_get_exp(x) > (single ? FLT_MAX_EXP : DBL_MAX_EXP);
}

}  // namespace accuracy
