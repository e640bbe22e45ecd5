// crmath's sin, cos, tan and sincos beside the C library's long double and
// double functions, on the same arguments in one run (the double functions
// get the arguments rounded to double). Argument sets, by the benchmark's
// argument: 0 small (|x| < 1, exponents uniform from 2^-32), 1 moderate
// (uniform in |x| < 2^10), 2 huge (exponents uniform from 2^64 to 2^1023)
// and 3 giant (from 2^1024 to 2^16383, beyond double: long double only).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "xmath/crmath.hpp"

namespace {

constexpr std::size_t n_args = 1 << 12;

long double from_bits(std::uint64_t m, int biased, bool neg)
{
    long double x = 0;
    const std::uint16_t se = std::uint16_t((neg ? 0x8000 : 0) | biased);
    std::memcpy(&x, &m, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &se, 2);
    return x;
}

enum set { small, moderate, huge, giant };

const std::vector<long double>& args(set s)
{
    static std::vector<long double> sets[4];
    std::vector<long double>& v = sets[s];
    if (v.empty()) {
        std::mt19937_64 g(1234 + s);
        for (std::size_t i = 0; i < n_args; ++i) {
            const std::uint64_t m = g() | std::uint64_t(1) << 63;
            const bool neg = g() & 1;
            const std::uint64_t u = g() >> 1;
            if (s == small)
                v.push_back(from_bits(m, 16383 - 32 + int(g() % 32), neg));
            else if (s == moderate)
                v.push_back(std::ldexp((long double)u, -53) * (neg ? -1 : 1));
            else if (s == huge)
                v.push_back(from_bits(m, 16383 + 64 + int(g() % (1023 - 64 + 1)), neg));
            else
                v.push_back(from_bits(m, 16383 + 1024 + int(g() % (16383 - 1024 + 1)), neg));
        }
    }
    return v;
}

const std::vector<double>& args_double(set s)
{
    static std::vector<double> sets[4];
    std::vector<double>& v = sets[s];
    if (v.empty())
        for (long double x : args(s))
            v.push_back(double(x));
    return v;
}

template <class T, class F>
void run(benchmark::State& state, const std::vector<T>& a, F f)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(a[i]));
        i = (i + 1) & (n_args - 1);
    }
}

template <class F>
void ours(benchmark::State& state, F f)
{
    run(state, args(set(state.range(0))), f);
}
template <class F>
void libm_long_double(benchmark::State& state, F f)
{
    run(state, args(set(state.range(0))), f);
}
template <class F>
void libm_double(benchmark::State& state, F f)
{
    run(state, args_double(set(state.range(0))), f);
}

struct pair {
    long double s, c;
};
struct pair_d {
    double s, c;
};

}  // namespace

// On a busy machine the least of the repetitions is the steadiest figure:
// --benchmark_repetitions=5 reports it as "min".
#define MIN_STAT                                                  \
    ComputeStatistics("min", [](const std::vector<double>& v) { \
        return *std::min_element(v.begin(), v.end());             \
    })
#define SETS ->Arg(small)->Arg(moderate)->Arg(huge)->Arg(giant)->MIN_STAT
#define SETS_DOUBLE ->Arg(small)->Arg(moderate)->Arg(huge)->MIN_STAT

BENCHMARK_CAPTURE(ours, sin, [](long double x) { return xmath::crmath::sin(x); }) SETS;
BENCHMARK_CAPTURE(libm_long_double, sinl, [](long double x) { return sinl(x); }) SETS;
BENCHMARK_CAPTURE(libm_double, sin, [](double x) { return std::sin(x); }) SETS_DOUBLE;
BENCHMARK_CAPTURE(ours, cos, [](long double x) { return xmath::crmath::cos(x); }) SETS;
BENCHMARK_CAPTURE(libm_long_double, cosl, [](long double x) { return cosl(x); }) SETS;
BENCHMARK_CAPTURE(libm_double, cos, [](double x) { return std::cos(x); }) SETS_DOUBLE;
BENCHMARK_CAPTURE(ours, tan, [](long double x) { return xmath::crmath::tan(x); }) SETS;
BENCHMARK_CAPTURE(libm_long_double, tanl, [](long double x) { return tanl(x); }) SETS;
BENCHMARK_CAPTURE(libm_double, tan, [](double x) { return std::tan(x); }) SETS_DOUBLE;
BENCHMARK_CAPTURE(ours, sincos, [](long double x) {
    pair p;
    xmath::crmath::sincos(x, &p.s, &p.c);
    return p;
}) SETS;
BENCHMARK_CAPTURE(libm_long_double, sincosl, [](long double x) {
    pair p;
    sincosl(x, &p.s, &p.c);
    return p;
}) SETS;
BENCHMARK_CAPTURE(libm_double, sincos, [](double x) {
    pair_d p;
    sincos(x, &p.s, &p.c);
    return p;
}) SETS_DOUBLE;

BENCHMARK_MAIN();
