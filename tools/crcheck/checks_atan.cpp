// Zones of atan.
#include <mpfr.h>

#include "checks.hpp"

namespace crcheck {
namespace {

using xmath::crmath::probe::fn;

constexpr std::uint64_t top = std::uint64_t(1) << 63;

args arg(bits80 x) { return {x, {}}; }

}  // namespace

void add_atan(std::vector<function_check>& out)
{
    std::vector<args> specials;
    for (std::uint16_t s : {0, 0x8000}) {
        specials.push_back(arg({0, s}));
        specials.push_back(arg({top, std::uint16_t(s | 0x7fff)}));
        specials.push_back(arg({top | top >> 1, std::uint16_t(s | 0x7fff)}));
        specials.push_back(arg({1, s}));
        specials.push_back(arg({~std::uint64_t(0), std::uint16_t(s | 0x7ffe)}));
        specials.push_back(arg({top, std::uint16_t(s | 16383)}));   // 1
    }
    out.push_back({
        "atan", fn::atan,
        [](bits80 x, bits80) { return xmath::crmath::atan(x); },
        [](mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_atan(r, x, MPFR_RNDN); },
        {
            {"tiny and subnormal |x| < 2^-32", [](rng& g) { return arg(random_in(g, -16445, -33)); }},
            {"small 2^-32 <= |x| < 1/2", [](rng& g) { return arg(random_in(g, -32, -2)); }},
            {"around 1: 1/2 <= |x| < 2", [](rng& g) { return arg(random_in(g, -1, 0)); }},
            {"moderate 2 <= |x| < 2^64", [](rng& g) { return arg(random_in(g, 1, 63)); }},
            {"huge |x| >= 2^64", [](rng& g) { return arg(random_in(g, 64, 16383)); }},
        },
        specials,
        nullptr,
    });
}

}  // namespace crcheck
