// Differential check of the core's shortcuts against the calls they stand
// for, bit for bit:
//  - crmath's sincos against separate sin and cos calls over the range the
//    sine and cosine accept (|x| <= 2^31): the library may take both from
//    one call only if the bits are the same;
//  - the inline xtrunc and xfloor against truncl and floorl over the whole
//    extended range, zeros, infinities and not-a-number included;
//  - the library's routines that take one sincos call against the same
//    routines with separate sin and cos calls, results and faults;
//  - the integer conversion (one x87 integer store) and the pair rounding
//    against rintl, floorl and a range check.
//
// Usage: xmath_core_check [count per range]   (default 1000000)
// Exit status 0 when everything agrees, 1 at the first disagreement.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

#include "cexp.hpp"
#include "circular.hpp"
#include "cpow.hpp"
#include "hyperbolic.hpp"
#include "inverse.hpp"
#include "polar.hpp"
#include "separate_sin_cos.hpp"
#include "xmath/complex.hpp"
#include "xmath/crmath.hpp"
#include "xmath/ext.hpp"

namespace {

using xmath::ext;

ext (*const sin_fn)(ext) = xmath::crmath::sin;
ext (*const cos_fn)(ext) = xmath::crmath::cos;
void (*const sincos_fn)(ext, ext*, ext*) = xmath::crmath::sincos;
ext (*volatile trunc_fn)(ext) = truncl;
ext (*volatile floor_fn)(ext) = floorl;

bool same_bits(ext a, ext b)
{
    // Only the 10 bytes of the value: the padding is not part of it.
    return std::memcmp(&a, &b, 10) == 0;
}

// A value with a full 64-bit significand: the stored arguments of the
// library are doubles or singles, but products like x * g are not.
struct range {
    const char* name;
    ext lo, hi;
    bool log_scale;  // uniform in the exponent rather than in the value
};

ext draw(std::mt19937_64& g, const range& r)
{
    const ext u = ext(g() >> 1) * 0x1p-63L;  // [0, 1) with 63 random bits
    ext v;
    if (r.log_scale)
        v = r.lo * powl(r.hi / r.lo, u);
    else
        v = r.lo + (r.hi - r.lo) * u;
    return (g() & 1) ? -v : v;
}

// The argument as drawn, and rounded to double and to single as the
// library's stored values are.
ext narrowed(ext x, int form)
{
    if (form == 1)
        return static_cast<double>(x);
    if (form == 2)
        return static_cast<float>(x);
    return x;
}

bool sincos_agrees(ext x)
{
    ext s, c;
    sincos_fn(x, &s, &c);
    const ext s1 = sin_fn(x), c1 = cos_fn(x);
    if (same_bits(s, s1) && same_bits(c, c1))
        return true;
    std::printf("DIFFER at x = %.21La: sincos (%.21La, %.21La), sin/cos (%.21La, %.21La)\n",
                x, s, c, s1, c1);
    return false;
}

bool rounding_agrees(ext x)
{
    const ext t = xmath::xtrunc(x), t1 = trunc_fn(x);
    const ext f = xmath::xfloor(x), f1 = floor_fn(x);
    if (same_bits(t, t1) && same_bits(f, f1))
        return true;
    std::printf("DIFFER at x = %La: xtrunc %La, truncl %La, xfloor %La, floorl %La\n", x, t, t1,
                f, f1);
    return false;
}

// Runs a routine; the fault message or "" goes to what.
template <class T, class F>
void outcome(F f, T x, T y, T& u, T& v, const char*& what)
{
    what = "";
    u = v = 0;
    try {
        f(x, y, u, v);
    } catch (const xmath::fault& e) {
        what = e.what();
    }
}

template <class T, class F, class G>
bool routine_agrees(const char* name, F lib, G reference, T x, T y)
{
    T u1, v1, u2, v2;
    const char *w1, *w2;
    outcome(lib, x, y, u1, v1, w1);
    outcome(reference, x, y, u2, v2, w2);
    if (std::memcmp(&u1, &u2, sizeof(T)) == 0 && std::memcmp(&v1, &v2, sizeof(T)) == 0 &&
        std::strcmp(w1, w2) == 0)
        return true;
    std::printf("DIFFER %s at (%a, %a): (%a, %a) %s against (%a, %a) %s\n", name, double(x),
                double(y), double(u1), double(v1), w1, double(u2), double(v2), w2);
    return false;
}

// The routine of precision T: the single or the double member.
template <class T, class F, class D>
auto of_precision(F sgl, D dbl)
{
    if constexpr (std::is_same_v<T, float>)
        return sgl;
    else
        return dbl;
}

// Each routine whose template takes the SinCos step against the same
// template with separate sin and cos calls. cpowr raises (x, y) to the
// power x.
template <class T>
bool separate_agrees(T x, T y)
{
    using namespace xmath;
    using S = separate_sin_cos<T>;
    const std::string p = std::is_same_v<T, float> ? "_sgl" : "_dbl";
    const auto agrees = [&](const char* name, auto lib, auto reference) {
        return routine_agrees((name + p).c_str(), lib, reference, x, y);
    };
    const auto cpowr_lib = [](const T& a, const T& b, T& re, T& im) {
        of_precision<T>(cpowr_sgl, cpowr_dbl)(a, b, a, re, im);
    };
    const auto cpowr_separate = [](const T& a, const T& b, T& re, T& im) {
        impl::cpowr<T, S>(a, b, a, re, im);
    };
    return agrees("cexp", of_precision<T>(cexp_sgl, cexp_dbl), impl::cexp<T, S>) &&
           agrees("crect", of_precision<T>(crect_sgl, crect_dbl), impl::crect<T, S>) &&
           agrees("csin", of_precision<T>(csin_sgl, csin_dbl), impl::csin<T, S>) &&
           agrees("ccos", of_precision<T>(ccos_sgl, ccos_dbl), impl::ccos<T, S>) &&
           agrees("csinh", of_precision<T>(csinh_sgl, csinh_dbl), impl::csinh<T, S>) &&
           agrees("ccosh", of_precision<T>(ccosh_sgl, ccosh_dbl), impl::ccosh<T, S>) &&
           agrees("cpowr", cpowr_lib, cpowr_separate) &&
           agrees("casin", of_precision<T>(casin_sgl, casin_dbl), impl::casin<T, S>) &&
           agrees("cacos", of_precision<T>(cacos_sgl, cacos_dbl), impl::cacos<T, S>) &&
           agrees("casinh", of_precision<T>(casinh_sgl, casinh_dbl), impl::casinh<T, S>) &&
           agrees("cacosh", of_precision<T>(cacosh_sgl, cacosh_dbl), impl::cacosh<T, S>);
}

}  // namespace
// The integer conversion and the pair rounding against the C library's
// rintl and floorl and a range check: the value, or "Overflow".
template <class I>
long reference_int(ext v)
{
    const ext r = rintl(v);
    return r >= std::numeric_limits<I>::min() && r <= std::numeric_limits<I>::max() ? long(r)
                                                                                      : LONG_MIN;
}

