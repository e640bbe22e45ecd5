// The one rounding of every crmath result, and the test that tells whether
// an approximation is close enough to decide it. Internal to crmath.
//
// An approximation a of the exact value v comes with a bound err on
// |a - v|. The result is the 80-bit value nearest to v, ties to even. v
// rounds like a unless a rounding boundary (a midpoint between neighbouring
// 80-bit values) lies in [a - err, a + err]; the rounding test fails exactly
// then, and the caller must take a better approximation. Representable
// values themselves are no boundary in rounding to nearest, so an exact
// result approximated from either side is decided. With err = 0 a midpoint
// is a true tie and goes to the even neighbour.
//
// The precision kept is 64 bits down to the smallest normal exponent and
// shrinks below it (gradual underflow); a value at or above 2^16384 after
// rounding is an infinity.
#pragma once

#include "dd.hpp"
#include "f80.hpp"

namespace xmath::crmath::detail {

// Bits [lo, lo + 64) of an n-limb number (least significant limb first);
// bits past the top read as zero.
inline u64 bits_at(const u64* w, int n, int lo)
{
    const int i = lo >> 6, k = lo & 63;
    if (i >= n)
        return 0;
    u64 r = w[i] >> k;
    if (k != 0 && i + 1 < n)
        r |= w[i + 1] << (64 - k);
    return r;
}

// Compares the low `bits` bits of w (complemented when `flip`) with err:
// true when they are at least err.
inline bool low_at_least(const u64* w, int bits, bool flip, u64 err)
{
    const int full = bits >> 6, part = bits & 63;
    const u64 flipmask = flip ? ~u64(0) : 0;
    if (part != 0 && full > 0 && ((w[full] ^ flipmask) & ((u64(1) << part) - 1)) != 0)
        return true;
    for (int i = full - 1; i > 0; --i)
        if ((w[i] ^ flipmask) != 0)
            return true;
    u64 low = w[0] ^ flipmask;
    if (full == 0)
        low &= (u64(1) << part) - 1;
    return low >= err;
}

// Rounds (-1)^neg * mag * 2^(e - 64n + 1), where mag (n >= 2 limbs, least
// significant first) has its top bit set, so e is the exponent of the
// leading bit. err bounds the approximation's error in units of mag's last
// bit and must be below 2^62. Returns false when the rounding cannot be
// decided; out then holds the rounding of the approximation itself.
inline bool round80_units(bool neg, int e, const u64* mag, int n, u64 err, bits80& out)
{
    const int width = 64 * n;
    if (e > exp_max) {
        out = infinity(neg);
        return true;
    }
    // s low bits are dropped: 64 fewer than the width for a normal result,
    // more below the normal range, where the last kept bit weighs 2^exp_tiny.
    const int s = e >= exp_min ? width - 64 : width - (e - exp_tiny + 1);
    if (s > width) {
        out = zero(neg);   // below half the smallest subnormal
        return true;
    }
    u64 kept = bits_at(mag, n, s);
    const bool above_half = (mag[(s - 1) >> 6] >> ((s - 1) & 63)) & 1;
    bool decided, up;
    if (above_half) {
        // The rest past the rounding bit, against err; none at all is a tie.
        const bool tie = !low_at_least(mag, s - 1, false, 1);
        up = tie ? kept & 1 : true;
        decided = err == 0 || low_at_least(mag, s - 1, false, err + 1);
    } else {
        // Half minus the rest, less one, against err.
        up = false;
        decided = low_at_least(mag, s - 1, true, err);
    }
    if (up)
        ++kept;
    if (e >= exp_min) {
        if (kept == 0) {   // carried out of the top: the next binade
            kept = top_bit;
            if (++e > exp_max) {
                out = infinity(neg);
                return decided;
            }
        }
        out = make_bits(neg, e + exp_bias, kept);
    } else {
        // A subnormal that rounds up to 2^exp_min is the smallest normal.
        out = make_bits(neg, kept >> 63, kept);
    }
    return decided;
}

// Rounds (hi + lo) * 2^scale, where hi is a non-zero normal double, |lo| is
// at most half an ulp of hi, and hi + lo lies within a relative error below
// 2^-rel_bits of the exact value, 67 <= rel_bits <= 125.
inline bool round80(dd v, int scale, int rel_bits, bits80& out)
{
    const u64 hb = as_bits(v.hi), lb = as_bits(v.lo);
    const int qh = int(hb >> 52 & 0x7ff) - 1075;     // hi = mh * 2^qh
    const u64 mh = (hb & ((u64(1) << 52) - 1)) | (u64(1) << 52);
    u128 mag = u128(mh) << 74;                      // leading bit at 126
    if (v.lo != 0) {
        const int bl = int(lb >> 52 & 0x7ff);
        const int ql = (bl == 0 ? 1 : bl) - 1075;
        const u64 ml = (lb & ((u64(1) << 52) - 1)) | (bl == 0 ? 0 : u64(1) << 52);
        const int sh = ql - qh + 74;                 // at most 21
        const u128 l = sh >= 0 ? u128(ml) << sh : -sh < 128 ? u128(ml) >> -sh : 0;
        mag = (hb ^ lb) >> 63 ? mag - l : mag + l;
    }
    // |lo| is at most 2^73 units, so the leading bit is now at 125 or 126;
    // the bits of lo shifted out cost less than one unit before the shift.
    const int z = __builtin_clzll(u64(mag >> 64));
    mag <<= z;
    // |a - v| < 2^-r |v| < 2^(128 - r) (1 + 2^(1 - r)) units for a below 2^128.
    const u64 err = (u64(1) << (128 - rel_bits)) + (u64(1) << z) + 1;
    const u64 w[2] = {u64(mag), u64(mag >> 64)};
    return round80_units(hb >> 63, qh + 53 - z + scale, w, 2, err, out);
}

}  // namespace xmath::crmath::detail
