// MPFR values and the 80-bit format's bits, converted exactly on any
// machine, and the reference rounding: the exact value rounded once to the
// 80-bit format (64-bit significand, its exponent range, gradual
// underflow). For the tests and tools; the library never uses MPFR.
#pragma once

#include <mpfr.h>

#include <cstdint>

#include "xmath/crmath.hpp"

namespace xmath::crmath::reference {

// r = x exactly; r needs a precision of at least 64 bits.
inline void set_bits80(mpfr_t r, bits80 x)
{
    const bool neg = x.sign_exponent >> 15;
    const int be = x.sign_exponent & 0x7fff;
    if (be == 0x7fff) {
        if (x.significand << 1 == 0)
            mpfr_set_inf(r, neg ? -1 : 1);
        else
            mpfr_set_nan(r);
        return;
    }
    mpfr_set_uj_2exp(r, x.significand, (be == 0 ? 1 : be) - 16383 - 63, MPFR_RNDN);
    if (neg)
        mpfr_neg(r, r, MPFR_RNDN);
}

// The bits of r, which must be a value of the 80-bit format (any NaN gives
// the default NaN).
inline bits80 get_bits80(const mpfr_t r)
{
    const std::uint16_t sign = mpfr_signbit(r) ? 0x8000 : 0;
    if (mpfr_nan_p(r))
        return {0xC000000000000000u, 0xffff};
    if (mpfr_inf_p(r))
        return {0x8000000000000000u, std::uint16_t(sign | 0x7fff)};
    if (mpfr_zero_p(r))
        return {0, sign};
    mpfr_t t;
    mpfr_init2(t, mpfr_get_prec(r) > 64 ? mpfr_get_prec(r) : 64);
    mpfr_abs(t, r, MPFR_RNDN);
    long e = mpfr_get_exp(r) - 1;   // exponent of the leading bit
    int be = int(e + 16383);
    if (be <= 0) {                  // subnormal: the significand is r * 2^16445
        mpfr_mul_2si(t, t, 16445, MPFR_RNDN);
        be = 0;
    } else {
        mpfr_mul_2si(t, t, 63 - e, MPFR_RNDN);
    }
    const std::uint64_t m = mpfr_get_uj(t, MPFR_RNDN);
    mpfr_clear(t);
    if (be == 0 && (m >> 63))
        be = 1;
    return {m, std::uint16_t(sign | be)};
}

// While alive, MPFR's exponent range is the 80-bit format's, so that a
// result rounded to 64 bits and subnormalised is the format's rounding.
class range80 {
public:
    range80() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax())
    {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~range80()
    {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    range80(const range80&) = delete;
    range80& operator=(const range80&) = delete;

private:
    mpfr_exp_t emin_, emax_;
};

// The 80-bit rounding of an MPFR operation y = f(..., MPFR_RNDN) on a
// 64-bit y, returning its ternary value, called inside a range80.
template <class F>
bits80 rounded(F f)
{
    mpfr_t y;
    mpfr_init2(y, 64);
    bits80 r;
    {
        range80 range;
        int t = f(y);
        t = mpfr_check_range(y, t, MPFR_RNDN);
        mpfr_subnormalize(y, t, MPFR_RNDN);
        r = get_bits80(y);
    }
    mpfr_clear(y);
    return r;
}

inline bool same(bits80 a, bits80 b)
{
    const auto nan = [](bits80 x) {
        return (x.sign_exponent & 0x7fff) == 0x7fff && x.significand << 1 != 0;
    };
    if (nan(a) || nan(b))
        return nan(a) && nan(b);
    return a.significand == b.significand && a.sign_exponent == b.sign_exponent;
}

}  // namespace xmath::crmath::reference
