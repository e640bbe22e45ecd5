// The extended-precision core. Every expression of the library is evaluated
// in `ext` and rounded to single or double only where a value is stored.
//
// Rules for code built on this header:
// - widen before arithmetic: ext(a) * b, never a * b with float or double a
//   and b (C++ would compute that product in the narrow type);
// - round only through to_sgl / to_dbl (or store<T>), at the stores the
//   routine documents;
// - use the x-functions below instead of <cmath>, so the refusals hold.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "xmath/config.hpp"
#include "xmath/crmath.hpp"
#include "xmath/fault.hpp"
#include "xmath/site.hpp"
#if XMATH_SOFT_EXT
#include "xmath/soft80.hpp"
#endif

// The branches to a fault are marked unlikely where the standard has the
// attribute (C++20); in C++17 they go unmarked.
#if __cplusplus >= 202002L
#define XMATH_UNLIKELY [[unlikely]]
#else
#define XMATH_UNLIKELY
#endif

// The comparisons with zero below are meant to be exact.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"

namespace xmath {

// The x87 extended format: the hardware's long double, or the same
// arithmetic in software (XMATH_SOFT_EXT), with the same bits. The code
// below is written for both: its constants are exact doubles, and the
// functions of <cmath> are called unqualified after a using-declaration, so
// that those of soft80 are found for it.
#if XMATH_SOFT_EXT
using ext = soft80;
#else
using ext = long double;
static_assert(std::numeric_limits<ext>::digits == 64,
              "ext must be the x87 extended format (64-bit significand)");
static_assert(std::numeric_limits<ext>::max_exponent == 16384,
              "ext must have a 15-bit exponent");
#endif

// Stores. A finite value that rounds to infinity, an infinity and a
// not-a-number (the trace of an invalid operation) are "Overflow". Values
// below the normal range become subnormal or zero without a fault.
template <class T>
inline T store(ext v, site where = site::current())
{
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
    const T r = static_cast<T>(v);
    if (!std::isfinite(r)) XMATH_UNLIKELY
        throw_fault(fault_kind::overflow, where);
    return r;
}

inline float to_sgl(ext v, site where = site::current()) { return store<float>(v, where); }
inline double to_dbl(ext v, site where = site::current()) { return store<double>(v, where); }

// Checked division: non-zero / 0 is "Division by zero", 0 / 0 "Overflow".
inline ext xdiv(ext a, ext b, site where = site::current())
{
    using std::isnan;
    if (b == 0) XMATH_UNLIKELY
        throw_fault(a == 0 || isnan(a) ? fault_kind::overflow : fault_kind::division_by_zero,
                    where);
    return a / b;
}

// sgn(v): +1 above zero, -1 below, v itself for a zero (keeps -0).
inline ext sgn(ext v) { return v > 0 ? ext(1) : v < 0 ? ext(-1) : v; }

// The standard real functions, in extended precision, with their refusals.
// Each is the exact value rounded once to the extended format: the square
// root by the hardware or soft80, the others by crmath, so no result depends
// on the C library. (A soft80 passes to crmath and back as its bits80.)
inline ext xsqrt(ext v, site where = site::current())
{
    using std::sqrt;
    if (v < 0) XMATH_UNLIKELY
        throw_fault(fault_kind::illegal_function_call, where);
    return sqrt(v);
}

inline ext xlog(ext v, site where = site::current())
{
    if (!(v > 0)) XMATH_UNLIKELY
        throw_fault(fault_kind::illegal_function_call, where);
    return crmath::log(v);
}

inline ext xexp(ext v) { return crmath::exp(v); }
inline ext xatan(ext v) { return crmath::atan(v); }

// atan(1): pi/4 rounded to the format, the bits xatan(1) returns. The angle
// factors derived from atan(1) take it from here instead of a call.
#if XMATH_SOFT_EXT
inline constexpr ext atan_one = bits80{0xc90fdaa22168c235, 0x3ffe};
#else
inline constexpr ext atan_one = 0xc.90fdaa22168c235p-4L;
#endif

// sin, cos and tan refuse arguments beyond 2^31 in magnitude.
inline constexpr ext trig_limit = 0x1p31;

inline bool beyond_trig_limit(ext v)
{
    using std::fabs;
    return fabs(v) > trig_limit;
}

inline ext xsin(ext v, site where = site::current())
{
    if (beyond_trig_limit(v)) XMATH_UNLIKELY
        throw_fault(fault_kind::illegal_function_call, where);
    return crmath::sin(v);
}

inline ext xcos(ext v, site where = site::current())
{
    if (beyond_trig_limit(v)) XMATH_UNLIKELY
        throw_fault(fault_kind::illegal_function_call, where);
    return crmath::cos(v);
}

inline ext xtan(ext v, site where = site::current())
{
    if (beyond_trig_limit(v)) XMATH_UNLIKELY
        throw_fault(fault_kind::illegal_function_call, where);
    return crmath::tan(v);
}

// The sine and cosine of one argument from one call, sharing the argument
// reduction: each is correctly rounded, so the bits are those of separate
// calls, at about 0.8 of their cost.
inline void xsincos(ext v, ext& s, ext& c, site where = site::current())
{
    if (beyond_trig_limit(v)) XMATH_UNLIKELY
        throw_fault(fault_kind::illegal_function_call, where);
#if XMATH_SOFT_EXT
    bits80 bs, bc;
    crmath::sincos(v, &bs, &bc);
    s = bs;
    c = bc;
#else
    crmath::sincos(v, &s, &c);
#endif
}

// Truncation toward zero and rounding toward minus infinity, inline: the
// library calls save and restore the whole floating-point environment.
// Adding and taking away 2^63 rounds a magnitude below 2^63 to a whole
// number (ulp 1 at 2^63); larger magnitudes are whole already. Without
// -ffast-math the compiler may not fold the pair away. soft80 truncates
// with a mask.
inline ext xtrunc(ext v)
{
#if XMATH_SOFT_EXT
    return trunc(v);
#else
    const ext m = fabsl(v);
    if (!(m < 0x1p63L))
        return v;
    ext r = (m + 0x1p63L) - 0x1p63L;
    if (r > m)
        r -= 1;
    return copysignl(r, v);
#endif
}

inline ext xfloor(ext v)
{
    const ext t = xtrunc(v);
    return t > v ? t - 1 : t;
}

// The real power. Zero to a negative power is refused, zero to the power
// zero is 1; a negative base has no real power unless the exponent is whole.
inline ext xpow(ext base, ext p, site where = site::current())
{
    if (base == 0) {
        if (p < 0)
            throw_fault(fault_kind::illegal_function_call, where);
        return p == 0 ? 1 : 0;
    }
    if (base < 0 && p != xtrunc(p)) XMATH_UNLIKELY
        throw_fault(fault_kind::illegal_function_call, where);
    return crmath::pow(base, p);
}

// The x87 integer store: to nearest, ties to even, in one instruction (a
// cast truncates, switching the rounding mode there and back). A value out
// of the 64-bit range or a not-a-number gives INT64_MIN.
inline std::int64_t nearest_int64(ext v)
{
#if XMATH_SOFT_EXT
    return store_int64(v);
#else
    std::int64_t r;
    asm("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
#endif
}

// Conversion to integers: rounded to nearest, ties to even; a value outside
// the integer's range is "Overflow".
template <class I>
inline I to_int(ext v, site where = site::current())
{
    static_assert(sizeof(I) < sizeof(std::int64_t));
    const std::int64_t r = nearest_int64(v);
    if (r < std::numeric_limits<I>::min() || r > std::numeric_limits<I>::max()) XMATH_UNLIKELY
        throw_fault(fault_kind::overflow, where);
    return static_cast<I>(r);
}

inline std::int16_t to_i16(ext v, site where = site::current()) { return to_int<std::int16_t>(v, where); }
inline std::int32_t to_i32(ext v, site where = site::current()) { return to_int<std::int32_t>(v, where); }

}  // namespace xmath

#pragma GCC diagnostic pop
