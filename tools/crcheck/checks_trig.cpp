// Zones of sin, cos and tan.
#include <mpfr.h>

#include "checks.hpp"
#include "mpfr80.hpp"

namespace crcheck {
namespace {

using xmath::crmath::probe::fn;

constexpr std::uint64_t top = std::uint64_t(1) << 63;

args arg(bits80 x) { return {x, {}}; }

// The 80-bit value nearest to k * pi/2, moved by a few units.
bits80 near_multiple(rng& g, std::uint64_t k)
{
    mpfr_t v;
    mpfr_init2(v, 20000);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_mul_ui(v, v, k, MPFR_RNDN);
    mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    bits80 b = xmath::crmath::reference::rounded([&](mpfr_t r) { return mpfr_set(r, v, MPFR_RNDN); });
    mpfr_clear(v);
    return step(b, long(g() % 9) - 4);
}

std::vector<zone> trig_zones()
{
    return {
        {"tiny and subnormal |x| < 2^-32", [](rng& g) { return arg(random_in(g, -16445, -33)); }},
        {"small 2^-32 <= |x| < 1", [](rng& g) { return arg(random_in(g, -32, -1)); }},
        {"around 1: 1 <= |x| < 2^6", [](rng& g) { return arg(random_in(g, 0, 5)); }},
        {"near k pi/2, k < 2^20", [](rng& g) { return arg(near_multiple(g, 1 + g() % (1 << 20))); }},
        {"near k pi/2, k < 2^62", [](rng& g) { return arg(near_multiple(g, 1 + (g() >> 2))); }},
        {"moderate 2^6 <= |x| < 2^64", [](rng& g) { return arg(random_in(g, 6, 63)); }},
        {"huge 2^64 <= |x| < 2^16384", [](rng& g) { return arg(random_in(g, 64, 16383)); }},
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
        v.push_back(arg({0xc90fdaa22168c235u, std::uint16_t(s | 16384)}));   // pi rounded
        v.push_back(arg({0xc90fdaa22168c234u, std::uint16_t(s | 16384)}));
        v.push_back(arg({0xc90fdaa22168c235u, std::uint16_t(s | 16383)}));   // pi/2 rounded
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
