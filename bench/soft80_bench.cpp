// The basic operations of the software extended type beside the x87's
// (where there is one): name operation/soft and operation/x87, each timed
// over 4096 operand pairs of double values widened, one operation per
// iteration, the result kept.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "splitmix64.hpp"
#include "xmath/ext.hpp"
#include "xmath/soft80.hpp"

namespace {

using xmath::soft80;

constexpr std::size_t n_inputs = 4096;  // a power of two, for the index mask

// Doubles of magnitude 2^-40 to 2^40, either sign, with full significands.
std::vector<double> doubles(std::uint64_t seed)
{
    xmath::splitmix64 rng(seed);
    std::vector<double> v;
    for (std::size_t i = 0; i < n_inputs; ++i) {
        const std::uint64_t exponent = 1023 + rng.between(-40, 40);
        v.push_back(std::bit_cast<double>(rng() >> 63 << 63 | exponent << 52 | rng() >> 12));
    }
    return v;
}

// Operands formed by a product, so their significands use all 64 bits.
template <class E>
std::vector<E> operands(std::uint64_t seed)
{
    const std::vector<double> a = doubles(seed), b = doubles(seed + 1);
    std::vector<E> v;
    for (std::size_t i = 0; i < n_inputs; ++i)
        v.push_back(E(a[i]) * b[i]);
    return v;
}

// The integer store and the truncation; on the x87 those of the core.
std::int64_t integer_store(soft80 v) { return store_int64(v); }
soft80 whole(soft80 v) { return trunc(v); }
#if !XMATH_SOFT_EXT
std::int64_t integer_store(long double v) { return xmath::nearest_int64(v); }
long double whole(long double v) { return xmath::xtrunc(v); }
#endif

template <class E, class F>
void time(benchmark::State& st, F f)
{
    const std::vector<E> x = operands<E>(1), y = operands<E>(3);
    const std::vector<double> d = doubles(5);
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(f(x[i], y[i], d[i]));
        i = (i + 1) & (n_inputs - 1);
    }
}

template <class E>
void register_all(const char* variant)
{
    const auto add = [variant](const char* name, auto f) {
        benchmark::RegisterBenchmark((std::string(name) + "/" + variant).c_str(),
                                     [f](benchmark::State& st) { time<E>(st, f); });
    };
    using std::sqrt;
    add("add", [](E a, E b, double) { return a + b; });
    add("subtract", [](E a, E b, double) { return a - b; });
    add("multiply", [](E a, E b, double) { return a * b; });
    add("divide", [](E a, E b, double) { return a / b; });
    add("sqrt", [](E a, E, double) { return sqrt(a < 0 ? -a : a); });
    add("less", [](E a, E b, double) { return a < b; });
    add("mixed", [](E a, E, double d) { return a * d + 1; });
    add("from double", [](E, E, double d) { return E(d); });
    add("to double", [](E a, E, double) { return static_cast<double>(a); });
    add("to float", [](E a, E, double) { return static_cast<float>(a); });
    add("store int64", [](E a, E, double) { return integer_store(a); });
    add("trunc", [](E a, E, double) { return whole(a); });
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    register_all<soft80>("soft");
#if !XMATH_SOFT_EXT
    register_all<long double>("x87");
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
