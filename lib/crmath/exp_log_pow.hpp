// Kernels shared by exp, log and pow (see exp.cpp and log.cpp for their
// error analyses). Internal to crmath.
#pragma once

#include "dd.hpp"
#include "exp_log_pow_tables.hpp"
#include "mp.hpp"
#include "mp_small.hpp"
#include "round128.hpp"

namespace xmath::crmath::detail {

// Accurate phase of exp: e^z for |z| < 11500, z known exactly or with an
// absolute error eps: |r - e^z| < (2^-238 + 1.01 eps) e^z.
mp exp_mp(const mp& z);

// Accurate phase of log: log x for a finite x > 0, x != 1, with
// |r - log x| < 2^-246 |log x|.
mp log_mp(const unpacked& x);

// (t + exp_shifter) - exp_shifter = round(t) for |t| < 2^51.
inline constexpr double exp_shifter = 0x1.8p52;

// The top 128 bits of a * b for a, b of 128 bits, less than 3 below the
// exact truncation.
inline u128 mul_hi(u128 a, u128 b)
{
    const u64 a1 = u64(a >> 64), a0 = u64(a), b1 = u64(b >> 64), b0 = u64(b);
    return u128(a1) * b1 + ((u128(a1) * b0) >> 64) + ((u128(a0) * b1) >> 64);
}

inline u128 u128_of(const u64 w[2]) { return u128(w[0]) << 64 | w[1]; }

// e^z for z = X 2^-100 known within xerr units (xerr < 2^32), |z| < 11406,
// and xh + xl within 2^-80 of z, xh = xh + xl rounded to nearest or
// truncated: false when the rounding cannot be decided. The kernel's own
// error is below 2^-91 e^z (see exp.cpp).
[[gnu::always_inline]] inline bool exp_fixed(i128 X, double xh, double xl, u64 xerr, bits80& out)
{
    const double kd = (xh * exp_inv_c + exp_shifter) - exp_shifter;
    const long k = long(kd);
    // z - k ln2/2^12 in double, for the terms from z^3 on (beside the
    // integer work below, not after it); xh - k c1 and k c2 are exact.
    const double zd = ((xh - kd * exp_c1) - kd * exp_c2) + (xl - kd * exp_c3);
    const double zd2 = zd * zd;
    const double c = zd2 * zd * ((1.0 / 6 + zd * (1.0 / 24)) + zd2 * (1.0 / 120 + zd * (1.0 / 720)));
    // Z = (z - k ln2/2^12) 2^100.
    const u64 ka = u64(k < 0 ? -k : k);
    const u128 kc = ((u128(ka) * exp_c128[0]) << 36) + ((u128(ka) * exp_c128[1]) >> 28);
    const i128 Z = X - (k < 0 ? -i128(kc) : i128(kc));
    // P = (e^z - 1) 2^100: z + z^2/2 in fixed point, the rest from c.
    const std::int64_t zs = std::int64_t(Z >> 24);
    const i128 dz = Z - i128(zs) * (1 << 24);   // (signed left shifts are undefined)
    const i128 z2 = (i128(zs) * zs >> 53) + ((i128(zs) * std::int64_t(dz)) >> 76);
    const i128 P = Z + z2 + std::int64_t(c * 0x1p100);
    // T = 2^((k mod 2^12)/2^12) 2^126, then R = T (1 + P 2^-100).
    const u128 T = mul_hi(u128_of(exp_t1[(k >> 6) & 63]), u128_of(exp_t2[k & 63]));
    const u128 pa = u128(P < 0 ? -P : P);
    const u64 t1 = u64(T >> 64), t0 = u64(T), p1 = u64(pa >> 64), p0 = u64(pa);
    const u128 tp = ((u128(t1) * p1) << 28) + ((u128(t1) * p0) >> 36) + ((u128(t0) * p1) >> 36);
    u128 R = P < 0 ? T - tp : T + tp;
    // R's leading bit is at 125, 126 or 127.
    const int lz = __builtin_clzll(u64(R >> 64));
    R <<= lz;
    const u64 err = (u64(1) << 35) + (xerr << 27);
    return round80_u128(false, int(k >> 12) + 1 - lz, R, err << lz, out);
}

// The exact reduction of x = 2^e m 2^-63 (m with its top bit set):
// log x = E ln2 - log c1[i1] - log c2[i2] + log(1 + r2), r2 = R 2^-94.
struct log_reduced {
    int E, i1, i2;   // i2 as a table index, 0..256
    i128 R;
};

inline log_reduced log_reduce(int e, u64 m)
{
    const int i1 = int(m >> 56) & 127;
    const u128 a = u128(m) * log_c1[i1];   // (1 + r1) 2^74
    const i128 r1 = i128(a) - (i128(1) << 74);
    const int i2 = int((r1 + (i128(1) << 59)) >> 60) + 128;
    const u128 q = a * log_c2[i2];         // (1 + r2) 2^94
    return {e + (i1 >= log_halve), i1, i2, i128(q) - (i128(1) << 94)};
}

inline i128 i128_of(fixed128 f) { return i128(u128(u64(f.hi)) << 64 | f.lo); }

// E ln2 - log c1 - log c2 of the reduction, times 2^110, within 2.1 units.
inline i128 log_table_part(const log_reduced& t)
{
    const u64 ea = u64(t.E < 0 ? -t.E : t.E);
    const i128 a = i128(((u128(ea) * log_ln2_128[0]) << 46) + ((u128(ea) * log_ln2_128[1]) >> 18));
    return (t.E < 0 ? -a : a) + i128_of(log_l1[t.i1]) + i128_of(log_l2[t.i2]);
}

// log x 2^110 for a reduced x whose log is not r2 alone (so |log x| >
// 2^-15.08), within 14 units: the table part (2.1), r - r^2/2 with r^2 from
// rs = r 2^77 and the 17 bits d below it (2), r^3/3 = rs^3/3 + rs^2 d from
// q = rs^2 2^-61 (7.5: q/3 and q truncated, times |r| < 2^-14.96), the
// rest -r^4/4 + ... - r^8/8 in double (< 2^-61.9, 1), remainder r^9/9 (0).
inline i128 log_fixed(const log_reduced& t)
{
    const std::int64_t rs = std::int64_t(t.R >> 17);
    const std::int64_t d = std::int64_t(t.R - i128(rs) * (1 << 17));
    const i128 rs2 = i128(rs) * rs;
    const u64 q = u64(rs2 >> 61);   // r^2 2^93, below 2^63.1
    const double rd = double(rs) * 0x1p-77, rd2 = rd * rd;
    const double rest = rd2 * rd2 * ((-0.25 + rd * 0.2) + rd2 * ((-1.0 / 6 + rd * (1.0 / 7)) - rd2 * 0.125));
    return log_table_part(t) + t.R * (1 << 16) - (rs2 >> 45) - ((i128(rs) * d) >> 61) +
           ((i128(q / 3) * rs) >> 60) + ((i128(q) * d) >> 77) + std::int64_t(rest * 0x1p110);
}

// |v| rounded toward zero to 53 bits and the rest, as a double-double of
// value v 2^scale, exact when |v| < 2^117.
inline dd fixed_to_dd(i128 v, int scale)
{
    const bool neg = v < 0;
    const u128 mag = neg ? -u128(v) : u128(v);
    const u64 hi = u64(mag >> 64);
    const int bits = hi ? 128 - __builtin_clzll(hi) : mag ? 64 - __builtin_clzll(u64(mag)) : 0;
    dd r;
    if (bits <= 53) {
        r = {double(u64(mag)) * pow2(scale), 0.0};
    } else {
        const int sh = bits - 53;
        const u64 top = u64(mag >> sh);
        const u128 rem = mag - (u128(top) << sh);
        const int drop = sh > 64 ? sh - 64 : 0;   // rem's bits below 2^drop are lost
        r = fast_two_sum(double(top) * pow2(scale + sh), double(u64(rem >> drop)) * pow2(scale + drop));
    }
    return neg ? dd{-r.hi, -r.lo} : r;
}

// R 2^-94 as an exact double-double, |R| < 2^80.
inline dd r2_dd(i128 R)
{
    const double hi = double(std::int64_t(R >> 32)) * 0x1p-62;
    const double lo = double(u64(R) & 0xffffffffu) * 0x1p-94;
    return fast_two_sum(hi, lo);
}

}  // namespace xmath::crmath::detail
