// crmath: sin, cos, tan, atan, exp, log and pow in the 80-bit extended
// format, each the exact value rounded once to nearest, ties to even: the
// same bits on every machine and with every C library. Special values as C
// gives them (NaN in, NaN out; log(0) = -inf; pow's whole table); overflow
// gives an infinity and tiny results underflow gradually. Nothing here
// refuses an argument or raises a fault.
//
// Two forms of each function: on the format's bits (bits80, every
// platform), and on long double where long double is that format.
#pragma once

#include <cfloat>
#include <cstdint>

#include "xmath/export.hpp"

namespace xmath::crmath {

// An 80-bit extended value: the 64-bit significand with its explicit
// integer bit, and the sign bit over the 15-bit biased exponent.
struct bits80 {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
};

XMATH_API bits80 sin(bits80 x);
XMATH_API bits80 cos(bits80 x);
XMATH_API bits80 tan(bits80 x);
XMATH_API bits80 atan(bits80 x);
XMATH_API bits80 exp(bits80 x);
XMATH_API bits80 log(bits80 x);
XMATH_API bits80 pow(bits80 x, bits80 y);
XMATH_API void sincos(bits80 x, bits80* s, bits80* c);

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define XMATH_CRMATH_LONG_DOUBLE 1
XMATH_API long double sin(long double x);
XMATH_API long double cos(long double x);
XMATH_API long double tan(long double x);
XMATH_API long double atan(long double x);
XMATH_API long double exp(long double x);
XMATH_API long double log(long double x);
XMATH_API long double pow(long double x, long double y);
XMATH_API void sincos(long double x, long double* s, long double* c);
#endif

}  // namespace xmath::crmath
