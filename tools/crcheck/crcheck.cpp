// Checks crmath against MPFR: every result must be the exact value rounded
// once to the 80-bit format. Per function, the random arguments are shared
// among zones (tiny, around 1, near the hard spots of each function), then
// the special arguments and the file of published hard cases are checked.
// Prints per zone the cases, the wrong results, the share of calls that
// needed the accurate phase and the cases it could not decide; exits 1 on
// any wrong or undecided result.
//
//   crcheck [--count N] [--accurate] [--split] [--seed S] [--hardcases DIR] [FUNCTION...]
//
// --count N     random arguments per function (default 10^7, 10^6 with
//               --accurate)
// --accurate    skip the fast phase, so every call takes the accurate one
// --split       the double-double kernels' exact products by Dekker's split,
//               not the fused multiply-add the processor has (x86-64 builds
//               without -mfma, which carry both)
// --hardcases   the directory of hard-case files (default: the one beside
//               the source tree)
// --libc        also check the C library's long double functions on the
//               same arguments, and give both sides' largest error in ulps
//               (where long double is the 80-bit format)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "checks.hpp"
#include "dispatch.hpp"
#include "mpfr80.hpp"

namespace crcheck {
namespace {

namespace ref = xmath::crmath::reference;
namespace probe = xmath::crmath::probe;

struct tally {
    unsigned long long cases = 0, wrong = 0, accurate = 0, undecided = 0, libc_wrong = 0;
    double max_ulp = 0, libc_max_ulp = 0;
};

bool libc_mode = false;

// The C library's long double function of the same name.
long double libc(const char* name, long double x, long double y)
{
    const std::string n = name;
    if (n == "sin") return sinl(x);
    if (n == "cos") return cosl(x);
    if (n == "tan") return tanl(x);
    if (n == "atan") return atanl(x);
    if (n == "exp") return expl(x);
    if (n == "log") return logl(x);
    return powl(x, y);
}

bits80 bits_of(long double v)
{
    bits80 b;
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return b;
}

long double of_bits(bits80 b)
{
    long double v = 0;
    std::memcpy(&v, &b.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &b.sign_exponent, 2);
    return v;
}

// |v - exact| in units of the last place of the exact value (at its
// binade, or the subnormal spacing); 0 where either is not finite.
double ulp_error(bits80 v, const mpfr_t exact)
{
    if (!mpfr_number_p(exact) || (v.sign_exponent & 0x7fff) == 0x7fff)
        return 0;
    mpfr_t d;
    mpfr_init2(d, 256);
    ref::set_bits80(d, v);
    mpfr_sub(d, d, exact, MPFR_RNDN);
    long e = mpfr_zero_p(exact) ? -16382 : mpfr_get_exp(exact) - 1;
    if (e < -16382)
        e = -16382;
    mpfr_mul_2si(d, d, 63 - e, MPFR_RNDN);
    const double r = std::fabs(mpfr_get_d(d, MPFR_RNDN));
    mpfr_clear(d);
    return r;
}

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
    if (libc_mode) {
        mpfr_t exact;
        mpfr_init2(exact, 200);
        f.mpfr(exact, x, y);
        const bits80 theirs = bits_of(libc(f.name, of_bits(a.x), of_bits(a.y)));
        t.libc_wrong += !ref::same(theirs, want);
        t.libc_max_ulp = std::max(t.libc_max_ulp, ulp_error(theirs, exact));
        t.max_ulp = std::max(t.max_ulp, ulp_error(ours, exact));
        mpfr_clear(exact);
    }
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
    std::printf("%-6s %-46s %11llu %6llu %10.5f%% %6llu", fn, zone.c_str(), t.cases, t.wrong,
                t.cases ? 100.0 * double(t.accurate) / double(t.cases) : 0.0, t.undecided);
    if (libc_mode)
        std::printf(" %8.3f %9.4f%% %8.3f", t.max_ulp,
                    t.cases ? 100.0 * double(t.libc_wrong) / double(t.cases) : 0.0, t.libc_max_ulp);
    std::printf("\n");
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
        else if (a == "--split") {
#ifdef XMATH_CRMATH_FMA_DISPATCH
            xmath::crmath::detail::use_fma = false;
#else
            std::fprintf(stderr, "crcheck: this build has one kind of product, no --split\n");
            return 2;
#endif
        } else if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 0);
        else if (a == "--libc") {
#ifndef XMATH_CRMATH_LONG_DOUBLE
            std::fprintf(stderr, "crcheck: --libc needs long double in the 80-bit format\n");
            return 2;
#endif
            libc_mode = true;
        }
        else if (a == "--hardcases" && i + 1 < argc)
            hard_dir = argv[++i];
        else if (a[0] != '-')
            only.push_back(a);
        else {
            std::fprintf(stderr,
                         "usage: crcheck [--count N] [--accurate] [--split] [--libc] [--seed S] [--hardcases DIR] "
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

#if defined(XMATH_CRMATH_FMA_DISPATCH)
    const char* products = xmath::crmath::detail::use_fma ? "fused" : "split";
#elif defined(XMATH_CRMATH_HAS_FMA)
    const char* products = "fused";
#else
    const char* products = "split";
#endif
    std::printf("%s phase, %lld random arguments per function, seed %llu, %s products\n",
                probe::stats.force_accurate ? "accurate" : "fast", count, seed, products);
    std::printf("%-6s %-46s %11s %6s %11s %6s", "fn", "zone", "cases", "wrong", "accurate",
                "undec");
    if (libc_mode)
        std::printf(" %8s %10s %8s", "max ulp", "libc wrong", "libc ulp");
    std::printf("\n");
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
            all.libc_wrong += t.libc_wrong;
            all.max_ulp = std::max(all.max_ulp, t.max_ulp);
            all.libc_max_ulp = std::max(all.libc_max_ulp, t.libc_max_ulp);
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
