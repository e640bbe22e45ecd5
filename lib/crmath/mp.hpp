// 256-bit floating-point arithmetic for the accurate phases, on 64-bit
// limbs. Internal to crmath.
//
// A value is (-1)^neg * mag * 2^(e - 255), mag = w[3]:w[2]:w[1]:w[0] with
// the top bit of w[3] set, so e is the exponent of the leading bit; zero has
// all limbs zero. Results are truncated toward zero: with ulp(v) =
// 2^(e_v - 255), the last place of v,
//   mul, sqr     |r - exact| < ulp(r) <= 2^-255 |r|
//   add, sub     |r - exact| < ulp(r) + 2^-64 ulp(x), x the larger operand
//   div          |r - exact| < 2^-250 |exact|
// Exponents are ints and never overflow in the kernels' use (|e| < 2^20).
#pragma once

#include "dd.hpp"
#include "f80.hpp"

namespace xmath::crmath::detail {

struct mp {
    u64 w[4];
    int e;
    bool neg;
};

inline bool is_zero(const mp& a) { return (a.w[0] | a.w[1] | a.w[2] | a.w[3]) == 0; }
inline mp neg(mp a)
{
    a.neg = !a.neg;
    return a;
}
// a * 2^k.
inline mp ldexp(mp a, int k)
{
    a.e += k;
    return a;
}

mp mp_from(u64 v, int k = 0);       // v * 2^k, exact
mp mp_from(double d);               // exact
mp mp_from(dd d);                   // exact when the parts lie within 256 bits
mp mp_from(const unpacked& x);      // exact

mp add(const mp& a, const mp& b);
mp sub(const mp& a, const mp& b);
mp mul(const mp& a, const mp& b);
mp sqr(const mp& a);
mp div(const mp& a, const mp& b);   // b non-zero

// Compares magnitudes: negative, zero or positive as |a| <, =, > |b|.
int cmp_abs(const mp& a, const mp& b);
// The nearest double, or about it (truncated to 53 bits; 0 or infinite out
// of double's range). For estimates only.
double to_double(const mp& a);

// Rounds a (non-zero) known to within err units of its last place, err
// below 2^62; false when the rounding cannot be decided (see round.hpp).
bool round80_units(const mp& a, u64 err, bits80& out);
// Rounds a (non-zero) known to within a relative error below 2^-rel_bits of
// the exact value, 195 <= rel_bits <= 254.
bool round80(const mp& a, int rel_bits, bits80& out);

}  // namespace xmath::crmath::detail
