// The long double forms, where long double is the 80-bit format: only the
// copying of the bits in and out touches long double.
#include <cstdint>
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

// The result goes out through one 16-byte store: a long double loaded from
// two narrower stores waits for both to retire (no store forwarding), a
// few nanoseconds per call.
typedef std::uint64_t words __attribute__((vector_size(16)));
static_assert(sizeof(long double) == sizeof(words), "long double is 16 bytes with its padding");

long double out(bits80 b)
{
    const words w = {b.significand, b.sign_exponent};
    long double x;
    std::memcpy(&x, &w, sizeof x);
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
