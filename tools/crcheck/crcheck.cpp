// Checks crmath against MPFR: every result must be the exact value rounded
// once to the 80-bit format. Per function, the random arguments are shared
// among zones (tiny, around 1, near the hard spots of each function), then
// the special arguments and the file of published hard cases are checked.
// Prints per zone the cases, the wrong results, the share of calls that
// needed the accurate phase and the cases it could not decide; exits 1 on
// any wrong or undecided result.
//
//   crcheck [--count N] [--accurate] [--seed S] [--hardcases DIR] [FUNCTION...]
//
// --count N     random arguments per function (default 10^7, 10^6 with
//               --accurate)
// --accurate    skip the fast phase, so every call takes the accurate one
// --hardcases   the directory of hard-case files (default: the one beside
//               the source tree)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "checks.hpp"
#include "mpfr80.hpp"

namespace crcheck {
namespace {

namespace ref = xmath::crmath::reference;
namespace probe = xmath::crmath::probe;

struct tally {
    unsigned long long cases = 0, wrong = 0, accurate = 0, undecided = 0;
};

std::string hex(bits80 b)
{
    char s[48];
    std::snprintf(s, sizeof s, "0x%04x:%016llx", b.sign_exponent,
                  (unsigned long long)b.significand);
    return s;
}

// Checks one argument; prints the first few wrong results.
bool check_one(const function_check& f, const args& a, mpfr_t x, mpfr_t y, tally& t)
{
    ref::set_bits80(x, a.x);
    ref::set_bits80(y, a.y);
    const auto acc0 = probe::stats.accurate[f.id], und0 = probe::stats.undecided[f.id];
    const bits80 ours = f.ours(a.x, a.y);
    t.accurate += probe::stats.accurate[f.id] - acc0;
    t.undecided += probe::stats.undecided[f.id] - und0;
    const bits80 want = ref::rounded([&](mpfr_t r) { return f.mpfr(r, x, y); });
    ++t.cases;
    if (ref::same(ours, want))
        return true;
    if (++t.wrong <= 10)
        std::printf("  WRONG %s(%s%s%s) = %s, exact rounding %s\n", f.name, hex(a.x).c_str(),
                    f.id == probe::pow ? ", " : "", f.id == probe::pow ? hex(a.y).c_str() : "",
                    hex(ours).c_str(), hex(want).c_str());
    return false;
}

void print_row(const char* fn, const std::string& zone, const tally& t)
{
    std::printf("%-6s %-46s %11llu %6llu %10.5f%% %6llu\n", fn, zone.c_str(), t.cases, t.wrong,
                t.cases ? 100.0 * double(t.accurate) / double(t.cases) : 0.0, t.undecided);
}

}  // namespace
}  // namespace crcheck

int main(int argc, char** argv)
{
    using namespace crcheck;
    long long count = -1;
    unsigned long long seed = 1;
    std::string hard_dir = XMATH_HARDCASES_DIR;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--count" && i + 1 < argc)
            count = std::atoll(argv[++i]);
        else if (a == "--accurate")
            probe::stats.force_accurate = true;
        else if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 0);
        else if (a == "--hardcases" && i + 1 < argc)
            hard_dir = argv[++i];
        else if (a[0] != '-')
            only.push_back(a);
        else {
            std::fprintf(stderr,
                         "usage: crcheck [--count N] [--accurate] [--seed S] [--hardcases DIR] "
                         "[FUNCTION...]\n");
            return 2;
        }
    }
    if (count < 0)
        count = probe::stats.force_accurate ? 1000000 : 10000000;

    std::vector<function_check> checks;
    add_exp_log_pow(checks);
    add_trig(checks);
    add_atan(checks);

    std::printf("%s phase, %lld random arguments per function, seed %llu\n",
                probe::stats.force_accurate ? "accurate" : "fast", count, seed);
    std::printf("%-6s %-46s %11s %6s %11s %6s\n", "fn", "zone", "cases", "wrong", "accurate",
                "undec");
    unsigned long long bad = 0;
    mpfr_t x, y;
    mpfr_inits2(64, x, y, (mpfr_ptr)0);
    const auto start = std::chrono::steady_clock::now();
    for (const function_check& f : checks) {
        if (!only.empty() && std::find(only.begin(), only.end(), f.name) == only.end())
            continue;
        rng g(seed);
        tally all;
        const auto add = [&](const std::string& zone, const tally& t) {
            print_row(f.name, zone, t);
            all.cases += t.cases;
            all.wrong += t.wrong;
            all.accurate += t.accurate;
            all.undecided += t.undecided;
        };
        for (std::size_t z = 0; z < f.zones.size(); ++z) {
            const long long n = count / (long long)f.zones.size() +
                                ((long long)z < count % (long long)f.zones.size());
            tally t;
            for (long long i = 0; i < n; ++i)
                check_one(f, f.zones[z].draw(g), x, y, t);
            add(f.zones[z].name, t);
        }
        tally t;
        for (const args& a : f.specials)
            check_one(f, a, x, y, t);
        add("special arguments", t);
        if (f.hardcases) {
            const std::string path = hard_dir + "/" + f.hardcases;
            std::ifstream in(path);
            if (!in) {
                std::printf("  cannot read %s\n", path.c_str());
                ++bad;
            }
            tally h;
            for (std::string line; std::getline(in, line);)
                if (!line.empty())
                    check_one(f, {parse(line.c_str()), {}}, x, y, h);
            add(std::string("hard cases (") + f.hardcases + ")", h);
        }
        print_row(f.name, "all", all);
        bad += all.wrong + all.undecided;
    }
    mpfr_clears(x, y, (mpfr_ptr)0);
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s in %.1f s\n", bad ? "FAILED" : "all correctly rounded", secs);
    return bad ? 1 : 0;
}
