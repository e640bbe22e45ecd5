// The table of routines and the regions of their inputs.
#include "routines.hpp"

#include <cmath>
#include <complex>
#include <type_traits>
#include <utility>

#include "xmath/complex.hpp"
#include "xmath/scalar.hpp"

namespace accuracy {

// Draws one input for one argument. Without log the value is uniform on [lo, hi]. With log the
// magnitude is log-uniform between the two bounds' absolute values. A non-zero near_one then maps
// it to 1 + near_one * m, and a sign is applied. For example, OneMinus(1e-7, 1e-3) gives m in
// [1e-7, 1e-3], then 1 - m, then a random sign, so the value lands just inside +-1.
double draw(std::mt19937_64& g, const arg& a)
{
    std::uniform_real_distribution<double> u(0, 1);
    if (!a.log)
        return a.lo + (a.hi - a.lo) * u(g);
    // A negative lo marks an all-negative range as built by N, so the magnitudes swap ends. N(10,
    // 1e9) stores lo = -1e9 and hi = -10, which gives lo = 10 and hi = 1e9 here.
    const bool neg = a.lo < 0;
    const double lo = std::fabs(neg ? a.hi : a.lo), hi = std::fabs(neg ? a.lo : a.hi);
    // Interpolating the logarithms makes every decade equally likely. With L(1e-10, 1e-3), each of
    // the seven decades gets about a seventh of the samples.
    double m = std::exp(std::log(lo) + (std::log(hi) - std::log(lo)) * u(g));
    // near_one is zero for plain log ranges and leaves m as drawn; -1 gives 1 - m and +1 gives 1 +
    // m.
    if (a.near_one)
        m = 1 + a.near_one * m;
    // A negative range is tested before pos, so N's pos flag never gives a positive value.
    if (neg)
        return -m;
    if (a.pos)
        return m;
    // The sign comes from the low bit of one more draw from g. Signed ranges therefore use one
    // more engine value per argument than positive ones.
    return (g() & 1) ? -m : m;
}

namespace {

// The two arguments exchanged for the hyperbolic forms, whose exponential
// runs along x where the circular forms' runs along y.
std::vector<arg> swapped_if(bool hyp, std::vector<arg> a)
{
    // For hyp the first two argument specs trade places, so sw({U(-4, 4), L(80, 88.7)}) puts the
    // log range on x and the uniform one on y. The vector needs at least two entries.
    if (hyp)
        std::swap(a[0], a[1]);
    return a;
}

// Uniform on [lo, hi], signs as the bounds give them.
arg U(double lo, double hi) { return {lo, hi}; }
// Log-uniform magnitude in [lo, hi] with a random sign.
arg L(double lo, double hi) { return {lo, hi, true}; }
// Log-uniform magnitude in [lo, hi], always positive.
arg P(double lo, double hi) { return {lo, hi, true, true}; }
arg N(double lo, double hi) { return {-hi, -lo, true, true}; }  // negative, log-uniform
// Plus or minus (1 - m) for m log-uniform in [lo, hi].
arg OneMinus(double lo, double hi) { return {lo, hi, true, false, -1}; }
// 1 + m for m log-uniform in [lo, hi], always positive.
arg OnePlus(double lo, double hi) { return {lo, hi, true, true, 1}; }

// Wrappers of the library routines and the C library, by shape.
template <class T>
using r1 = T (*)(const T&);
template <class T>
using r2 = T (*)(const T&, const T&);
// The complex shapes take two, three or four real inputs and return the real and imaginary parts
// through the last two references.
template <class T>
using c2 = void (*)(const T&, const T&, T&, T&);
template <class T>
using c3 = void (*)(const T&, const T&, const T&, T&, T&);
template <class T>
using c4 = void (*)(const T&, const T&, const T&, const T&, T&, T&);

// Converts a[0] to T, which rounds it to float for the single routines, and stores the result in
// re, leaving im untouched. An xmath::fault becomes false, which tables counts as a fault and the
// heat map paints white. Other exceptions pass through.
template <class T>
run_fn ours(r1<T> f)
{
    return [f](const double* a, double& re, double&) {
        try {
            re = f(T(a[0]));
        } catch (const xmath::fault&) {
            return false;
        }
        return true;
    };
}

// As above, with a[0] and a[1] as the two arguments.
template <class T>
run_fn ours(r2<T> f)
{
    return [f](const double* a, double& re, double&) {
        try {
            re = f(T(a[0]), T(a[1]));
        } catch (const xmath::fault&) {
            return false;
        }
        return true;
    };
}

// All four entries of a are converted even when the routine reads fewer; draw fills the unused
// ones with zero. u and v reach re and im only when no fault is thrown.
template <class T, class F>
run_fn ours_out(F f)
{
    return [f](const double* a, double& re, double& im) {
        const T x[4] = {T(a[0]), T(a[1]), T(a[2]), T(a[3])};
        T u, v;
        try {
            f(x, u, v);
        } catch (const xmath::fault&) {
            return false;
        }
        re = u;
        im = v;
        return true;
    };
}

// The ours overloads are chosen by the routine's pointer type once T is given, so OURS(name) picks
// the real or complex shape from the signatures of name_sgl and name_dbl.
template <class T>
run_fn ours(c2<T> f)
{
    return ours_out<T>([f](const T* x, T& u, T& v) { f(x[0], x[1], u, v); });
}

template <class T>
run_fn ours(c3<T> f)
{
    return ours_out<T>([f](const T* x, T& u, T& v) { f(x[0], x[1], x[2], u, v); });
}

template <class T>
run_fn ours(c4<T> f)
{
    return ours_out<T>([f](const T* x, T& u, T& v) { f(x[0], x[1], x[2], x[3], u, v); });
}

// The C library: F maps the four arguments of type T to a real or complex.
template <class T, class F>
run_fn clib(F f)
{
    // This always reports success, so the C side never counts faults. tables instead counts
    // non-finite results as c_bad.
    return [f](const double* a, double& re, double& im) {
        const auto r = f(T(a[0]), T(a[1]), T(a[2]), T(a[3]));
        // Real C functions give a floating-point result and leave im at 0; complex ones give a
        // std::complex whose parts are split out.
        if constexpr (std::is_floating_point_v<decltype(r)>) {
            re = r;
            im = 0;
        } else {
            re = r.real();
            im = r.imag();
        }
        return true;
    };
}

// This keeps the component type, so float inputs build std::complex<float> and select the float
// overloads of the C library.
template <class T>
std::complex<T> cx(T re, T im)
{
    return {re, im};
}

// A generic lambda whose parameters are named x, y, z, w, so each expression can refer to the
// arguments by those names; the casts keep unused ones from drawing warnings.
#define CLIB_EXPR(expr)                                 \
    []<class T>(T x, T y, T z, T w) {                   \
        (void)x, (void)y, (void)z, (void)w;             \
        return expr;                                    \
    }
// Each macro yields two run_fn values, float first and then double. Each routine entry takes them
// in that order, after its name and complex flag.
#define CLIB(expr) clib<float>(CLIB_EXPR(expr)), clib<double>(CLIB_EXPR(expr))
#define OURS(name) ours<float>(xmath::name##_sgl), ours<double>(xmath::name##_dbl)

// Regions that recur.
const region near_zero1{"near zero", {L(1e-10, 1e-3)}};
// A region with one argument list samples both precisions alike; tables falls back to the single
// list when the double one is empty.
const region near_zero2{"near zero", {L(1e-10, 1e-3), L(1e-10, 1e-3)}};
const region moderate2{"moderate |x|, |y| < 4", {U(-4, 4), U(-4, 4)}};

}  // namespace

// The table is rebuilt on every call. tables prints the complex header on reaching "cmul", so
// every real routine must come before it and every complex one after.
std::vector<routine> routines()
{
    std::vector<routine> v;

    // Real routines.
    auto atan2_ref = [](const double* a, mpfr_ptr re, mpfr_ptr) {
        mp& w = work();
        mpfr_set_d(w.r[0], a[0], rn);
        mpfr_set_d(w.r[1], a[1], rn);
        // a[0] is passed first, as the y of atan2(y, x), to match CLIB's std::atan2(x, y) with x =
        // a[0]. The third atan2 region therefore puts a small first argument over a negative
        // second one, near an angle of +-pi.
        mpfr_atan2(re, w.r[0], w.r[1], rn);
    };
    auto atan2deg_ref = [](const double* a, mpfr_ptr re, mpfr_ptr) {
        mp& w = work();
        mpfr_set_d(w.r[0], a[0], rn);
        mpfr_set_d(w.r[1], a[1], rn);
        // With 360 units to the turn, MPFR gives the angle in degrees directly, so the reference
        // carries no rounded factor 180/pi.
        mpfr_atan2u(re, w.r[0], w.r[1], 360, rn);
    };
    const std::vector<region> atan2_regions = {
        {"moderate", {U(-10, 10), U(-10, 10)}},
        {"wide exponents", {L(1e-30, 1e30), L(1e-30, 1e30)}},
        {"near the negative x axis", {L(1e-20, 1e-3), U(-10, -0.1)}},
    };
    v.push_back({"atan2", false, OURS(atan2), CLIB(std::atan2(x, y)), atan2_ref, atan2_regions});
    // The C side converts radians with a factor rounded to T, so its error includes that
    // conversion.
    v.push_back({"atan2deg", false, OURS(atan2deg), CLIB(std::atan2(x, y) * T(180 / M_PI)),
                 atan2deg_ref, atan2_regions});

    // The double list reaches 1 - 1e-15. The float one stops at 1 - 1e-7, since 1 - 1e-8 already
    // rounds to 1 in float.
    const std::vector<region> unit = {
        near_zero1,
        {"moderate", {U(-1, 1)}},
        {"near +-1 (fault threshold)", {OneMinus(1e-7, 1e-3)}, {OneMinus(1e-15, 1e-3)}},
    };
    v.push_back({"asin", false, OURS(asin), CLIB(std::asin(x)), real1(mpfr_asin), unit});
    v.push_back({"acos", false, OURS(acos), CLIB(std::acos(x)), real1(mpfr_acos), unit});
    v.push_back({"asindeg", false, OURS(asindeg), CLIB(std::asin(x) * T(180 / M_PI)),
                 real1_deg(mpfr_asin), unit});
    v.push_back({"acosdeg", false, OURS(acosdeg), CLIB(std::acos(x) * T(180 / M_PI)),
                 real1_deg(mpfr_acos), unit});
    v.push_back({"atandeg", false, OURS(atandeg), CLIB(std::atan(x) * T(180 / M_PI)),
                 real1_deg(mpfr_atan),
                 {near_zero1, {"moderate", {U(-10, 10)}}, {"large", {L(1e3, 1e15)}}}});

    const std::vector<region> degrees = {
        {"near zero", {L(1e-6, 1e-1)}},
        {"moderate", {U(-360, 360)}},
        {"large", {L(1e4, 1e9)}},
        {"near the fault threshold", {L(1e10, 1.2e11)}},
    };
    // mpfr_sinu with 360 takes its argument in degrees, so multiples of 90 give exact zeros and
    // ones.
    v.push_back({"sindeg", false, OURS(sindeg), CLIB(std::sin(x * T(M_PI) / 180)),
                 real1_of_deg(mpfr_sinu), degrees});
    v.push_back({"cosdeg", false, OURS(cosdeg), CLIB(std::cos(x * T(M_PI) / 180)),
                 real1_of_deg(mpfr_cosu), degrees});
    v.push_back({"tandeg", false, OURS(tandeg), CLIB(std::tan(x * T(M_PI) / 180)),
                 real1_of_deg(mpfr_tanu), degrees});

    // The overflow ranges sit just below the logarithms of the largest float (about 88.72) and
    // double (about 709.78).
    const std::vector<region> hyperbolic = {
        near_zero1,
        {"moderate", {U(-10, 10)}},
        {"near overflow", {L(80, 88.7)}, {L(700, 709.7)}},
    };
    v.push_back({"sinh", false, OURS(sinh), CLIB(std::sinh(x)), real1(mpfr_sinh), hyperbolic});
    v.push_back({"cosh", false, OURS(cosh), CLIB(std::cosh(x)), real1(mpfr_cosh), hyperbolic});
    v.push_back({"tanh", false, OURS(tanh), CLIB(std::tanh(x)), real1(mpfr_tanh), hyperbolic});
    v.push_back({"asinh", false, OURS(asinh), CLIB(std::asinh(x)), real1(mpfr_asinh),
                 {near_zero1,
                  {"moderate", {U(-10, 10)}},
                  {"large positive", {P(10, 1e15)}},
                  {"large negative (cancellation)", {N(10, 1e9)}}}});
    v.push_back({"acosh", false, OURS(acosh), CLIB(std::acosh(x)), real1(mpfr_acosh),
                 {{"just above 1 (fault threshold)", {OnePlus(1e-7, 1e-3)}, {OnePlus(1e-15, 1e-3)}},
                  {"moderate", {U(1, 10)}},
                  {"large", {P(10, 1e15)}}}});
    v.push_back({"atanh", false, OURS(atanh), CLIB(std::atanh(x)), real1(mpfr_atanh),
                 {near_zero1,
                  {"moderate", {U(-0.9, 0.9)}},
                  {"near +-1 (fault threshold)", {OneMinus(1e-7, 1e-3)}, {OneMinus(1e-15, 1e-3)}}}});
    auto fmod_ref = [](const double* a, mpfr_ptr re, mpfr_ptr) {
        mp& w = work();
        mpfr_set_d(w.r[0], a[0], rn);
        mpfr_set_d(w.r[1], a[1], rn);
        mpfr_fmod(re, w.r[0], w.r[1], rn);
    };
    // The reference is mpfr_fmod, whose quotient is truncated toward zero, like std::fmod.
    v.push_back({"rem", false, OURS(rem), CLIB(std::fmod(x, y)), fmod_ref,
                 {{"moderate", {U(-100, 100), L(0.1, 10)}},
                  {"large quotient", {L(1e6, 1e18), L(0.1, 10)}}}});

    // Complex arithmetic and polar form.
    v.push_back({"cmul", true, OURS(cmul), CLIB(cx(x, y) * cx(z, w)), cplx2(mpc_mul),
                 {{"moderate", {U(-10, 10), U(-10, 10), U(-10, 10), U(-10, 10)}},
                  {"wide exponents", {L(1e-15, 1e15), L(1e-15, 1e15), L(1e-15, 1e15), L(1e-15, 1e15)}}}});
    // The divisor parts near 1e-18 in float and 1e-152 in double have squares near 1e-36 and
    // 1e-304. These lie just above FLT_MIN (about 1.2e-38) and DBL_MIN (about 2.2e-308).
    v.push_back({"cdiv", true, OURS(cdiv), CLIB(cx(x, y) / cx(z, w)), cplx2(mpc_div),
                 {{"moderate", {U(-10, 10), U(-10, 10), U(-10, 10), U(-10, 10)}},
                  {"wide exponents", {L(1e-8, 1e8), L(1e-8, 1e8), L(1e-8, 1e8), L(1e-8, 1e8)}},
                  {"small divisor (fault threshold)",
                   {U(-10, 10), U(-10, 10), L(1e-19, 1e-17), L(1e-19, 1e-17)},
                   {U(-10, 10), U(-10, 10), L(1e-154, 1e-150), L(1e-154, 1e-150)}}}});
    // Only the modulus is written. cabs is entered with complex false, so tables and the heat maps
    // measure re alone.
    auto cabs_ref = [](const double* a, mpfr_ptr re, mpfr_ptr) {
        mp& w = work();
        mpc_set_d_d(w.c[0], a[0], a[1], crn);
        mpc_abs(re, w.c[0], rn);
    };
    const std::vector<region> plane = {
        {"moderate", {U(-10, 10), U(-10, 10)}},
        {"wide exponents", {L(1e-30, 1e30), L(1e-30, 1e30)}},
        {"near the negative real axis", {U(-10, -0.1), L(1e-20, 1e-3)}},
    };
    // In the single list, parts up to 1e38 have squares far beyond the float range; the double
    // list does the same with 1e300.
    v.push_back({"cabs", false, OURS(cabs), CLIB(std::abs(cx(x, y))), cabs_ref,
                 {plane[0], plane[1],
                  {"huge", {L(1e20, 1e38), L(1e20, 1e38)}, {L(1e150, 1e300), L(1e150, 1e300)}}}});
    // re takes |z| and im the angle. Here the call is atan2(a[1], a[0]), the reverse of
    // atan2_ref's argument order.
    auto polar_ref = [](bool deg) {
        return [deg](const double* a, mpfr_ptr re, mpfr_ptr im) {
            mp& w = work();
            mpc_set_d_d(w.c[0], a[0], a[1], crn);
            mpc_abs(re, w.c[0], rn);
            mpfr_set_d(w.r[0], a[0], rn);
            mpfr_set_d(w.r[1], a[1], rn);
            if (deg)
                mpfr_atan2u(im, w.r[1], w.r[0], 360, rn);
            else
                mpfr_atan2(im, w.r[1], w.r[0], rn);
        };
    };
    v.push_back({"cpolar", true, OURS(cpolar),
                 CLIB(cx(std::abs(cx(x, y)), std::arg(cx(x, y)))), polar_ref(false), plane});
    v.push_back({"cpolardeg", true, OURS(cpolardeg),
                 CLIB(cx(std::abs(cx(x, y)), std::arg(cx(x, y)) * T(180 / M_PI))), polar_ref(true), plane});
    // a[0] is the radius and a[1] the angle. mpfr_sin_cos writes the sine to its first operand and
    // the cosine to its second. The radius multiplies both parts at the reference precision.
    auto rect_ref = [](bool deg) {
        return [deg](const double* a, mpfr_ptr re, mpfr_ptr im) {
            mp& w = work();
            mpfr_set_d(w.r[0], a[1], rn);
            if (deg) {
                mpfr_cosu(re, w.r[0], 360, rn);
                mpfr_sinu(im, w.r[0], 360, rn);
            } else {
                mpfr_sin_cos(im, re, w.r[0], rn);
            }
            mpfr_mul_d(re, re, a[0], rn);
            mpfr_mul_d(im, im, a[0], rn);
        };
    };
    // The radius is drawn from [0, 10], so std::polar is never given a negative one.
    v.push_back({"crect", true, OURS(crect), CLIB(std::polar(x, y)), rect_ref(false),
                 {{"moderate", {U(0, 10), U(-4, 4)}}, {"large angle", {U(0, 10), L(1e3, 1e9)}}}});
    v.push_back({"crectdeg", true, OURS(crectdeg), CLIB(std::polar(x, y * T(M_PI) / 180)),
                 rect_ref(true),
                 {{"moderate", {U(0, 10), U(-720, 720)}}, {"large angle", {U(0, 10), L(1e4, 1e10)}}}});

    // Exponential, logarithm, powers.
    v.push_back({"cexp", true, OURS(cexp), CLIB(std::exp(cx(x, y))), cplx1(mpc_exp),
                 {near_zero2,
                  {"moderate", {U(-10, 10), U(-10, 10)}},
                  {"near overflow", {U(80, 88.7), U(-4, 4)}, {U(700, 709.7), U(-4, 4)}},
                  {"large y", {U(-2, 2), L(1e3, 1e9)}}}});
    v.push_back({"clog", true, OURS(clog), CLIB(std::log(cx(x, y))), cplx1(mpc_log),
                 {{"near zero", {L(1e-20, 1e-3), L(1e-20, 1e-3)}},
                  {"moderate", {U(-10, 10), U(-10, 10)}},
                  {"near 1", {U(0.999, 1.001), L(1e-8, 1e-3)}},
                  {"near the cut", {U(-10, -0.1), L(1e-20, 1e-3)}}}});
    // maps reuses this entry with the exponent fixed at 1 + i, from a[2] and a[3].
    v.push_back({"cpow", true, OURS(cpow), CLIB(std::pow(cx(x, y), cx(z, w))), cplx2(mpc_pow),
                 {{"moderate", {U(-4, 4), U(-4, 4), U(-2, 2), U(-2, 2)}},
                  {"base near the cut", {U(-4, -0.1), L(1e-10, 1e-3), U(-2, 2), U(-2, 2)}},
                  {"large exponent", {U(-2, 2), U(-2, 2), U(-20, 20), U(-20, 20)}}}});
    // The exponent is the real a[2]; a[3] is drawn as zero and never read.
    auto powr_ref = [](const double* a, mpfr_ptr re, mpfr_ptr im) {
        mp& w = work();
        mpc_set_d_d(w.c[0], a[0], a[1], crn);
        mpfr_set_d(w.r[0], a[2], rn);
        mpc_pow_fr(w.c[1], w.c[0], w.r[0], crn);
        mpfr_set(re, mpc_realref(w.c[1]), rn);
        mpfr_set(im, mpc_imagref(w.c[1]), rn);
    };
    // The C library has no real-exponent form, so it gets the exponent as a complex with zero
    // imaginary part.
    v.push_back({"cpowr", true, OURS(cpowr), CLIB(std::pow(cx(x, y), cx(z, T(0)))), powr_ref,
                 {{"moderate", {U(-4, 4), U(-4, 4), U(-3, 3)}},
                  {"base near the cut", {U(-4, -0.1), L(1e-10, 1e-3), U(-3, 3)}},
                  {"base near zero", {L(1e-10, 1e-3), L(1e-10, 1e-3), U(0.1, 3)}}}});

    // Circular and hyperbolic functions; the exponential runs along y for
    // sin, cos, tan and along x for the hyperbolic ones.
    auto trig_regions = [](bool hyp) {
        auto sw = [hyp](std::vector<arg> a) { return swapped_if(hyp, std::move(a)); };
        return std::vector<region>{
            near_zero2,
            {"moderate", sw({U(-10, 10), U(-10, 10)})},
            {"near overflow", sw({U(-4, 4), L(80, 88.7)}), sw({U(-4, 4), L(700, 709.7)})},
            {"large angle", sw({L(1e3, 1e9), U(-2, 2)})},
        };
    };
    v.push_back({"csin", true, OURS(csin), CLIB(std::sin(cx(x, y))), cplx1(mpc_sin), trig_regions(false)});
    v.push_back({"ccos", true, OURS(ccos), CLIB(std::cos(cx(x, y))), cplx1(mpc_cos), trig_regions(false)});
    v.push_back({"csinh", true, OURS(csinh), CLIB(std::sinh(cx(x, y))), cplx1(mpc_sinh), trig_regions(true)});
    v.push_back({"ccosh", true, OURS(ccosh), CLIB(std::cosh(cx(x, y))), cplx1(mpc_cosh), trig_regions(true)});
    auto tan_regions = [](bool hyp) {
        auto sw = [hyp](std::vector<arg> a) { return swapped_if(hyp, std::move(a)); };
        return std::vector<region>{
            near_zero2,
            {"moderate", sw({U(-10, 10), U(-10, 10)})},
            {"near a pole of tan", sw({U(1.5697963, 1.5717963), L(1e-6, 1e-1)})},
            {"large imaginary part", sw({U(-4, 4), L(20, 80)}), sw({U(-4, 4), L(20, 700)})},
        };
    };
    v.push_back({"ctan", true, OURS(ctan), CLIB(std::tan(cx(x, y))), cplx1(mpc_tan), tan_regions(false)});
    v.push_back({"ctanh", true, OURS(ctanh), CLIB(std::tanh(cx(x, y))), cplx1(mpc_tanh), tan_regions(true)});

    // Inverse functions: near zero, moderate, along the branch cuts (just
    // off them), and toward the cancellation that ends in a fault.
    auto cacos_flip = [](double x, double y) { return (x < 0) != (y < 0); };
    // negated_where uses these to flip the reference for our routines. The trailing cplx1 in the
    // cacos and cacosh entries is c_ref, the plain principal value that tables and maps use for
    // the C library.
    auto cacosh_flip = [](double x, double) { return x < 0; };
    const region real_cut{"near the cuts |x| > 1", {L(1, 10), L(1e-12, 1e-3)}};
    const region imag_cut{"near the cuts |y| > 1", {L(1e-12, 1e-3), L(1, 10)}};
    v.push_back({"casin", true, OURS(casin), CLIB(std::asin(cx(x, y))), cplx1(mpc_asin),
                 {near_zero2, moderate2, real_cut,
                  {"large y (cancellation)", {U(-1, 1), P(10, 1e4)}, {U(-1, 1), P(10, 1e8)}}}});
    v.push_back({"cacos", true, OURS(cacos), CLIB(std::acos(cx(x, y))),
                 negated_where(cplx1(mpc_acos), cacos_flip),
                 {near_zero2, moderate2, real_cut,
                  {"large negative x (cancellation)", {N(10, 1e4), U(-1, 1)}, {N(10, 1e8), U(-1, 1)}}},
                 cplx1(mpc_acos)});
    v.push_back({"casinh", true, OURS(casinh), CLIB(std::asinh(cx(x, y))), cplx1(mpc_asinh),
                 {near_zero2, moderate2, imag_cut,
                  {"large negative x (cancellation)", {N(10, 1e4), U(-1, 1)}, {N(10, 1e8), U(-1, 1)}}}});
    v.push_back({"cacosh", true, OURS(cacosh), CLIB(std::acosh(cx(x, y))),
                 negated_where(cplx1(mpc_acosh), cacosh_flip),
                 {near_zero2, moderate2, {"near the cut x < 1", {U(-10, 1), L(1e-12, 1e-3)}},
                  {"large negative x (cancellation)", {N(10, 1e4), U(-1, 1)}, {N(10, 1e8), U(-1, 1)}}},
                 cplx1(mpc_acosh)});
    // The double list reaches |z| near 1e150, where squaring the parts would leave the double
    // range.
    v.push_back({"catan", true, OURS(catan), CLIB(std::atan(cx(x, y))), cplx1(mpc_atan),
                 {near_zero2, moderate2, imag_cut,
                  {"near +-i", {L(1e-8, 1e-3), L(0.999, 1.001)}},
                  {"large |z|", {L(1e10, 1e20), L(1e10, 1e20)}, {L(1e10, 1e150), L(1e10, 1e150)}}}});
    v.push_back({"catanh", true, OURS(catanh), CLIB(std::atanh(cx(x, y))), cplx1(mpc_atanh),
                 {near_zero2, moderate2, real_cut,
                  {"near +-1", {L(0.999, 1.001), L(1e-8, 1e-3)}},
                  {"large |z|", {L(1e10, 1e20), L(1e10, 1e20)}, {L(1e10, 1e150), L(1e10, 1e150)}}}});
    // Entries keep the order of the pushes, which is the row order of the tables.
    return v;
}

}  // namespace accuracy