template <class I>
long converted(ext v)
{
    try {
        return xmath::to_int<I>(v);
    } catch (const xmath::fault&) {
        return LONG_MIN;
    }
}

template <class T, class I>
long reference_roundxy(T v)
{
    return reference_int<I>(floor_fn(ext(v) + T(0.5)));
}

template <class T, class I>
long library_roundxy(T v, void (*f)(const T&, const T&, I&, I&))
{
    I ix = 0, iy = 0;
    try {
        f(v, v, ix, iy);
    } catch (const xmath::fault&) {
        return LONG_MIN;
    }
    return ix == iy ? long(ix) : LONG_MIN + 1;
}

bool integers_agree(ext v)
{
    const double d = double(v);
    const float f = float(v);
    const long got[] = {converted<std::int16_t>(v), converted<std::int32_t>(v),
                        library_roundxy<float, std::int16_t>(f, xmath::roundxy_sgl),
                        library_roundxy<double, std::int32_t>(d, xmath::roundxy_dbl)};
    const long want[] = {reference_int<std::int16_t>(v), reference_int<std::int32_t>(v),
                         reference_roundxy<float, std::int16_t>(f),
                         reference_roundxy<double, std::int32_t>(d)};
    if (std::memcmp(got, want, sizeof got) == 0)
        return true;
    std::printf("DIFFER at v = %La: to_i16 %ld/%ld, to_i32 %ld/%ld, roundxy_sgl %ld/%ld, "
                "roundxy_dbl %ld/%ld\n",
                v, got[0], want[0], got[1], want[1], got[2], want[2], got[3], want[3]);
    return false;
}

// Every draw of every range, as drawn and narrowed to double and to single,
// through agree; the count goes to checked. False at the first disagreement.
template <class F>
bool draws_agree(std::mt19937_64& gen, std::initializer_list<range> ranges, long count,
                 const char* what, F agree, long& checked)
{
    for (const range& r : ranges) {
        for (int form = 0; form < 3; ++form) {
            for (long i = 0; i < count; ++i) {
                if (!agree(narrowed(draw(gen, r), form)))
                    return false;
                ++checked;
            }
        }
        std::printf("%s %-38s agree\n", what, r.name);
    }
    return true;
}

