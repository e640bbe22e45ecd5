// Kernels shared by exp, log and pow (see exp.cpp and log.cpp for their
// error analyses). Internal to crmath.
#pragma once

#include "dd.hpp"
#include "exp_log_pow_tables.hpp"
#include "mp.hpp"
#include "mp_small.hpp"
#include "dispatch.hpp"
#include "round.hpp"
#include "round_dd.hpp"

namespace xmath::crmath::detail {

// Accurate phase of exp: e^z for |z| < 11500, z known exactly or with an
// absolute error eps: |r - e^z| < (2^-238 + 1.01 eps) e^z.
mp exp_mp(const mp& z);

// Accurate phase of log: log x for a finite x > 0, x != 1, with
// |r - log x| < 2^-246 |log x|.
mp log_mp(const unpacked& x);

// (t + exp_shifter) - exp_shifter = round(t) for |t| < 2^51.
inline constexpr double exp_shifter = 0x1.8p52;

// e^(xh + xl) = (hi + lo) 2^k, for |xh| < 11410 and |xl| < 2^-39: within
// 2^-90.4 relative (see exp.cpp), 2^-0.001 < hi + lo < 2^1.001.
template <class P>
[[gnu::always_inline]] inline dd exp_dd(double xh, double xl, int& k)
{
    const double ks = xh * exp_inv_c + exp_shifter;
    const double kd = ks - exp_shifter;
    const std::int64_t ki = std::int64_t(as_bits(ks) - as_bits(exp_shifter));   // kd
    // r = x - kd ln2/2^12: b exactly, then the rest of xl and c3.
    const double b = (xh - kd * exp_c1) - kd * exp_c2;
    const dd r = two_sum(b, xl - kd * exp_c3);
    const double rh = r.hi;
    // e^r - 1 = u.hi + pl: r + r^2/2 exactly but for r.lo^2, the rest from rh.
    const dd q = P::two_prod(rh, rh);
    const dd u = fast_two_sum(rh, 0.5 * q.hi);
    const double tail = (rh * q.hi) * ((1.0 / 6 + rh * (1.0 / 24)) + q.hi * (1.0 / 120 + rh * (1.0 / 720)));
    const double pl = tail + ((u.lo + r.lo) + (0.5 * q.lo + rh * r.lo));
    // T = 2^((ki mod 4096)/4096) = th + tl.
    const dd& t1 = exp_t1[(ki >> 6) & 63];
    const dd& t2 = exp_t2[ki & 63];
    const dd t = P::two_prod(t1.hi, t2.hi);
    const double th = t.hi, tl = t.lo + (t1.hi * t2.lo + t1.lo * t2.hi);
    // T e^r = T + T (e^r - 1).
    const dd v = P::two_prod(th, u.hi);
    const dd s = fast_two_sum(th, v.hi);
    k = int(ki >> 12);
    return {s.hi, (s.lo + v.lo) + (tl + (th * pl + tl * u.hi))};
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

// R 2^-94 as an exact double-double, |R| < 2^80.
inline dd r2_dd(i128 R)
{
    const double hi = double(std::int64_t(R >> 32)) * 0x1p-62;
    const double lo = double(u64(R) & 0xffffffffu) * 0x1p-94;
    return fast_two_sum(hi, lo);
}

}  // namespace xmath::crmath::detail
