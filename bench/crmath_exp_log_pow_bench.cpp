// crmath's exp, log and pow beside the C library's long double and double
// functions, on the same random arguments (the double functions get them
// rounded to double), in one run so the ratios compare. The *_crmath_bits
// variants call the bits80 forms, without the long double copies.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "xmath/crmath.hpp"

namespace {

// With 4096 the mask is 4095, so after index 4095 the next index is 4096 & 4095 = 0 and the inputs
// repeat in order.
constexpr std::size_t n_inputs = 4096;   // a power of two, for the index mask

// Entry i of every vector holds the same argument: x and y as drawn, xd and yd rounded to double,
// xb and yb as bit images; y, yd and yb stay empty for the one-argument sets.
struct inputs {
    std::vector<long double> x, y;
    std::vector<double> xd, yd;
    std::vector<xmath::crmath::bits80> xb, yb;
};

// Takes bytes 0–7 as the significand and bytes 8–9 as sign and exponent of the 80-bit layout,
// leaving out the padding.
xmath::crmath::bits80 bits(long double a)
{
    xmath::crmath::bits80 b;
    std::memcpy(&b.significand, &a, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&a) + 8, 2);
    return b;
}

// Uniform in [lo, hi], or in the logarithm of [lo, hi] when `log`.
std::vector<long double> draw(unsigned seed, double lo, double hi, bool log = false)
{
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(log ? std::log(lo) : lo, log ? std::log(hi) : hi);
    std::vector<long double> v(n_inputs);
    for (auto& a : v) {
        const double d = u(g);
        // Fill all 64 bits of the significand, not only double's 53.
        a = (log ? std::exp((long double)d) : (long double)d) * (1 + (long double)(g() >> 11) * 0x1p-64L);
    }
    return v;
}

// Builds the double and bits80 copies from x and y, in the same order as the drawn values.
inputs make(std::vector<long double> x, std::vector<long double> y = {})
{
    inputs in{x, y, {}, {}, {}, {}};
    for (long double a : x) {
        in.xd.push_back(double(a));
        in.xb.push_back(bits(a));
    }
    for (long double a : y) {
        in.yd.push_back(double(a));
        in.yb.push_back(bits(a));
    }
    return in;
}

template <class T, class F>
void run1(benchmark::State& st, const std::vector<T>& x, F f)
{
    std::size_t i = 0;
    // The index walks the 4096 arguments in a cycle, and DoNotOptimize keeps each result so the
    // call is not dropped.
    for (auto _ : st) {
        benchmark::DoNotOptimize(f(x[i]));
        i = (i + 1) & (n_inputs - 1);
    }
}

template <class T, class F>
void run2(benchmark::State& st, const std::vector<T>& x, const std::vector<T>& y, F f)
{
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(f(x[i], y[i]));
        i = (i + 1) & (n_inputs - 1);
    }
}

// Fixed seeds give the same arguments on every run, and these are filled before BENCHMARK_MAIN
// starts the timing.
const inputs exp_in = make(draw(1, -700, 700));
const inputs log_in = make(draw(2, 1e-300, 1e300, true));
// x runs from 1e-3 to 1e3 and |y| ≤ 40, so |y ln x| ≤ 40 × 6.91 ≈ 276 and every result stays near
// or below e^276 ≈ 1e120, well within double's range.
const inputs pow_in = make(draw(3, 1e-3, 1e3, true), draw(4, -40, 40));

// Each use defines four benchmark functions on the same inputs and registers them; the bits
// variant keeps only the result's significand.
#define UNARY(name, in, ours, ld, d)                                                        \
    void name##_crmath(benchmark::State& st) { run1(st, in.x, [](long double a) { return ours(a); }); } \
    void name##_crmath_bits(benchmark::State& st)                                            \
    {                                                                                        \
        run1(st, in.xb, [](xmath::crmath::bits80 a) { return ours(a).significand; });     \
    }                                                                                        \
    void name##_glibc_l(benchmark::State& st) { run1(st, in.x, [](long double a) { return ld(a); }); }  \
    void name##_glibc_d(benchmark::State& st) { run1(st, in.xd, [](double a) { return d(a); }); }        \
    BENCHMARK(name##_crmath);                                                                \
    BENCHMARK(name##_crmath_bits);                                                           \
    BENCHMARK(name##_glibc_l);                                                               \
    BENCHMARK(name##_glibc_d);

UNARY(exp, exp_in, xmath::crmath::exp, expl, std::exp)
UNARY(log, log_in, xmath::crmath::log, logl, std::log)

void pow_crmath(benchmark::State& st)
{
    run2(st, pow_in.x, pow_in.y, [](long double a, long double b) { return xmath::crmath::pow(a, b); });
}
void pow_crmath_bits(benchmark::State& st)
{
    run2(st, pow_in.xb, pow_in.yb, [](xmath::crmath::bits80 a, xmath::crmath::bits80 b) {
        return xmath::crmath::pow(a, b).significand;
    });
}
void pow_glibc_l(benchmark::State& st)
{
    run2(st, pow_in.x, pow_in.y, [](long double a, long double b) { return powl(a, b); });
}
void pow_glibc_d(benchmark::State& st)
{
    run2(st, pow_in.xd, pow_in.yd, [](double a, double b) { return std::pow(a, b); });
}
BENCHMARK(pow_crmath);
BENCHMARK(pow_crmath_bits);
BENCHMARK(pow_glibc_l);
BENCHMARK(pow_glibc_d);

}  // namespace

BENCHMARK_MAIN();
