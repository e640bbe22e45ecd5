// Double-double arithmetic for the fast phases: a value is the unevaluated
// sum hi + lo of two doubles. Internal to crmath.
//
// Error bounds are relative to the exact result, with u = 2^-53, for
// operands and results in the normal range of double (the kernels keep
// them there by scaling with powers of two).
#pragma once

#include <cstdint>
#include <cstring>

namespace xmath::crmath::detail {

struct dd {
    double hi, lo;
};

inline std::uint64_t as_bits(double d)
{
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

inline double from_bits(std::uint64_t b)
{
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

// 2^k for -1022 <= k <= 1023.
inline double pow2(int k) { return from_bits(std::uint64_t(k + 1023) << 52); }

// hi + lo = a + b exactly, hi = fl(a + b).
inline dd two_sum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// As two_sum, for |a| >= |b| (or a = 0).
inline dd fast_two_sum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// hi + lo = a * b exactly, hi = fl(a * b), for |a|, |b| below 2^995 and a
// product clear of the subnormal range. With a fused multiply-add the
// compiler may use, the error term is the same exact value.
inline dd two_prod(double a, double b)
{
    const double p = a * b;
#if defined(__FMA__) || defined(__aarch64__)
    return {p, __builtin_fma(a, b, -p)};
#else
    constexpr double split = 134217729.0;   // 2^27 + 1
    const double ca = split * a, cb = split * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

// a + b, relative error at most 3u^2.
inline dd add(dd a, dd b)
{
    const dd s = two_sum(a.hi, b.hi);
    const dd t = two_sum(a.lo, b.lo);
    const dd v = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(v.hi, t.lo + v.lo);
}

// a + b for a double b, relative error at most 2u^2.
inline dd add(dd a, double b)
{
    const dd s = two_sum(a.hi, b);
    return fast_two_sum(s.hi, s.lo + a.lo);
}

// a * b for a double b, relative error at most 3u^2.
inline dd mul(dd a, double b)
{
    const dd p = two_prod(a.hi, b);
    return fast_two_sum(p.hi, p.lo + a.lo * b);
}

// a * b, relative error at most 7u^2.
inline dd mul(dd a, dd b)
{
    const dd p = two_prod(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a * a, relative error at most 7u^2.
inline dd sqr(dd a)
{
    const dd p = two_prod(a.hi, a.hi);
    return fast_two_sum(p.hi, p.lo + 2 * a.hi * a.lo);
}

inline dd neg(dd a) { return {-a.hi, -a.lo}; }

}  // namespace xmath::crmath::detail
