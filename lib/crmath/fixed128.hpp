// Unsigned fixed-point products on 64- and 128-bit words, for fast phases
// that work in integers. Internal to crmath.
//
// Each product keeps the high part and truncates: the result lies in
// (exact - bound, exact], the bound stated per function in units of the
// result's last bit.
#pragma once

#include "f80.hpp"

namespace xmath::crmath::detail {

__extension__ typedef __int128 i128;

// floor(a b / 2^64): error below 1.
inline u64 mulhi(u64 a, u64 b) { return u64((u128(a) * b) >> 64); }

// a b / 2^128 for 128-bit a and b: error below 3 (the three partial
// products under the high one are truncated, or dropped).
inline u128 mul128hi(u128 a, u128 b)
{
    const u64 a1 = u64(a >> 64), a0 = u64(a), b1 = u64(b >> 64), b0 = u64(b);
    return u128(a1) * b1 + mulhi(a1, b0) + mulhi(a0, b1);
}

// a b / 2^64 for 128-bit a and 64-bit b, when the quotient is below 2^128:
// error below 1.
inline u128 mul128x64hi(u128 a, u64 b)
{
    return u128(u64(a >> 64)) * b + mulhi(u64(a), b);
}

// Leading zeros of a non-zero a.
inline int clz128(u128 a)
{
    const u64 hi = u64(a >> 64);
    return hi ? __builtin_clzll(hi) : 64 + __builtin_clzll(u64(a));
}

// a >> s for any s >= 0 (zero from 128 on).
inline u128 shr128(u128 a, int s) { return s < 128 ? a >> s : 0; }

}  // namespace xmath::crmath::detail