// Whole numbers and halves within `reach` of each base, both signs, and
// their neighbours: where a rounding step could go wrong.
template <class F>
bool near_whole_agree(std::initializer_list<ext> bases, ext reach, F agree, long& checked)
{
    for (ext base : bases) {
        for (ext k = -reach; k <= reach; k += 0.5L) {
            const ext x = base + k;
            for (ext v : {x, nextafterl(x, 0), nextafterl(x, INFINITY), -x, nextafterl(-x, 0),
                          nextafterl(-x, -INFINITY)}) {
                if (!agree(v))
                    return false;
                ++checked;
            }
        }
    }
    return true;
}

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::mt19937_64 gen(20261212);
    long checked = 0;

    // Arguments beyond the limit are refused before either function runs.
    const auto sincos_in_range = [](ext x) { return fabsl(x) > xmath::trig_limit || sincos_agrees(x); };
    if (!draws_agree(gen,
                     {
                         {"tiny   |x| in [2^-70, 2^-20)", 0x1p-70L, 0x1p-20L, true},
                         {"small  |x| in [0, pi/4)", 0, 0.78539816339744830962L, false},
                         {"circle |x| in [0, 2 pi)", 0, 6.28318530717958647692L, false},
                         {"medium |x| in [1, 2^20)", 1, 0x1p20L, true},
                         {"large  |x| in [2^20, 2^31]", 0x1p20L, 0x1p31L, true},
                         {"edge   |x| in [2^31 - 2^16, 2^31]", 0x1p31L - 0x1p16L, 0x1p31L, false},
                     },
                     count, "sincos", sincos_in_range, checked))
        return 1;
    const ext trig_points[] = {0.0L, -0.0L, xmath::trig_limit, -xmath::trig_limit,
                               nextafterl(xmath::trig_limit, 0), 3.14159265358979323851L,
                               1.57079632679489661926L, 0x1p-16445L};
    for (ext x : trig_points) {
        if (!sincos_agrees(x))
            return 1;
        ++checked;
    }
    std::printf("sincos == (sin, cos) bit for bit on %ld arguments\n", checked);

    // Truncation and floor: near whole numbers (where the add-and-subtract
    // rounding could go wrong), up to and past 2^63, and the whole range.
    checked = 0;
    if (!draws_agree(gen,
                     {
                         {"below 1      |x| in [2^-80, 1)", 0x1p-80L, 1, true},
                         {"moderate     |x| in [1, 2^40)", 1, 0x1p40L, true},
                         {"wide         |x| in [2^40, 2^70)", 0x1p40L, 0x1p70L, true},
                         {"whole range  |x| in [2^-16000, 2^16000)", 0x1p-16000L, 0x1p16000L, true},
                     },
                     count, "xtrunc, xfloor", rounding_agrees, checked))
        return 1;
    // Around 2^63 in particular.
    if (!near_whole_agree({1.0L, 2.0L, 1e6L, 0x1p52L, 0x1p62L, 0x1p63L, 0x1p64L}, 3,
                          rounding_agrees, checked))
        return 1;
    const ext inf = std::numeric_limits<ext>::infinity();
    const ext rounding_points[] = {0.0L, -0.0L, inf, -inf, std::numeric_limits<ext>::quiet_NaN(),
                                   std::numeric_limits<ext>::max(),
                                   std::numeric_limits<ext>::lowest(),
                                   std::numeric_limits<ext>::denorm_min(),
                                   -std::numeric_limits<ext>::denorm_min(), 0.5L, -0.5L};
    for (ext x : rounding_points) {
        if (!rounding_agrees(x))
            return 1;
        ++checked;
    }
    std::printf("xtrunc == truncl, xfloor == floorl bit for bit on %ld arguments\n", checked);

    // The routines: moderate arguments, and the exponent range and the trig
    // limit crossed, so the faults are compared too.
    checked = 0;
    const range parts[] = {
        {"moderate", 1e-3L, 1e2L, true},
        {"to the limits", 1e2L, 0x1p32L, true},
    };
    for (const range& rx : parts) {
        for (const range& ry : parts) {
            for (long i = 0; i < count / 4; ++i) {
                const ext a = draw(gen, rx), b = draw(gen, ry);
                const double x = double(a), y = double(b);
                const float xf = float(a), yf = float(b);
                const bool agree = separate_agrees<double>(x, y) && separate_agrees<float>(xf, yf);
                if (!agree)
                    return 1;
                checked += 2 * 11;
            }
        }
    }
    std::printf("cexp, crect, csin, ccos, csinh, ccosh, cpowr, casin, cacos, casinh, cacosh == the same with separate sin and cos, results and faults, on %ld calls\n",
                checked);

    // Integers: to_int by the x87 integer store, and roundxy by it with a
    // correction, against rintl and floorl; up to and past both ranges.
    checked = 0;
    if (!draws_agree(gen,
                     {
                         {"small     |v| in [2^-30, 4)", 0x1p-30L, 4, true},
                         {"to 2^16   |v| in [1, 2^16)", 1, 0x1p16L, true},
                         {"to 2^32   |v| in [2^15, 2^33)", 0x1p15L, 0x1p33L, true},
                         {"to 2^70   |v| in [2^30, 2^70)", 0x1p30L, 0x1p70L, true},
                     },
                     count, "to_int, roundxy", integers_agree, checked))
        return 1;
    if (!near_whole_agree({0.0L, 1.0L, 32767.0L, 32768.0L, 2147483647.0L, 2147483648.0L, 0x1p63L},
                          2, integers_agree, checked))
        return 1;
    for (ext v : {inf, -inf, std::numeric_limits<ext>::quiet_NaN()}) {
        if (!integers_agree(v))
            return 1;
        ++checked;
    }
    std::printf("to_i16, to_i32, roundxy_sgl, roundxy_dbl == rintl, floorl and a range check on "
                "%ld arguments\n",
                checked);
    return 0;
}
