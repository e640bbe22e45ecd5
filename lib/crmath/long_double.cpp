// The long double forms, where long double is the 80-bit format: only the
// copying of the bits in and out touches long double.
#include <cstring>

#include "xmath/crmath.hpp"

#ifdef XMATH_CRMATH_LONG_DOUBLE
namespace xmath::crmath {
namespace {

bits80 in(long double x)
{
    bits80 b;
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

long double out(bits80 b)
{
    long double x = 0;
    std::memcpy(&x, &b.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.sign_exponent, 2);
    return x;
}

}  // namespace

long double sin(long double x) { return out(sin(in(x))); }
long double cos(long double x) { return out(cos(in(x))); }
long double tan(long double x) { return out(tan(in(x))); }
long double atan(long double x) { return out(atan(in(x))); }
long double exp(long double x) { return out(exp(in(x))); }
long double log(long double x) { return out(log(in(x))); }
long double pow(long double x, long double y) { return out(pow(in(x), in(y))); }

void sincos(long double x, long double* s, long double* c)
{
    bits80 bs, bc;
    sincos(in(x), &bs, &bc);
    *s = out(bs);
    *c = out(bc);
}

}  // namespace xmath::crmath
#endif
