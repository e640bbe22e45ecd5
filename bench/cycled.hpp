// The benchmarks' common loop: the inputs are pre-generated, n_inputs of
// each set, and a benchmark calls f(i) for i = 0, 1, ..., n_inputs - 1,
// then again from 0.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace xmath::bench {

constexpr std::size_t n_inputs = 4096;  // a power of two, for the index mask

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

}  // namespace xmath::bench
