// splitmix64: a seeded 64-bit generator with the same output on every
// machine and standard library. The tools draw their inputs from it, never
// from <random>'s distributions, whose output differs between libraries.
#pragma once

#include <cstdint>

namespace xmath {

class splitmix64 {
public:
    explicit splitmix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t operator()()
    {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    // A number in [lo, hi], the modulo's slight bias aside.
    int between(int lo, int hi) { return lo + int((*this)() % unsigned(hi - lo + 1)); }
    bool coin() { return (*this)() >> 63; }

private:
    std::uint64_t state_;
};

}  // namespace xmath
