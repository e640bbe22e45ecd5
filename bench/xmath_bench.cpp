// Every routine family of both libraries beside the C library's nearest
// equivalent and beside its floor, in one run so the ratios compare.
//
// A benchmark is named family/variant:
//   sgl, dbl  the library routines
//   cf, cd    the C library in float and double (<cmath>, std::complex)
//   floor     the extended standard functions the routine's steps call
//             (crmath's, and the square root), on the same (double)
//             inputs, without the stores and the checks
// and core/... times the building blocks of the speed-up study.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cexp.hpp"
#include "circular.hpp"
#include "cycled.hpp"
#include "separate_sin_cos.hpp"
#include "xmath/complex.hpp"
#include "xmath/crmath.hpp"
#include "xmath/ext.hpp"
#include "xmath/scalar.hpp"

namespace {

using xmath::ext;
namespace cr = xmath::crmath;
using cf = std::complex<float>;
using cd = std::complex<double>;

using xmath::bench::add;
using xmath::bench::n_inputs;

// Pre-generated arguments: up to four, each in double and the same values
// rounded to single. Uniform in [lo, hi], or uniform in the logarithm of the
// magnitude with a random sign when lo > 0 and log is set.
struct inputs {
    std::vector<double> d[4];
    std::vector<float> f[4];
};

struct span {
    double lo, hi;
    bool log = false;
};

const inputs* make(std::initializer_list<span> spans)
{
    static unsigned seed = 1;
    std::mt19937_64 g(seed++);
    auto* in = new inputs;  // lives as long as the registered benchmarks
    int k = 0;
    for (const span& s : spans) {
        std::uniform_real_distribution<double> u(s.log ? std::log(s.lo) : s.lo,
                                                 s.log ? std::log(s.hi) : s.hi);
        for (std::size_t i = 0; i < n_inputs; ++i) {
            double v = u(g);
            if (s.log)
                v = (g() & 1) ? std::exp(v) : -std::exp(v);
            in->d[k].push_back(v);
            in->f[k].push_back(static_cast<float>(v));
        }
        ++k;
    }
    return in;
}

template <class T>
inline void keep(T&& v)
{
    benchmark::DoNotOptimize(v);
}

// The five variants of a family whose routines take k real arguments.
// Ours: f(args..., outs...) writing two outputs, or returning one value.
#define ARGS1(a, i) a[0][i]
#define ARGS2(a, i) a[0][i], a[1][i]
#define ARGS3(a, i) a[0][i], a[1][i], a[2][i]
#define ARGS4(a, i) a[0][i], a[1][i], a[2][i], a[3][i]

#define OURS_RET(fam, N)                                                                \
    add(#fam "/sgl", [in](std::size_t i) { keep(xmath::fam##_sgl(ARGS##N(in->f, i))); }); \
    add(#fam "/dbl", [in](std::size_t i) { keep(xmath::fam##_dbl(ARGS##N(in->d, i))); })

#define OURS_OUT(fam, N)                                   \
    add(#fam "/sgl", [in](std::size_t i) {                 \
        float u, v;                                        \
        xmath::fam##_sgl(ARGS##N(in->f, i), u, v);         \
        keep(u);                                           \
        keep(v);                                           \
    });                                                    \
    add(#fam "/dbl", [in](std::size_t i) {                 \
        double u, v;                                       \
        xmath::fam##_dbl(ARGS##N(in->d, i), u, v);         \
        keep(u);                                           \
        keep(v);                                           \
    })

// The C library, given as an expression of the arguments x, y, z, w of the
// variant's type (T is float or double).
#define CLIB(fam, N, expr)                                             \
    add(#fam "/cf", [in](std::size_t i) { cfun(in->f, i, N, CLIB_EXPR(expr)); }); \
    add(#fam "/cd", [in](std::size_t i) { cfun(in->d, i, N, CLIB_EXPR(expr)); })
#define CLIB_EXPR(expr)                          \
    []<class T>(T x, T y, T z, T w) {            \
        (void)x, (void)y, (void)z, (void)w;      \
        return expr;                             \
    }

// The floor: an expression of the double arguments x, y, z, w widened to
// ext, evaluated with the standard extended functions. They and the
// building blocks below take the x87's long double (sqrtl, floorl, ...):
// timed where it is the extended type, left out with soft80.
#if XMATH_SOFT_EXT
#define FLOOR(fam, expr)
#else
#define FLOOR(fam, expr)                                                      \
    add(#fam "/floor", [in](std::size_t i) {                                  \
        const ext x = in->d[0][i], y = in->d[1].empty() ? 0 : in->d[1][i];    \
        const ext z = in->d[2].empty() ? 0 : in->d[2][i];                     \
        const ext w = in->d[3].empty() ? 0 : in->d[3][i];                     \
        (void)x; (void)y; (void)z; (void)w;                                   \
        expr;                                                                 \
    })
#endif

template <class T, class F>
inline void cfun(const std::vector<T> (&a)[4], std::size_t i, int n, F f)
{
    const T x = a[0][i], y = n > 1 ? a[1][i] : 0, z = n > 2 ? a[2][i] : 0,
            w = n > 3 ? a[3][i] : 0;
    keep(f(x, y, z, w));
}

#if !XMATH_SOFT_EXT
// Constants the floors use (the library derives them from atan(1) at every
// call; see the report).
const ext pi4 = cr::atan(1);
const ext to_deg = 45 / pi4;
const ext to_rad = pi4 / 45;
#endif

void register_real()
{
    const inputs* in;

    in = make({{-10, 10}, {-10, 10}});
    OURS_RET(atan2, 2);
    OURS_RET(atan2deg, 2);
    CLIB(atan2, 2, std::atan2(x, y));
    CLIB(atan2deg, 2, std::atan2(x, y) * T(180 / M_PI));
    FLOOR(atan2, keep(cr::atan(x / y)));
    FLOOR(atan2deg, keep(cr::atan(x / y) * to_deg));

    in = make({{-1, 1}});
    OURS_RET(asin, 1);
    OURS_RET(acos, 1);
    OURS_RET(asindeg, 1);
    OURS_RET(acosdeg, 1);
    CLIB(asin, 1, std::asin(x));
    CLIB(acos, 1, std::acos(x));
    CLIB(asindeg, 1, std::asin(x) * T(180 / M_PI));
    CLIB(acosdeg, 1, std::acos(x) * T(180 / M_PI));
    FLOOR(asin, const ext s = sqrtl(1 - x * x); keep(cr::atan(x / s)));
    FLOOR(acos, const ext s = sqrtl(1 - x * x); keep(cr::atan(s / x)));
    FLOOR(asindeg, const ext s = sqrtl(1 - x * x); keep(cr::atan(x / s) * to_deg));
    FLOOR(acosdeg, const ext s = sqrtl(1 - x * x); keep(cr::atan(s / x) * to_deg));

    in = make({{-10, 10}});
    OURS_RET(atandeg, 1);
    CLIB(atandeg, 1, std::atan(x) * T(180 / M_PI));
    FLOOR(atandeg, keep(cr::atan(x) * to_deg));

    in = make({{-720, 720}});
    OURS_RET(sindeg, 1);
    OURS_RET(cosdeg, 1);
    OURS_RET(tandeg, 1);
    CLIB(sindeg, 1, std::sin(x * T(M_PI) / 180));
    CLIB(cosdeg, 1, std::cos(x * T(M_PI) / 180));
    CLIB(tandeg, 1, std::tan(x * T(M_PI) / 180));
    FLOOR(sindeg, keep(cr::sin(x * to_rad)));
    FLOOR(cosdeg, keep(cr::cos(x * to_rad)));
    FLOOR(tandeg, keep(cr::tan(x * to_rad)));

    in = make({{-20, 20}});
    OURS_RET(sinh, 1);
    OURS_RET(cosh, 1);
    OURS_RET(tanh, 1);
    CLIB(sinh, 1, std::sinh(x));
    CLIB(cosh, 1, std::cosh(x));
    CLIB(tanh, 1, std::tanh(x));
    FLOOR(sinh, keep(cr::exp(x)));
    FLOOR(cosh, keep(cr::exp(x)));
    FLOOR(tanh, keep(cr::exp(x)));

    in = make({{1e-3, 1e3, true}});
    OURS_RET(asinh, 1);
    CLIB(asinh, 1, std::asinh(x));
    FLOOR(asinh, keep(cr::log(x + sqrtl(x * x + 1))));

    in = make({{1, 1000}});
    OURS_RET(acosh, 1);
    CLIB(acosh, 1, std::acosh(x));
    FLOOR(acosh, keep(cr::log(x + sqrtl(x * x - 1))));

    in = make({{-0.99, 0.99}});
    OURS_RET(atanh, 1);
    CLIB(atanh, 1, std::atanh(x));
    FLOOR(atanh, keep(cr::log((x + 1) / (1 - x))));

    in = make({{-1000, 1000}, {0.5, 10, true}});
    OURS_RET(rem, 2);
    CLIB(rem, 2, std::fmod(x, y));
    FLOOR(rem, keep(xmath::xtrunc(x / y)));

    in = make({{-10, 10}, {-10, 10}});
    OURS_RET(max, 2);
    OURS_RET(min, 2);
    CLIB(max, 2, std::fmax(x, y));
    CLIB(min, 2, std::fmin(x, y));
}

void register_complex()
{
    const inputs* in;

    in = make({{-30000, 30000}, {-30000, 30000}});
    add("roundxy/sgl", [in](std::size_t i) {
        std::int16_t u, v;
        xmath::roundxy_sgl(in->f[0][i], in->f[1][i], u, v);
        keep(u);
        keep(v);
    });
    add("roundxy/dbl", [in](std::size_t i) {
        std::int32_t u, v;
        xmath::roundxy_dbl(in->d[0][i], in->d[1][i], u, v);
        keep(u);
        keep(v);
    });
    CLIB(roundxy, 2, (long(std::floor(x + T(0.5))) << 32) + long(std::floor(y + T(0.5))));
    FLOOR(roundxy, keep(static_cast<std::int32_t>(floorl(x + 0.5L)));
          keep(static_cast<std::int32_t>(floorl(y + 0.5L))));

    in = make({{-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}});
    OURS_OUT(cmul, 4);
    OURS_OUT(cdiv, 4);
    OURS_OUT(crem, 4);
    CLIB(cmul, 4, std::complex<T>(x, y) * std::complex<T>(z, w));
    CLIB(cdiv, 4, std::complex<T>(x, y) / std::complex<T>(z, w));
    FLOOR(cmul, keep(x * z - y * w); keep(x * w + y * z));
    FLOOR(cdiv, const ext s = 1 / (z * z + w * w); keep((x * z + y * w) * s);
          keep((y * z - x * w) * s));
    FLOOR(crem, const ext s = 1 / (z * z + w * w); keep(xmath::xtrunc((x * z + y * w) * s));
          keep(xmath::xtrunc((y * z - x * w) * s)));

    in = make({{-4, 4}, {-4, 4}});
    OURS_RET(cabs, 2);
    OURS_OUT(cpolar, 2);
    OURS_OUT(cpolardeg, 2);
    CLIB(cabs, 2, std::abs(std::complex<T>(x, y)));
    CLIB(cpolar, 2, std::abs(std::complex<T>(x, y)) + std::arg(std::complex<T>(x, y)));
    CLIB(cpolardeg, 2,
         std::abs(std::complex<T>(x, y)) + std::arg(std::complex<T>(x, y)) * T(180 / M_PI));
    FLOOR(cabs, keep(sqrtl(x * x + y * y)));
    FLOOR(cpolar, keep(cr::atan(y / x)); keep(sqrtl(x * x + y * y)));
    FLOOR(cpolardeg, keep(cr::atan(y / x) * to_deg); keep(sqrtl(x * x + y * y)));

    in = make({{0, 10}, {-4, 4}});
    OURS_OUT(crect, 2);
    CLIB(crect, 2, std::polar(x, y));
    FLOOR(crect, keep(cr::cos(y) * x); keep(cr::sin(y) * x));
    in = make({{0, 10}, {-720, 720}});
    OURS_OUT(crectdeg, 2);
    CLIB(crectdeg, 2, std::polar(x, y * T(M_PI / 180)));
    FLOOR(crectdeg, keep(cr::cos(y * to_rad) * x); keep(cr::sin(y * to_rad) * x));

    in = make({{-20, 20}, {-10, 10}});
    OURS_OUT(cexp, 2);
    CLIB(cexp, 2, std::exp(std::complex<T>(x, y)));
    FLOOR(cexp, const ext e = cr::exp(x); keep(cr::cos(y) * e); keep(cr::sin(y) * e));

    in = make({{-4, 4}, {-4, 4}});
    OURS_OUT(clog, 2);
    CLIB(clog, 2, std::log(std::complex<T>(x, y)));
    FLOOR(clog, keep(cr::atan(y / x)); keep(cr::log(sqrtl(x * x + y * y))));

    in = make({{-4, 4}, {-4, 4}, {-2, 2}, {-2, 2}});
    OURS_OUT(cpow, 4);
    OURS_OUT(cpowr, 3);
    CLIB(cpow, 4, std::pow(std::complex<T>(x, y), std::complex<T>(z, w)));
    CLIB(cpowr, 3, std::pow(std::complex<T>(x, y), std::complex<T>(z, 0)));
    FLOOR(cpow, const ext t = cr::atan(y / x); const ext l = cr::log(sqrtl(x * x + y * y));
          const ext e = cr::exp(z * l - w * t); keep(cr::cos(z * t + w * l) * e);
          keep(cr::sin(z * t + w * l) * e));
    FLOOR(cpowr, const ext t = cr::atan(y / x); const ext m = cr::pow(sqrtl(x * x + y * y), z);
          keep(cr::cos(z * t) * m); keep(cr::sin(z * t) * m));

    // sin, cos: the exponential of y; sinh, cosh: of x.
    in = make({{-10, 10}, {-20, 20}});
    OURS_OUT(csin, 2);
    OURS_OUT(ccos, 2);
    CLIB(csin, 2, std::sin(std::complex<T>(x, y)));
    CLIB(ccos, 2, std::cos(std::complex<T>(x, y)));
    FLOOR(csin, const ext e = cr::exp(y); const ext r = 1 / e; keep(cr::sin(x) * (e + r));
          keep(cr::cos(x) * (e - r)));
    FLOOR(ccos, const ext e = cr::exp(y); const ext r = 1 / e; keep(cr::cos(x) * (e + r));
          keep(cr::sin(x) * (e - r)));
    in = make({{-20, 20}, {-10, 10}});
    OURS_OUT(csinh, 2);
    OURS_OUT(ccosh, 2);
    CLIB(csinh, 2, std::sinh(std::complex<T>(x, y)));
    CLIB(ccosh, 2, std::cosh(std::complex<T>(x, y)));
    FLOOR(csinh, const ext e = cr::exp(x); const ext r = 1 / e; keep((e - r) * cr::cos(y));
          keep((e + r) * cr::sin(y)));
    FLOOR(ccosh, const ext e = cr::exp(x); const ext r = 1 / e; keep((e + r) * cr::cos(y));
          keep((e - r) * cr::sin(y)));

    // tan: tan of x, tanh (one exponential) of y; tanh the other way.
    in = make({{-1.5, 1.5}, {-10, 10}});
    OURS_OUT(ctan, 2);
    CLIB(ctan, 2, std::tan(std::complex<T>(x, y)));
    FLOOR(ctan, keep(cr::tan(x)); keep(cr::exp(y)));
    in = make({{-10, 10}, {-1.5, 1.5}});
    OURS_OUT(ctanh, 2);
    CLIB(ctanh, 2, std::tanh(std::complex<T>(x, y)));
    FLOOR(ctanh, keep(cr::tan(y)); keep(cr::exp(x)));

    // The square-root forms: the polar form of the quadratic (sqrt, atan),
    // the root of its modulus, cos and sin of the half angle, and the
    // logarithm (sqrt, atan, log). The arctangent forms: the quotient's
    // arithmetic and the logarithm.
    in = make({{-4, 4}, {-4, 4}});
    OURS_OUT(casin, 2);
    OURS_OUT(cacos, 2);
    OURS_OUT(casinh, 2);
    OURS_OUT(cacosh, 2);
    OURS_OUT(catan, 2);
    OURS_OUT(catanh, 2);
    CLIB(casin, 2, std::asin(std::complex<T>(x, y)));
    CLIB(cacos, 2, std::acos(std::complex<T>(x, y)));
    CLIB(casinh, 2, std::asinh(std::complex<T>(x, y)));
    CLIB(cacosh, 2, std::acosh(std::complex<T>(x, y)));
    CLIB(catan, 2, std::atan(std::complex<T>(x, y)));
    CLIB(catanh, 2, std::atanh(std::complex<T>(x, y)));
#define SQRT_FORM_FLOOR(fam)                                                    \
    FLOOR(fam, const ext qr = x * x - y * y - 1; const ext qi = x * y * 2;     \
          const ext h = cr::atan(qi / qr) * 0.5L; const ext s = sqrtl(sqrtl(qr * qr + qi * qi)); \
          const ext ar = x + cr::cos(h) * s; const ext ai = y + cr::sin(h) * s;      \
          keep(cr::atan(ai / ar)); keep(cr::log(sqrtl(ar * ar + ai * ai))))
    SQRT_FORM_FLOOR(casin);
    SQRT_FORM_FLOOR(cacos);
    SQRT_FORM_FLOOR(casinh);
    SQRT_FORM_FLOOR(cacosh);
#define ATAN_FORM_FLOOR(fam)                                                    \
    FLOOR(fam, const ext s = 1 / ((1 - x) * (1 - x) + y * y);                 \
          const ext fr = ((x + 1) * (1 - x) - y * y) * s; const ext fi = (y * (1 - x) + (x + 1) * y) * s; \
          keep(cr::atan(fi / fr)); keep(cr::log(sqrtl(fr * fr + fi * fi))))
    ATAN_FORM_FLOOR(catan);
    ATAN_FORM_FLOOR(catanh);
}

// The building blocks of the speed-up study, on extended arguments.
void register_core()
{
#if !XMATH_SOFT_EXT
    const inputs* in = make({{-1e4, 1e4}});
    add("core/sin+cos", [in](std::size_t i) {
        const ext x = in->d[0][i];
        keep(cr::sin(x));
        keep(cr::cos(x));
    });
    add("core/sincos", [in](std::size_t i) {
        ext s, c;
        cr::sincos(in->d[0][i], &s, &c);
        keep(s);
        keep(c);
    });
    // Two routines with the sine and cosine from separate calls.
    const inputs* ce = make({{-20, 20}, {-10, 10}});
    add("separate/cexp_sgl", [ce](std::size_t i) {
        float u, v;
        xmath::impl::cexp<float, xmath::separate_sin_cos<float>>(ce->f[0][i], ce->f[1][i], u, v);
        keep(u);
        keep(v);
    });
    add("separate/cexp_dbl", [ce](std::size_t i) {
        double u, v;
        xmath::impl::cexp<double, xmath::separate_sin_cos<double>>(ce->d[0][i], ce->d[1][i], u, v);
        keep(u);
        keep(v);
    });
    const inputs* cs = make({{-10, 10}, {-20, 20}});
    add("separate/csin_dbl", [cs](std::size_t i) {
        double u, v;
        xmath::impl::csin<double, xmath::separate_sin_cos<double>>(cs->d[0][i], cs->d[1][i], u, v);
        keep(u);
        keep(v);
    });
    add("core/truncl", [in](std::size_t i) { keep(truncl(ext(in->d[0][i]) / 3)); });
    add("core/xtrunc", [in](std::size_t i) { keep(xmath::xtrunc(ext(in->d[0][i]) / 3)); });
    add("core/floorl", [in](std::size_t i) { keep(floorl(ext(in->d[0][i]) / 3)); });
    add("core/xfloor", [in](std::size_t i) { keep(xmath::xfloor(ext(in->d[0][i]) / 3)); });
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    register_real();
    register_complex();
    register_core();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
