// Zones of sin, cos and tan. Besides random arguments of every size, they
// aim at the rare paths: the 80-bit values closest to multiples of pi/2
// (where the reduction cancels up to 75 bits and is redone with more bits
// of 2/pi), values near the midpoints between the fast phase's table nodes
// i pi/512, and the exponents where the method changes (2^-32, 2^-8, 2^49).
#include <gmp.h>
#include <mpfr.h>

#include "checks.hpp"
#include "mpfr80.hpp"

namespace crcheck {
namespace {

using xmath::crmath::probe::fn;

constexpr std::uint64_t top = std::uint64_t(1) << 63;

args arg(bits80 x) { return {x, {}}; }

// The 80-bit value nearest to k pi / 2^d, moved by a few units.
bits80 near_multiple(rng& g, std::uint64_t k, int d = 1)
{
    mpfr_t v;
    mpfr_init2(v, 20000);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_mul_ui(v, v, k, MPFR_RNDN);
    mpfr_div_2ui(v, v, d, MPFR_RNDN);
    bits80 b = xmath::crmath::reference::rounded([&](mpfr_t r) { return mpfr_set(r, v, MPFR_RNDN); });
    mpfr_clear(v);
    return step(b, long(g() % 9) - 4);
}

// A value closest to a multiple of pi/2 at a random exponent e >= 0: with
// beta = 2^(e-63) 2/pi mod 1 and the convergents p/q of its continued
// fraction, x = q' 2^(e-63) for q' the last convergent denominator below
// 2^64 or an intermediate one q_(n-1) + j q_n, so x 2/pi lies within about
// 1/q' of an integer (the closest 80-bit values come 2^-75.5 close).
bits80 closest_to_multiple(rng& g)
{
    static mpfr_t two_over_pi;
    static bool ready = false;
    if (!ready) {
        mpfr_init2(two_over_pi, 16383 + 64 + 600);
        mpfr_const_pi(two_over_pi, MPFR_RNDN);
        mpfr_ui_div(two_over_pi, 2, two_over_pi, MPFR_RNDN);
        ready = true;
    }
    const int e = int(g() % 16384);
    mpfr_t b;
    mpfr_init2(b, 16383 + 64 + 600);
    mpfr_mul_2si(b, two_over_pi, e - 63, MPFR_RNDN);
    mpfr_frac(b, b, MPFR_RNDN);
    mpfr_mul_2si(b, b, 400, MPFR_RNDN);
    mpz_t num, den, a, r, q0, q1, t, lim;
    mpz_inits(num, den, a, r, q0, q1, t, lim, (mpz_ptr)0);
    mpfr_get_z(num, b, MPFR_RNDD);
    mpfr_clear(b);
    mpz_ui_pow_ui(den, 2, 400);
    mpz_ui_pow_ui(lim, 2, 64);
    mpz_set_ui(q0, 1);   // q_(n-2), q_(n-1)
    mpz_set_ui(q1, 0);
    while (mpz_sgn(den) != 0) {
        mpz_fdiv_qr(a, r, num, den);
        mpz_mul(t, a, q1);
        mpz_add(t, t, q0);
        if (mpz_cmp(t, lim) >= 0)
            break;
        mpz_set(q0, q1);
        mpz_set(q1, t);
        mpz_set(num, den);
        mpz_set(den, r);
    }
    // a = the next partial quotient; q0 + j q1 for 1 <= j < a are the
    // intermediate fractions. Take q1 itself half the time.
    if (g() & 1 && mpz_sgn(den) != 0) {
        mpz_sub(t, lim, q0);
        mpz_sub_ui(t, t, 1);
        mpz_fdiv_q(t, t, q1);   // the largest j keeping q0 + j q1 below 2^64
        if (mpz_cmp(t, a) >= 0)
            mpz_sub_ui(t, a, 1);
        if (mpz_sgn(t) > 0) {
            mpz_set_ui(r, g() % (mpz_get_ui(t) < 1000 ? mpz_get_ui(t) : 1000) + 1);
            mpz_mul(r, r, q1);
            mpz_add(q1, q0, r);
        }
    }
    const std::uint64_t m = mpz_get_ui(q1);
    mpz_clears(num, den, a, r, q0, q1, t, lim, (mpz_ptr)0);
    // m 2^(e-63), normalised: its exponent is e - (leading zeros of m).
    const int z = __builtin_clzll(m);
    return make(g() & 1, e - z + 16383, m << z);
}

std::vector<zone> trig_zones()
{
    return {
        {"tiny and subnormal |x| < 2^-32", [](rng& g) { return arg(random_in(g, -16445, -33)); }},
        {"small 2^-32 <= |x| < 2^-8", [](rng& g) { return arg(random_in(g, -32, -9)); }},
        {"around 1: 2^-8 <= |x| < 2^6", [](rng& g) { return arg(random_in(g, -8, 5)); }},
        {"near k pi/2, k < 2^20", [](rng& g) { return arg(near_multiple(g, 1 + g() % (1 << 20))); }},
        {"near k pi/2, k < 2^62", [](rng& g) { return arg(near_multiple(g, 1 + (g() >> 2))); }},
        {"closest to k pi/2, all exponents", [](rng& g) { return arg(closest_to_multiple(g)); }},
        {"near (2k+1) pi/1024, k < 2^40",
         [](rng& g) { return arg(near_multiple(g, 2 * (g() >> 24) + 1, 10)); }},
        {"moderate 2^6 <= |x| < 2^49", [](rng& g) { return arg(random_in(g, 6, 48)); }},
        {"large 2^49 <= |x| < 2^64", [](rng& g) { return arg(random_in(g, 49, 63)); }},
        {"huge 2^64 <= |x| < 2^16384", [](rng& g) { return arg(random_in(g, 64, 16383)); }},
        {"exponents -33, -32, -9, -8, 48, 49",
         [](rng& g) {
             static const int es[] = {-33, -32, -9, -8, 48, 49};
             const int e = es[g() % 6];
             return arg(random_in(g, e, e));
         }},
    };
}

std::vector<args> trig_specials()
{
    std::vector<args> v;
    for (std::uint16_t s : {0, 0x8000}) {
        v.push_back(arg({0, s}));
        v.push_back(arg({top, std::uint16_t(s | 0x7fff)}));
        v.push_back(arg({top | top >> 1, std::uint16_t(s | 0x7fff)}));
        v.push_back(arg({1, s}));
        v.push_back(arg({~std::uint64_t(0), std::uint16_t(s | 0x7ffe)}));
        v.push_back(arg({top, std::uint16_t(s | 16383)}));             // 1
        v.push_back(arg({top, std::uint16_t(s | (16383 - 32))}));      // 2^-32
        v.push_back(arg({~std::uint64_t(0), std::uint16_t(s | (16383 - 33))}));   // below 2^-32
        v.push_back(arg({0xc90fdaa22168c235u, std::uint16_t(s | 16384)}));   // pi rounded
        v.push_back(arg({0xc90fdaa22168c234u, std::uint16_t(s | 16384)}));
        v.push_back(arg({0xc90fdaa22168c235u, std::uint16_t(s | 16383)}));   // pi/2 rounded
        // The 80-bit value closest to a multiple of pi/2 (2^-75.54 away).
        v.push_back(arg({0xf28ab66522546ee1u, std::uint16_t(s | (16383 + 10594))}));
    }
    return v;
}

}  // namespace

void add_trig(std::vector<function_check>& out)
{
    out.push_back({"sin", fn::sin, [](bits80 x, bits80) { return xmath::crmath::sin(x); },
                   [](mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_sin(r, x, MPFR_RNDN); },
                   trig_zones(), trig_specials(), "sin.txt"});
    out.push_back({"cos", fn::cos, [](bits80 x, bits80) { return xmath::crmath::cos(x); },
                   [](mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_cos(r, x, MPFR_RNDN); },
                   trig_zones(), trig_specials(), "cos.txt"});
    out.push_back({"tan", fn::tan, [](bits80 x, bits80) { return xmath::crmath::tan(x); },
                   [](mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_tan(r, x, MPFR_RNDN); },
                   trig_zones(), trig_specials(), nullptr});
}

}  // namespace crcheck
