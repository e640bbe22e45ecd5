// Generates lib/crmath/exp_log_pow_tables.hpp: the constants and tables of
// crmath's exp, log and pow, computed with MPFR at 600 bits and rounded
// once to the formats they are stored in. Also checks the properties the
// error analyses rely on (sizes of split constants, bounds on the reduced
// arguments) and fails if one does not hold.
//
//   g++ -O2 -std=c++17 tools/crmath-gen/exp_log_pow.cpp -lmpfr -lgmp -o gen
//   ./gen > lib/crmath/exp_log_pow_tables.hpp
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr mpfr_prec_t prec = 600;

struct big {
    mpfr_t v;
    big() { mpfr_init2(v, prec); mpfr_set_ui(v, 0, MPFR_RNDN); }
    explicit big(double d) { mpfr_init2(v, prec); mpfr_set_d(v, d, MPFR_RNDN); }
    big(const big& o) { mpfr_init2(v, prec); mpfr_set(v, o.v, MPFR_RNDN); }
    big& operator=(const big& o) { mpfr_set(v, o.v, MPFR_RNDN); return *this; }
    ~big() { mpfr_clear(v); }
};

big operator+(const big& a, const big& b) { big r; mpfr_add(r.v, a.v, b.v, MPFR_RNDN); return r; }
big operator-(const big& a, const big& b) { big r; mpfr_sub(r.v, a.v, b.v, MPFR_RNDN); return r; }
big operator*(const big& a, const big& b) { big r; mpfr_mul(r.v, a.v, b.v, MPFR_RNDN); return r; }
big operator/(const big& a, const big& b) { big r; mpfr_div(r.v, a.v, b.v, MPFR_RNDN); return r; }
big ln2() { big r; mpfr_const_log2(r.v, MPFR_RNDN); return r; }
big log(const big& a) { big r; mpfr_log(r.v, a.v, MPFR_RNDN); return r; }
big exp2(const big& a) { big r; mpfr_exp2(r.v, a.v, MPFR_RNDN); return r; }
double to_d(const big& a) { return mpfr_get_d(a.v, MPFR_RNDN); }
double absd(const big& a) { return std::fabs(to_d(a)); }

