// Accuracy of every routine against a reference computed with MPFR and MPC
// at 256 bits, beside the C library's float and double functions on the
// same inputs.
//
//   xmath_accuracy tables [samples per region]   markdown tables on stdout
//   xmath_accuracy maps DIR                      heat maps DIR/<name>.png
//
// The error of a result part is |computed - exact| in units of the last
// place of the exact value in the result's precision (the ulp of a zero or
// subnormal exact value is the smallest subnormal). Complex results are
// measured part by part. Inputs where a routine faults are counted, not
// measured; so are inputs where the C library returns a non-finite value.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "heat_map.hpp"
#include "reference.hpp"
#include "routines.hpp"

namespace {

using namespace accuracy;

struct stat {
    std::vector<double> e;
    void add(double v) { e.push_back(v); }
    std::string show()
    {
        if (e.empty())
            return "-";
        auto mid = e.begin() + e.size() / 2;
        std::nth_element(e.begin(), mid, e.end());
        const double med = *mid;
        const double mx = *std::max_element(e.begin(), e.end());
        char buf[64];
        auto fmt = [](char* b, double x) {
            if (std::isinf(x))
                return std::sprintf(b, "inf");
            if (x < 1000)
                return std::sprintf(b, "%.3g", x);
            return std::sprintf(b, "%.1e", x);
        };
        int k = fmt(buf, mx);
        k += std::sprintf(buf + k, " / ");
        fmt(buf + k, med);
        return buf;
    }
};

void tables(long samples)
{
    mp& w = work();
    auto header = [](const char* title) {
        std::printf("### %s\n\n| routine | region | prec | inputs | ours: faults |"
                    " ours: real part max / median | ours: imag part max / median |"
                    " C: non-finite | C: real part max / median | C: imag part max / median |\n"
                    "|---|---|---|--:|--:|--:|--:|--:|--:|--:|\n", title);
    };
    header("Real routines");
    std::mt19937_64 g(12122026);
    for (routine& r : routines()) {
        if (r.name == "cmul") {
            std::printf("\n");
            header("Complex routines (cabs: the modulus only)");
        }
        for (const region& reg : r.regions) {
            for (int single = 1; single >= 0; --single) {
                const auto& args = (single || reg.dbl.empty()) ? reg.sgl : reg.dbl;
                stat ore, oim, cre, cim;
                long faults = 0, c_bad = 0, n = 0, skipped = 0;
                for (long i = 0; i < samples; ++i) {
                    double a[4] = {0, 0, 0, 0};
                    for (std::size_t k = 0; k < args.size(); ++k) {
                        a[k] = draw(g, args[k]);
                        if (single)
                            a[k] = static_cast<float>(a[k]);
                    }
                    r.ref(a, w.r[2], w.r[3]);
                    if (out_of_range(w.r[2], single) || (r.complex && out_of_range(w.r[3], single))) {
                        ++skipped;
                        continue;
                    }
                    ++n;
                    double re, im;
                    if ((single ? r.sgl : r.dbl)(a, re, im)) {
                        ore.add(ulps(re, w.r[2], single));
                        if (r.complex)
                            oim.add(ulps(im, w.r[3], single));
                    } else {
                        ++faults;
                    }
                    const run_fn& c = single ? r.cf : r.cd;
                    if (c && r.c_ref)
                        r.c_ref(a, w.r[2], w.r[3]);
                    if (c && c(a, re, im)) {
                        if (!std::isfinite(re) || (r.complex && !std::isfinite(im))) {
                            ++c_bad;
                        } else {
                            cre.add(ulps(re, w.r[2], single));
                            if (r.complex)
                                cim.add(ulps(im, w.r[3], single));
                        }
                    }
                }
                std::string name = reg.name;
                if (skipped)
                    name += " (" + std::to_string(skipped) + " left out: exact result beyond the range)";
                std::printf("| %s | %s | %s | %ld | %ld | %s | %s | %ld | %s | %s |\n", r.name.c_str(),
                            name.c_str(), single ? "sgl" : "dbl", n, faults, ore.show().c_str(),
                            r.complex ? oim.show().c_str() : "", c_bad, cre.show().c_str(),
                            r.complex ? cim.show().c_str() : "");
                std::fflush(stdout);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "tables")
        tables(argc > 2 ? std::atol(argv[2]) : 20000);
    else if (mode == "maps" && argc > 2)
        return maps(argv[2]);
    else {
        std::fprintf(stderr, "usage: xmath_accuracy tables [samples] | maps DIR\n");
        return 2;
    }
    return 0;
}
