// The 80-bit format seen as integers: classes, unpacking of finite values
// and the few special results. Internal to crmath.
#pragma once

#include <cstdint>

#include "xmath/crmath.hpp"

namespace xmath::crmath::detail {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

inline constexpr int exp_bias = 16383;
inline constexpr int exp_max = 16383;      // exponent of the largest finite values
inline constexpr int exp_min = -16382;     // exponent of the smallest normal values
inline constexpr int exp_tiny = -16445;    // weight of the smallest subnormal's bit
inline constexpr u64 top_bit = u64(1) << 63;

inline bool sign_of(bits80 x) { return x.sign_exponent >> 15; }
inline int biased_exponent(bits80 x) { return x.sign_exponent & 0x7fff; }

// Not finite: infinities, NaNs, and the encodings the x87 rejects as invalid
// operands (a non-zero exponent without the integer bit).
inline bool is_special(bits80 x)
{
    const int be = biased_exponent(x);
    return be == 0x7fff || (be != 0 && !(x.significand & top_bit));
}
inline bool is_nan(bits80 x) { return is_special(x) && x.significand << 1 != 0; }
inline bool is_inf(bits80 x)
{
    return biased_exponent(x) == 0x7fff && x.significand == top_bit;
}
inline bool is_zero(bits80 x) { return biased_exponent(x) == 0 && x.significand == 0; }

inline bits80 make_bits(bool neg, int biased, u64 significand)
{
    return {significand, static_cast<std::uint16_t>((neg ? 0x8000 : 0) | biased)};
}
inline bits80 zero(bool neg) { return make_bits(neg, 0, 0); }
inline bits80 infinity(bool neg) { return make_bits(neg, 0x7fff, top_bit); }
inline bits80 one(bool neg) { return make_bits(neg, exp_bias, top_bit); }
// The result of an invalid operation: the x87's default NaN.
inline bits80 invalid() { return make_bits(true, 0x7fff, top_bit | top_bit >> 1); }
// A NaN operand comes back quiet; an invalid encoding gives the default NaN.
inline bits80 quiet(bits80 x)
{
    if (biased_exponent(x) != 0x7fff || !(x.significand & top_bit))
        return invalid();
    x.significand |= top_bit >> 1;
    return x;
}

// A finite non-zero value: (-1)^neg * m * 2^(e - 63), m with its top bit set.
// Subnormals (and the x87's pseudo-denormals) come out normalised, with e
// below exp_min.
struct unpacked {
    bool neg;
    int e;
    u64 m;
};

inline unpacked unpack(bits80 x)
{
    const int be = biased_exponent(x);
    if (be != 0)
        return {sign_of(x), be - exp_bias, x.significand};
    const int z = __builtin_clzll(x.significand);
    return {sign_of(x), exp_min - z, x.significand << z};
}

}  // namespace xmath::crmath::detail