// a rounded to `bits` significant bits (toward zero when `trunc`).
big round_bits(const big& a, int bits, bool trunc = false)
{
    mpfr_t t;
    mpfr_init2(t, bits);
    mpfr_set(t, a.v, trunc ? MPFR_RNDZ : MPFR_RNDN);
    big r;
    mpfr_set(r.v, t, MPFR_RNDN);
    mpfr_clear(t);
    return r;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

std::string hexd(double d)
{
    char s[64];
    std::snprintf(s, sizeof s, "%a", d);
    return s;
}

// "{hi, lo}": hi = a rounded to double, lo = the rest rounded.
std::string dd(const big& a)
{
    const double hi = to_d(a);
    return "{" + hexd(hi) + ", " + hexd(to_d(a - big(hi))) + "}";
}

// "{{w0, w1, w2, w3}, e, neg}": the 256-bit mp nearest to a.
std::string mp(const big& a)
{
    if (mpfr_zero_p(a.v))
        return "{{0, 0, 0, 0}, 0, false}";
    long e = mpfr_get_exp(a.v) - 1;   // exponent of the leading bit
    mpfr_t t;
    mpfr_init2(t, 256);
    mpfr_abs(t, a.v, MPFR_RNDN);      // rounds to 256 bits
    e = mpfr_get_exp(t) - 1;          // may have carried into the next binade
    mpz_t z;
    mpz_init(z);
    mpfr_mul_2si(t, t, 255 - e, MPFR_RNDN);
    mpfr_get_z(z, t, MPFR_RNDN);
    std::string s = "{{";
    for (int i = 0; i < 4; ++i) {
        mpz_t q;
        mpz_init(q);
        mpz_tdiv_q_2exp(q, z, 64 * i);
        const unsigned long long w = mpz_get_ui(q) & ~0ull;
        mpz_clear(q);
        char b[40];
        std::snprintf(b, sizeof b, "0x%016llxu", w);
        s += b;
        s += i < 3 ? ", " : "}, ";
    }
    mpz_clear(z);
    mpfr_clear(t);
    return s + std::to_string(e) + ", " + (mpfr_signbit(a.v) ? "true" : "false") + "}";
}

int sig_bits(double d)
{
    if (d == 0)
        return 0;
    int e;
    double m = std::frexp(std::fabs(d), &e);
    int n = 0;
    while (m != 0) {
        m = m * 2 - std::floor(m * 2);
        ++n;
    }
    return n;
}

void gen_exp()
{
    std::printf("// exp: k = round(x 2^12 / ln2), x = k ln2 / 2^12 + r.\n");
    const big c = ln2() / big(4096.0);
    const big c1 = round_bits(c, 26, true);
    const big c2 = round_bits(c - c1, 26);
    const big c3 = round_bits(c - c1 - c2, 53);
    // k (C - c1) < 2^-12 for |k| < 2^26.01 (see exp.cpp).
    if (!(to_d(c - c1) > 0 && to_d(c - c1) < std::ldexp(1.0, -38)))
        fail("exp: C - c1 not in (0, 2^-38)");
    if (sig_bits(to_d(c1)) > 26 || sig_bits(to_d(c2)) > 26)
        fail("exp: C1, C2 wider than 26 bits");
    std::printf("inline constexpr double exp_inv_c = %s;   // 2^12 / ln2\n",
                hexd(to_d(big(4096.0) / ln2())).c_str());
    std::printf("inline constexpr double exp_c1 = %s;   // ln2 / 2^12, 26 bits\n", hexd(to_d(c1)).c_str());
    std::printf("inline constexpr double exp_c2 = %s;   // 26 bits\n", hexd(to_d(c2)).c_str());
    std::printf("inline constexpr double exp_c3 = %s;\n", hexd(to_d(c3)).c_str());
    std::printf("// |ln2/2^12 - (c1 + c2 + c3)| < 2^%.1f\n",
                std::log2(absd(c - c1 - c2 - c3)));
    std::printf("inline constexpr double exp_inv_ln2 = %s;\n", hexd(to_d(big(1.0) / ln2())).c_str());
    std::printf("// 2^(i/64) and 2^(i/4096), i = 0..63, as double-doubles.\n");
    std::printf("inline constexpr dd exp_t1[64] = {\n");
    for (int i = 0; i < 64; ++i)
        std::printf("    %s,\n", dd(exp2(big(i) / big(64.0))).c_str());
    std::printf("};\ninline constexpr dd exp_t2[64] = {\n");
    for (int i = 0; i < 64; ++i)
        std::printf("    %s,\n", dd(exp2(big(i) / big(4096.0))).c_str());
    std::printf("};\n");
    std::printf("inline constexpr mp mp_ln2 = %s;\n\n", mp(ln2()).c_str());
}

void gen_log()
{
    // First step: i1 = the 7 bits after m's leading bit. t = m (i1 < 54)
    // or m/2 (i1 >= 54, the exponent raised by one), so t is in
    // [0.71, 1.43); c1 = C1/2^11 or C1/2^10, about 1/t, and
    // 1 + r1 = t c1 = m C1 2^-74 exactly.
    std::printf("// log, first step: i1 = the 7 bits after the leading bit of the significand.\n");
    std::printf("inline constexpr int log_halve = 54;   // i1 >= this: t = m/2\n");
    double r1max = 0;
    std::string c1s, l1s, l1mp;
    for (int i = 0; i < 128; ++i) {
        const bool halve = i >= 54;
        const big lo = (big(1.0) + big(i) / big(128.0)) / big(halve ? 2.0 : 1.0);
        const big hi = (big(1.0) + big(i + 1) / big(128.0)) / big(halve ? 2.0 : 1.0);
        const big mid = (lo + hi) / big(2.0);
        const double scale = halve ? 1024.0 : 2048.0;
        long C = i == 0 ? 2048 : i == 127 ? 1024 : std::lround(to_d(big(scale) / mid));
        const big c1 = big(double(C)) / big(scale);
        r1max = std::fmax(r1max, std::fmax(absd(lo * c1 - big(1.0)), absd(hi * c1 - big(1.0))));
        c1s += (i % 8 == 0 ? "\n    " : " ") + std::to_string(C) + ",";
        const big l = big(0.0) - log(c1);
        l1s += "    " + dd(l) + ",\n";
        l1mp += "    " + mp(l) + ",\n";
    }
    if (!(r1max <= 1.0 / 128))   // 2^-7 only at the excluded top of i1 = 0
        fail("log: |r1| above 2^-7");
    std::printf("// |r1| < 2^%.3f\n", std::log2(r1max));
    std::printf("inline constexpr std::uint16_t log_c1[128] = {%s\n};\n", c1s.c_str());
    std::printf("// -log(c1)\ninline constexpr dd log_l1[128] = {\n%s};\n", l1s.c_str());

    // Second step: i2 = round(r1 2^14) in [-128, 128], c2 = C2 / 2^20 about
    // 1/(1 + i2 2^-14), 1 + r2 = (1 + r1) c2 = m C1 C2 2^-94 exactly.
    std::printf("// log, second step: i2 = round(r1 2^14), entry i2 + 128.\n");
    double r2max = 0;
    std::string c2s, l2s, l2mp;
    for (int j = -128; j <= 128; ++j) {
        const long C = std::lround(to_d(big(1048576.0) / (big(1.0) + big(j) / big(16384.0))));
        const big c2 = big(double(C)) / big(1048576.0);
        for (double s : {-0.5, 0.5}) {
            const big r1 = (big(double(j)) + big(s)) / big(16384.0);
            if (std::fabs(to_d(r1)) <= r1max)
                r2max = std::fmax(r2max, absd((big(1.0) + r1) * c2 - big(1.0)));
        }
        c2s += ((j + 128) % 8 == 0 ? "\n    " : " ") + std::to_string(C) + ",";
        const big l = big(0.0) - log(c2);
        l2s += "    " + dd(l) + ",\n";
        l2mp += "    " + mp(l) + ",\n";
    }
    if (!(r2max < std::ldexp(1.0, -14) * 0.52))
        fail("log: |r2| not below 0.52 2^-14");
    std::printf("// |r2| < 2^%.3f\n", std::log2(r2max));
    std::printf("inline constexpr std::uint32_t log_c2[257] = {%s\n};\n", c2s.c_str());
    std::printf("// -log(c2)\ninline constexpr dd log_l2[257] = {\n%s};\n", l2s.c_str());

    // E ln2 for |E| < 2^15: E ln2_hi and E ln2_mid are exact.
    const big h = round_bits(ln2(), 38), mid = round_bits(ln2() - h, 38);
    const big lo = round_bits(ln2() - h, 53), lo2 = round_bits(ln2() - h - mid, 53);
    if (sig_bits(to_d(h)) > 38 || sig_bits(to_d(mid)) > 38)
        fail("log: ln2 parts wider than 38 bits");
    std::printf("// ln2 = hi + lo (|error| < 2^%.1f) = hi + mid + lo2 (|error| < 2^%.1f);\n",
                std::log2(absd(ln2() - h - lo)), std::log2(absd(ln2() - h - mid - lo2)));
    std::printf("// hi and mid have 38 bits.\n");
    std::printf("inline constexpr double log_ln2_hi = %s;\n", hexd(to_d(h)).c_str());
    std::printf("inline constexpr double log_ln2_lo = %s;\n", hexd(to_d(lo)).c_str());
    std::printf("inline constexpr double log_ln2_mid = %s;\n", hexd(to_d(mid)).c_str());
    std::printf("inline constexpr double log_ln2_lo2 = %s;\n", hexd(to_d(lo2)).c_str());
    const big third = big(1.0) / big(3.0);
    std::printf("// 1/3 = log_third_hi + log_third_lo + O(2^-110)\n");
    std::printf("inline constexpr double log_third_hi = %s;\n", hexd(to_d(third)).c_str());
    std::printf("inline constexpr double log_third_lo = %s;\n", hexd(to_d(third - big(to_d(third)))).c_str());
    std::printf("inline constexpr mp log_l1_mp[128] = {\n%s};\n", l1mp.c_str());
    std::printf("inline constexpr mp log_l2_mp[257] = {\n%s};\n\n", l2mp.c_str());
}

}  // namespace

int main()
{
    std::printf("// Generated by tools/crmath-gen/exp_log_pow.cpp: do not edit.\n");
    std::printf("// Constants and tables of exp, log and pow (see exp.cpp, log.cpp, pow.cpp).\n");
    std::printf("#pragma once\n\n#include <cstdint>\n\n#include \"dd.hpp\"\n#include \"mp.hpp\"\n\n");
    std::printf("namespace xmath::crmath::detail {\n\n");
    gen_exp();
    gen_log();
    std::printf("}  // namespace xmath::crmath::detail\n");
    return 0;
}
