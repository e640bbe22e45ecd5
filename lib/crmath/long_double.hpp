// The copies between long double and the 80-bit format's bits, where long
// double is that format: the only code of crmath that touches long double.
// Internal to crmath.
#pragma once

#include <cstdint>
#include <cstring>

#include "xmath/crmath.hpp"

#ifdef XMATH_CRMATH_LONG_DOUBLE
namespace xmath::crmath::detail {

inline bits80 from_long_double(long double x)
{
    bits80 b;
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

// The result goes out through one 16-byte store: a long double loaded from
// two narrower stores waits for both to retire (no store forwarding), a
// few nanoseconds per call.
typedef std::uint64_t ld_words __attribute__((vector_size(16)));
static_assert(sizeof(long double) == sizeof(ld_words), "long double is 16 bytes with its padding");

inline long double to_long_double(bits80 b)
{
    const ld_words w = {b.significand, b.sign_exponent};
    long double x;
    std::memcpy(&x, &w, sizeof x);
    return x;
}

// *p = b through the same 16-byte store (the padding is p's own), with no
// trip through the x87 registers.
inline void store_long_double(long double* p, bits80 b)
{
    const ld_words w = {b.significand, b.sign_exponent};
    std::memcpy(p, &w, sizeof w);
}

}  // namespace xmath::crmath::detail
#endif
