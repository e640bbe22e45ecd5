// crmath's functions beside the C library's long double and double
// functions, on the same arguments in one run so the ratios compare (the
// double functions get the arguments rounded to double). A benchmark is
// named function/arguments/variant, the variant one of
//   crmath   ours, the long double form
//   bits     ours, the bits80 form (no long double copies)
//   libm_l   the C library's long double function (sinl, ...)
//   libm_d   the C library's double function (sin, ...)
// Arguments: 4096 per set, every bit of the 64-bit significand random,
// cycled; results kept alive with benchmark::DoNotOptimize.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cycled.hpp"
#include "xmath/crmath.hpp"

namespace {

using xmath::crmath::bits80;
using xmath::bench::add;
using xmath::bench::n_inputs;

struct args {
    std::vector<long double> l;
    std::vector<bits80> b;
    std::vector<double> d;
};

bits80 bits_of(long double x)
{
    bits80 b;
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

// Uniform in [lo, hi], or with the logarithm of the magnitude uniform over
// [lo, hi] (lo > 0) and a random sign unless `positive`.
enum class scale { linear, log, log_positive };

const args* make(double lo, double hi, scale s, unsigned seed)
{
    std::mt19937_64 g(seed);
    const bool log = s != scale::linear;
    std::uniform_real_distribution<double> u(log ? std::log(lo) : lo, log ? std::log(hi) : hi);
    auto* a = new args;   // lives as long as the registered benchmarks
    for (std::size_t i = 0; i < n_inputs; ++i) {
        long double x = u(g);
        if (log)
            x = std::exp(x) * (s == scale::log && (g() & 1) ? -1 : 1);
        // The 11 significand bits below double's 53, random too.
        std::uint64_t m;
        std::memcpy(&m, &x, 8);
        m = x == 0 ? 0 : (m & ~std::uint64_t(0x7ff)) | (g() & 0x7ff);
        std::memcpy(&x, &m, 8);
        a->l.push_back(x);
        a->b.push_back(bits_of(x));
        a->d.push_back(static_cast<double>(x));
    }
    return a;
}

// Registers the four variants of a function of one argument; of two for
// pow, with its second arguments from b.
template <class Ours, class Bits, class L, class D>
void compare(const std::string& name, const args* a, const args* b, Ours ours, Bits bits, L l, D d)
{
    if constexpr (std::is_invocable_v<Ours, long double>) {
        add(name + "/crmath", [=](std::size_t i) { benchmark::DoNotOptimize(ours(a->l[i])); });
        add(name + "/bits", [=](std::size_t i) { benchmark::DoNotOptimize(bits(a->b[i])); });
        add(name + "/libm_l", [=](std::size_t i) { benchmark::DoNotOptimize(l(a->l[i])); });
        add(name + "/libm_d", [=](std::size_t i) { benchmark::DoNotOptimize(d(a->d[i])); });
    } else {
        add(name + "/crmath", [=](std::size_t i) { benchmark::DoNotOptimize(ours(a->l[i], b->l[i])); });
        add(name + "/bits", [=](std::size_t i) { benchmark::DoNotOptimize(bits(a->b[i], b->b[i])); });
        add(name + "/libm_l", [=](std::size_t i) { benchmark::DoNotOptimize(l(a->l[i], b->l[i])); });
        add(name + "/libm_d", [=](std::size_t i) { benchmark::DoNotOptimize(d(a->d[i], b->d[i])); });
    }
}

// The four variants of f: ours in both forms, the C library's lf and df.
#define VARIANTS(f, lf, df)                                                 \
    [](long double x) { return xmath::crmath::f(x); },                      \
        [](bits80 x) { return xmath::crmath::f(x); }, [](long double x) { return lf(x); }, \
        [](double x) { return df(x); }

struct pair_l {
    long double s, c;
};
struct pair_b {
    bits80 s, c;
};
struct pair_d {
    double s, c;
};

}  // namespace

int main(int argc, char** argv)
{
    const std::pair<const char*, const args*> trig_sets[] = {
        {"|x|<1", make(0x1p-32, 1, scale::log, 1)},
        {"|x|<2^10", make(-1024, 1024, scale::linear, 2)},
        {"2^64<|x|<2^1023", make(0x1p64, 0x1p1023, scale::log, 3)},
    };
    for (const auto& [set, a] : trig_sets) {
        const std::string s = std::string("/") + set;
        compare("sin" + s, a, nullptr, VARIANTS(sin, sinl, std::sin));
        compare("cos" + s, a, nullptr, VARIANTS(cos, cosl, std::cos));
        compare("tan" + s, a, nullptr, VARIANTS(tan, tanl, std::tan));
        compare("sincos" + s, a, nullptr,
                [](long double x) { pair_l p; xmath::crmath::sincos(x, &p.s, &p.c); return p; },
                [](bits80 x) { pair_b p; xmath::crmath::sincos(x, &p.s, &p.c); return p; },
                [](long double x) { pair_l p; sincosl(x, &p.s, &p.c); return p; },
                [](double x) { pair_d p; sincos(x, &p.s, &p.c); return p; });
    }
    compare("atan/[-10,10]", make(-10, 10, scale::linear, 4), nullptr, VARIANTS(atan, atanl, std::atan));
    compare("atan/2^-30<|x|<2^60", make(0x1p-30, 0x1p60, scale::log, 5), nullptr,
            VARIANTS(atan, atanl, std::atan));
    compare("exp/[-700,700]", make(-700, 700, scale::linear, 6), nullptr, VARIANTS(exp, expl, std::exp));
    compare("exp/[-1,1]", make(-1, 1, scale::linear, 7), nullptr, VARIANTS(exp, expl, std::exp));
    compare("log/10^-300<x<10^300", make(1e-300, 1e300, scale::log_positive, 8), nullptr,
            VARIANTS(log, logl, std::log));
    compare("log/1/2<x<2", make(0.5, 2, scale::linear, 9), nullptr, VARIANTS(log, logl, std::log));
    compare("pow/10^-3<x<10^3,|y|<40", make(1e-3, 1e3, scale::log_positive, 10),
            make(-40, 40, scale::linear, 11),
            [](long double x, long double y) { return xmath::crmath::pow(x, y); },
            [](bits80 x, bits80 y) { return xmath::crmath::pow(x, y); },
            [](long double x, long double y) { return powl(x, y); },
            [](double x, double y) { return std::pow(x, y); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
