// Zones of atan: each path of the kernel (the argument itself below 2^-32,
// the reduction's grid steps, -1/x from 2^9, pi/2 from 2^65), the points
// where the reduction switches, and arguments whose atan lies very close to
// a rounding boundary, so that the fast phase must hand them on.
#include <mpfr.h>

#include "checks.hpp"
#include "mpfr80.hpp"

namespace crcheck {
namespace {

using xmath::crmath::probe::fn;
namespace ref = xmath::crmath::reference;

constexpr std::uint64_t top = std::uint64_t(1) << 63;

args arg(bits80 x) { return {x, {}}; }

bits80 with_sign(rng& g, bits80 x)
{
    if (g() & 1)
        x.sign_exponent |= 0x8000;
    return x;
}

// 2^k moved by a few units, with a random sign.
bits80 near_power(rng& g, int k)
{
    return with_sign(g, step(make(false, 16383 + k, top), long(g() % 9) - 4));
}

// A point of the reduction's grid (step 2^-8 below 2, 2^(2k - 8) in
// [2^k, 2^(k+1)]), or the midpoint between two, moved by a few units.
bits80 near_grid(rng& g, bool midpoint)
{
    const int k = int(g() % 9);
    const long first = k == 0 ? 1 : 1L << (8 - k), count = k == 0 ? 512 : 1L << (8 - k);
    const double n = double(first + long(g() % std::uint64_t(count))) + (midpoint ? 0.5 : 0.0);
    const double c = n * (k == 0 ? 0x1p-8 : double(1L << (2 * k)) * 0x1p-8);
    return with_sign(g, step(from_double(c), long(g() % 9) - 4));
}

// |x| in [2^8, 2^64) with atan x within about 2^-10 ... 2^-65 units of a
// rounding boundary: x = tan(M) rounded, M the midpoint between two 80-bit
// values near atan of a random argument; the rounding of x moves atan x by
// about 1/(2x) units.
bits80 hard_large(rng& g)
{
    mpfr_t v;
    mpfr_init2(v, 256);
    ref::set_bits80(v, random_in(g, 8, 63, true));
    mpfr_atan(v, v, MPFR_RNDN);   // in [1, 2): units of 2^-63
    mpfr_mul_2ui(v, v, 63, MPFR_RNDN);
    mpfr_floor(v, v);
    mpfr_add_d(v, v, 0.5, MPFR_RNDN);
    mpfr_div_2ui(v, v, 63, MPFR_RNDN);
    mpfr_tan(v, v, MPFR_RNDN);
    const bits80 x = ref::rounded([&](mpfr_t r) { return mpfr_set(r, v, MPFR_RNDN); });
    mpfr_clear(v);
    return with_sign(g, step(x, long(g() % 5) - 2));
}

// |x| = m 2^(e - 63) in [2^-32, 2^-15) with x - atan x, about x^3/3, within
// about x^2 units of the last place of a half-integer number of them, so
// that atan x lies that close to a rounding boundary (as close as 2^-64
// units): Newton's iteration on m, the number of units growing by about
// x^2 per step of m.
bits80 hard_small(rng& g)
{
    mpfr_t x, d, t, slope;
    mpfr_inits2(320, x, d, t, slope, (mpfr_ptr)0);
    const int e = -32 + int(g() % 17);
    bits80 result{};
    for (bool found = false; !found;) {
        std::uint64_t m = g() | top;
        // d = (x - atan x) / 2^(e - 63), the target the nearest half-integer.
        const auto units = [&](std::uint64_t mm) {
            mpfr_set_uj_2exp(x, mm, e - 63, MPFR_RNDN);
            mpfr_atan(t, x, MPFR_RNDN);
            mpfr_sub(d, x, t, MPFR_RNDN);
            mpfr_mul_2si(d, d, 63 - e, MPFR_RNDN);
        };
        units(m);
        mpfr_floor(t, d);
        const double target = mpfr_get_d(t, MPFR_RNDN) + 0.5;
        for (int i = 0; i < 8; ++i) {
            // m += (target - d) (1 + x^2) / x^2.
            mpfr_sqr(slope, x, MPFR_RNDN);
            mpfr_ui_div(slope, 1, slope, MPFR_RNDN);
            mpfr_add_ui(slope, slope, 1, MPFR_RNDN);
            mpfr_d_sub(t, target, d, MPFR_RNDN);
            mpfr_mul(t, t, slope, MPFR_RNDN);
            mpfr_set_uj(slope, m, MPFR_RNDN);
            mpfr_add(t, t, slope, MPFR_RNDN);
            mpfr_round(t, t);
            if (mpfr_cmp_ui_2exp(t, 1, 63) < 0 || mpfr_cmp_ui_2exp(t, 1, 64) >= 0)
                break;
            const std::uint64_t next = mpfr_get_uj(t, MPFR_RNDN);
            if (next == m) {
                found = true;
                break;
            }
            m = next;
            units(m);
        }
        if (found)
            result = make(false, 16383 + e, m);
    }
    mpfr_clears(x, d, t, slope, (mpfr_ptr)0);
    return with_sign(g, step(result, long(g() % 5) - 2));
}

}  // namespace

void add_atan(std::vector<function_check>& out)
{
    std::vector<args> specials;
    for (std::uint16_t s : {0, 0x8000}) {
        specials.push_back(arg({0, s}));
        specials.push_back(arg({top, std::uint16_t(s | 0x7fff)}));         // inf
        specials.push_back(arg({top | top >> 1, std::uint16_t(s | 0x7fff)}));   // NaN
        specials.push_back(arg({top | 1, std::uint16_t(s | 0x7fff)}));     // signalling NaN
        specials.push_back(arg({1, s}));                                   // smallest subnormal
        specials.push_back(arg({top, s}));                                 // pseudo-denormal
        specials.push_back(arg({~std::uint64_t(0), std::uint16_t(s | 0x7ffe)}));   // largest
        specials.push_back(arg({top, std::uint16_t(s | 16383)}));          // 1
        specials.push_back(arg({top, std::uint16_t(s | (16383 - 33))}));   // 2^-33
        specials.push_back(arg({~std::uint64_t(0), std::uint16_t(s | (16383 - 33))}));
        specials.push_back(arg({top, std::uint16_t(s | (16383 - 32))}));   // 2^-32
        specials.push_back(arg({top, std::uint16_t(s | (16383 + 9))}));    // 2^9
        specials.push_back(arg({~std::uint64_t(0), std::uint16_t(s | (16383 + 8))}));
        specials.push_back(arg({top, std::uint16_t(s | (16383 + 65))}));   // 2^65
        specials.push_back(arg({~std::uint64_t(0), std::uint16_t(s | (16383 + 64))}));
    }
    out.push_back({
        "atan", fn::atan,
        [](bits80 x, bits80) { return xmath::crmath::atan(x); },
        [](mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_atan(r, x, MPFR_RNDN); },
        {
            {"tiny and subnormal |x| < 2^-32 (x itself)", [](rng& g) { return arg(random_in(g, -16445, -33)); }},
            {"2^-32 <= |x| < 2^-9 (c = 0)", [](rng& g) { return arg(random_in(g, -32, -10)); }},
            {"2^-9 <= |x| < 2 (c step 2^-8)", [](rng& g) { return arg(random_in(g, -9, 0)); }},
            {"2 <= |x| < 2^9 (c steps 2^-6 ... 2^8)", [](rng& g) { return arg(random_in(g, 1, 8)); }},
            {"2^9 <= |x| < 2^65 (t = -1/x)", [](rng& g) { return arg(random_in(g, 9, 64)); }},
            {"huge |x| >= 2^65 (pi/2)", [](rng& g) { return arg(random_in(g, 65, 16383)); }},
            {"near 2^-32, 2^9, 2^65 (path switches)", [](rng& g) {
                 const int k[] = {-33, -32, 8, 9, 64, 65};
                 return arg(near_power(g, k[g() % 6]));
             }},
            {"near the grid points c (t about 0)", [](rng& g) { return arg(near_grid(g, false)); }},
            {"near the grid midpoints (|t| about 2^-9)", [](rng& g) { return arg(near_grid(g, true)); }},
            {"atan near a boundary, 2^8 <= |x| < 2^64", [](rng& g) { return arg(hard_large(g)); }},
            {"atan near a boundary, 2^-32 <= |x| < 2^-15", [](rng& g) { return arg(hard_small(g)); }},
        },
        specials,
        nullptr,
    });
}

}  // namespace crcheck
