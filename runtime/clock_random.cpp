// The clock and the pseudo-random generator.
#include <bit>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>

#include "xmath/console.hpp"

namespace xmath {
namespace {

std::mt19937 generator;

}  // namespace

float clock_seconds()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto hundredths =
        duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    const long whole = (local.tm_hour * 60L + local.tm_min) * 60 + local.tm_sec;
    return float((whole * 100 + hundredths) / 100.0L);
}

void seed_random(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::seed_seq seq{std::uint32_t(bits), std::uint32_t(bits >> 32)};
    generator.seed(seq);
}

// 24 random bits make a single exactly, so the value is below 1.
float random_unit()
{
    return float(generator() >> 8) * 0x1p-24f;
}

}  // namespace xmath
