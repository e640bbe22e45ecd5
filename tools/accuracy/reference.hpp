// The exact values the routines are measured against: MPFR and MPC at 256
// bits, and the error of a result in units of the last place.
#pragma once

#include <mpc.h>
#include <mpfr.h>

#include <functional>

namespace accuracy {

inline constexpr mpfr_prec_t ref_bits = 256;
inline constexpr mpfr_rnd_t rn = MPFR_RNDN;
inline constexpr mpc_rnd_t crn = MPC_RNDNN;

// Working MPFR and MPC variables at the reference precision.
struct mp {
    mpfr_t r[6];
    mpc_t c[3];
    mp();
    ~mp();
    mp(const mp&) = delete;
    mp& operator=(const mp&) = delete;
};

// The one set of working variables (r[2] and r[3] take the exact result,
// r[4] the error).
mp& work();

// A reference: from the exact inputs a[], the exact result in re (and im).
using ref_fn = std::function<void(const double* a, mpfr_ptr re, mpfr_ptr im)>;

// f(x); f(x) in degrees (f in radians times 180/pi); f(x) for x in
// degrees, exact at the whole multiples of the right angle.
ref_fn real1(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
ref_fn real1_deg(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
ref_fn real1_of_deg(int (*f)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t));

// A complex function of z = a[0] + i a[1]; of two complex arguments
// a[0] + i a[1] and a[2] + i a[3].
ref_fn cplx1(int (*f)(mpc_ptr, mpc_srcptr, mpc_rnd_t));
ref_fn cplx2(int (*f)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t));

// The inverse cosine and inverse hyperbolic cosine are not the principal
// value everywhere: the routines give its negative where x and y differ in
// sign (inverse cosine) or where x < 0 (inverse hyperbolic cosine).
ref_fn negated_where(ref_fn f, bool (*flip)(double x, double y));

// Error of v against the exact x in ulps of single or double precision.
double ulps(double v, mpfr_srcptr x, bool single);

// True when the exact value lies outside the finite range of the precision.
bool out_of_range(mpfr_srcptr x, bool single);

}  // namespace accuracy
