// crmath's atan beside the C library's atanl and atan on the same
// arguments, in one run (ours on long double and on the format's bits): uniform in [-10, 10] with all 64 bits of the
// significand random (the double function gets them rounded to double),
// and in ranges that take the kernel's other paths.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "xmath/crmath.hpp"

namespace {

constexpr std::size_t n_inputs = 4096;   // a power of two, for the index mask

struct inputs {
    std::vector<long double> ld;
    std::vector<xmath::crmath::bits80> b;   // the same values
    std::vector<double> d;
};

// Uniform in [lo, hi], or in the logarithm of the magnitude over [lo, hi]
// with a random sign when log is set; the low 11 bits of each significand
// random too.
const inputs* make(double lo, double hi, bool log, unsigned seed)
{
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(log ? std::log(lo) : lo, log ? std::log(hi) : hi);
    auto* in = new inputs;   // lives as long as the registered benchmarks
    for (std::size_t i = 0; i < n_inputs; ++i) {
        double v = u(g);
        if (log)
            v = (g() & 1) ? std::exp(v) : -std::exp(v);
        long double x = v;
        std::uint64_t m;
        std::memcpy(&m, &x, 8);
        m = v == 0 ? 0 : (m & ~std::uint64_t(0x7ff)) | (g() & 0x7ff);
        std::memcpy(&x, &m, 8);
        in->ld.push_back(x);
        xmath::crmath::bits80 b;
        std::memcpy(&b.significand, &x, 8);
        std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
        in->b.push_back(b);
        in->d.push_back(static_cast<double>(x));
    }
    return in;
}

template <class F>
void add(const std::string& name, F f)
{
    benchmark::RegisterBenchmark(name.c_str(), [f](benchmark::State& st) {
        std::size_t i = 0;
        for (auto _ : st) {
            f(i);
            i = (i + 1) & (n_inputs - 1);
        }
    });
}

void add_range(const std::string& range, const inputs* in)
{
    add("crmath_atan/" + range,
        [in](std::size_t i) { benchmark::DoNotOptimize(xmath::crmath::atan(in->ld[i])); });
    add("crmath_atan_bits80/" + range,
        [in](std::size_t i) { benchmark::DoNotOptimize(xmath::crmath::atan(in->b[i])); });
    add("atanl/" + range, [in](std::size_t i) { benchmark::DoNotOptimize(::atanl(in->ld[i])); });
    add("atan/" + range, [in](std::size_t i) { benchmark::DoNotOptimize(::atan(in->d[i])); });
}

}  // namespace

int main(int argc, char** argv)
{
    add_range("[-10,10]", make(-10, 10, false, 1));
    add_range("[-1,1]", make(-1, 1, false, 2));
    add_range("|x|_in_[2^-30,2^60]", make(0x1p-30, 0x1p60, true, 3));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
