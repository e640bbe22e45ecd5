// A long double with the bits of a bits80, and the comparison of the two,
// for the tests of the long double forms (where long double is the 80-bit
// format: XMATH_CRMATH_LONG_DOUBLE).
#pragma once

#include <cstring>

#include "xmath/crmath.hpp"

namespace xmath::crmath::test {

inline long double to_long_double(bits80 v)
{
    long double x = 0;
    std::memcpy(&x, &v.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &v.sign_exponent, 2);
    return x;
}

inline bool same_bits(long double x, bits80 v)
{
    return std::memcmp(&x, &v.significand, 8) == 0 &&
           std::memcmp(reinterpret_cast<const char*>(&x) + 8, &v.sign_exponent, 2) == 0;
}

}  // namespace xmath::crmath::test
