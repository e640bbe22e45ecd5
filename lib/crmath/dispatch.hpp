// Exact products for the double-double kernels, with the fused multiply-add
// where the processor has one. Internal to crmath.
//
// The error a b - fl(a b) of a product is itself a double (for a, b and
// a b clear of overflow and underflow): fma(a, b, -fl(a b)) gives it, and
// so does Dekker's split of a and b into halves. A kernel written once over
// the policy P (P::two_prod) gives the same bits with either, since
// -ffp-contract=off keeps every other operation unfused: the choice is one
// of speed.
//
// On x86-64 without -mfma the kernels are built twice, the fused copy with
// the target attribute XMATH_CRMATH_FMA, and use_fma, set at start-up from
// the processor's features, picks one per call (a call made before that,
// from another static initialiser, takes the split copy and the same
// bits). aarch64 and -mfma builds have only the fused copy; other
// processors only the split one.
#pragma once

#include "dd.hpp"

#if defined(__FMA__) || defined(__aarch64__)
#define XMATH_CRMATH_HAS_FMA 1
#elif defined(__x86_64__) && defined(__GNUC__)
#define XMATH_CRMATH_FMA_DISPATCH 1
#define XMATH_CRMATH_FMA [[gnu::target("fma")]]
#endif

namespace xmath::crmath::detail {

// With the fused multiply-add: only in code built for it (always inlined
// there).
struct fused {
    [[gnu::always_inline]] static dd two_prod(double a, double b)
    {
        const double p = a * b;
        return {p, __builtin_fma(a, b, -p)};
    }
};

// Dekker's product: a = ah + al and b = bh + bl with halves of 26 bits, whose
// four products are exact; for |a|, |b| < 2^995.
struct split {
    static dd two_prod(double a, double b)
    {
        constexpr double c = 134217729.0;   // 2^27 + 1
        const double ca = c * a, cb = c * b;
        const double ah = ca - (ca - a), al = a - ah;
        const double bh = cb - (cb - b), bl = b - bh;
        const double p = a * b;
        return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
    }
};

#ifdef XMATH_CRMATH_FMA_DISPATCH
// Whether the fused copies run: the processor's answer, which the probe
// build's tests may turn off.
extern bool use_fma [[gnu::visibility("hidden")]];
#endif

}  // namespace xmath::crmath::detail
