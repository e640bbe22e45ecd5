// The viewers' pictures: the whole scan on the memory screen, polls and
// plots included, against the bare per-pixel iterations over the same
// 64,000 points; and, where there is a display, a picture in a window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "orbitfill.hpp"
#include "palette.hpp"
#include "rootbasin.hpp"
#include "scan.hpp"
#include "xmath/ext.hpp"
#include "xmath/screen.hpp"

namespace {

using namespace xmath::viewers;
using xmath::ext;

int orbitfill_passes(float x, float y)
{
    const int k = orbitfill_escape(x, y);
    return k ? k : colour_count;
}

int rootbasin_passes(float x, float y)
{
    const int k = rootbasin_steps(x, y, rootbasin_tolerance());
    return k ? k : colour_count;
}

struct viewer {
    pixel_rule colour;
    pixel_rule passes;   // passes run for the point, escaping or not
};

const viewer orbitfill{orbitfill_colour, orbitfill_passes};
const viewer rootbasin{rootbasin_colour, rootbasin_passes};

// Calls f(x, y) at the sample points in the order of the scan.
template <class F>
void each_point(F f)
{
    const float dx = column_step();
    const float dy = row_step();
    for (int row = 0; row <= last_row; ++row) {
        const float y = xmath::to_sgl(ext(row) * dy + ymin);
        for (int col = 0; col <= last_column; ++col)
            f(xmath::to_sgl(ext(col) * dx + xmin), y);
    }
}

std::int64_t picture_passes(const viewer& v)
{
    std::int64_t n = 0;
    each_point([&](float x, float y) { n += v.passes(x, y); });
    return n;
}

void bare(const viewer& v)
{
    int sum = 0;
    each_point([&](float x, float y) { sum += v.colour(x, y); });
    benchmark::DoNotOptimize(sum);
}

void scan_in_memory(const viewer& v)
{
    xmath::use_memory_screen();
    xmath::set_graphics_mode(screen_mode);
    draw_picture(v.colour);
}

void count_passes(benchmark::State& state, const viewer& v)
{
    const auto passes = double(picture_passes(v));
    state.counters["passes"] = passes;
    state.counters["per_pass"] =
        benchmark::Counter(passes, benchmark::Counter::kIsIterationInvariantRate |
                                       benchmark::Counter::kInvert);
}

void BM_bare(benchmark::State& state, const viewer& v)
{
    for (auto _ : state)
        bare(v);
    count_passes(state, v);
}

void BM_scan(benchmark::State& state, const viewer& v)
{
    for (auto _ : state)
        scan_in_memory(v);
    count_passes(state, v);
}

// The scan alone, with a rule that computes nothing: its polls and plots
// are the whole of the overhead, a figure that noise does not drown.
void BM_scan_only(benchmark::State& state)
{
    const pixel_rule nothing = [](float, float) { return 0; };
    for (auto _ : state)
        scan_in_memory(viewer{nothing, nothing});
}

// Both in turn, so that a busy machine slows them alike.
void BM_scan_overhead(benchmark::State& state, const viewer& v)
{
    using clock = std::chrono::steady_clock;
    clock::duration bare_time{}, scan_time{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        bare(v);
        const auto t1 = clock::now();
        scan_in_memory(v);
        scan_time += clock::now() - t1;
        bare_time += t1 - t0;
    }
    state.counters["overhead_%"] = 100.0 * double((scan_time - bare_time).count()) / double(bare_time.count());
}

// A window opens at the first set_graphics_mode that is not preceded by
// use_memory_screen, and later calls reuse it.
void BM_window(benchmark::State& state, const viewer& v)
{
    xmath::set_graphics_mode(screen_mode);
    for (auto _ : state)
        draw_picture(v.colour);
    count_passes(state, v);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // First: once the memory screen is up the window would not open.
    if (std::getenv("DISPLAY")) {
        benchmark::RegisterBenchmark("window/orbitfill", BM_window, orbitfill)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("window/rootbasin", BM_window, rootbasin)->Unit(benchmark::kMillisecond);
    }
    for (const auto& [name, v] : {std::pair{"orbitfill", orbitfill}, std::pair{"rootbasin", rootbasin}}) {
        const std::string n = name;
        benchmark::RegisterBenchmark(("scan/" + n).c_str(), BM_scan, v)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bare/" + n).c_str(), BM_bare, v)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("scan_overhead/" + n).c_str(), BM_scan_overhead, v)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("scan_only", BM_scan_only)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
