// Zones of exp, log and pow.
#include <mpfr.h>

#include <cmath>

#include "checks.hpp"

namespace crcheck {
namespace {

using xmath::crmath::probe::fn;

// The explicit leading bit of an 80-bit significand; make(false, 16383 + k, top) is exactly 2^k.
constexpr std::uint64_t top = std::uint64_t(1) << 63;

// One-argument functions leave y zero; only pow's lambda reads it.
args arg(bits80 x, bits80 y = {}) { return {x, y}; }
bits80 real(double d) { return from_double(d); }
// g() >> 11 keeps 53 random bits, and times 2^-53 gives a fraction in [0, 1) at double resolution,
// so the result spans lo to about hi.
double uniform(rng& g, double lo, double hi) { return lo + (hi - lo) * double(g() >> 11) * 0x1p-53; }
// A random 80-bit value in [lo, hi] (both doubles).
bits80 random_real(rng& g, double lo, double hi)
{
    // A double carries 53 significand bits against 64, so one double unit is 2^11 = 2048 units of
    // the 80-bit format; a random step of -2048 ... 2047 units randomises the bits the double left
    // zero.
    const bits80 b = real(uniform(g, lo, hi));
    return step(b, long(g() % 4096) - 2048);   // fill the low 11 bits
}

// Gives the listed doubles followed by seven fixed values: both infinities, a quiet NaN, and the
// smallest subnormal and largest finite of each sign. An empty list gives just those seven, which
// pow reuses below.
std::vector<args> specials_1(std::initializer_list<double> ds)
{
    std::vector<args> v;
    for (double d : ds)
        v.push_back(arg(real(d)));
    v.push_back(arg(make(false, 0x7fff, top)));          // +inf
    v.push_back(arg(make(true, 0x7fff, top)));           // -inf
    v.push_back(arg(make(false, 0x7fff, top | top >> 1)));   // NaN
    // Exponent field 0 and significand 1 is 2^-16382 times 2^-63, that is 2^-16445.
    v.push_back(arg(make(false, 0, 1)));                 // smallest subnormal
    v.push_back(arg(make(true, 0, 1)));
    v.push_back(arg(make(false, 0x7ffe, ~std::uint64_t(0))));   // largest finite
    v.push_back(arg(make(true, 0x7ffe, ~std::uint64_t(0))));
    return v;
}

}  // namespace

void add_exp_log_pow(std::vector<function_check>& out)
{
    const double ovf = 11356.523406294143949;    // log of the largest finite value
    const double unf = -11355.137111933024058;   // log of the smallest normal
    const double tiny = -11399.498531488461457;  // log of the smallest subnormal

    // The random arguments are split evenly over these seven zones; the specials and the lines of
    // exp.txt are checked on top of them.
    out.push_back({
        "exp", fn::exp,
        [](bits80 x, bits80) { return xmath::crmath::exp(x); },
        [](mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_exp(r, x, MPFR_RNDN); },
        {
            {"tiny and subnormal |x| < 2^-60", [](rng& g) { return arg(random_in(g, -16445, -61)); }},
            {"small 2^-60 <= |x| < 2^-5", [](rng& g) { return arg(random_in(g, -60, -6)); }},
            {"around the shortcut to 1: 2^-72 <= |x| < 2^-36", [](rng& g) { return arg(random_in(g, -72, -37)); }},
            {"around 1: |x| < 4", [](rng& g) { return arg(random_real(g, -4, 4)); }},
            {"whole range", [](rng& g) { return arg(random_real(g, -11410, 11360)); }},
            {"near the overflow threshold", [](rng& g) { return arg(step(real(11356.5234062941439), long(g() % 200000) - 100000)); }},
            {"near the normal and subnormal ends", [](rng& g) {
                 // Centres about the values of unf and tiny, so this zone straddles the normal
                 // limit and the point where exp flushes to zero.
                 const double c = g() & 1 ? -11355.137111933024 : -11399.498531488461;
                 return arg(random_real(g, c - 2, c + 2)); }},
        },
        specials_1({0.0, -0.0, 1.0, -1.0, ovf, unf, tiny, 11357, -11400, -11500, 0x1p-65, -0x1p-65}),
        "exp.txt",
    });

    // Every zone draws with positive set, so log sees no negative or zero random argument; those
    // come only from the specials.
    out.push_back({
        "log", fn::log,
        [](bits80 x, bits80) { return xmath::crmath::log(x); },
        [](mpfr_t r, const mpfr_t x, const mpfr_t) { return mpfr_log(r, x, MPFR_RNDN); },
        {
            {"subnormal x", [](rng& g) { return arg(random_in(g, -16445, -16383, true)); }},
            {"whole range", [](rng& g) { return arg(random_in(g, -16382, 16383, true)); }},
            {"around 1: 1/2 <= x < 2", [](rng& g) { return arg(random_in(g, -1, 0, true)); }},
            {"2^e (1 +- 2^-k), e != 0", [](rng& g) {
                 // A step of up to 2^(64-k) units at 2^e moves x by up to about 2^(e+1-k); k = 64
                 // moves it by exactly one unit.
                 const int k = 1 + int(g() % 64);
                 const int e = 1 + int(g() % 16000);
                 // e is at least 1, so the binade of 1 is left to the next zone.
                 const bits80 v = make(false, 16383 + (g() & 1 ? e : -e), top);
                 return arg(step(v, (g() & 1 ? 1 : -1) * long((g() % (std::uint64_t(1) << (64 - k)) + 1)))); }},
            {"1 +- 2^-k", [](rng& g) {
                 const int k = 1 + int(g() % 64);
                 const bits80 one = make(false, 16383, top);
                 return arg(step(one, (g() & 1 ? 1 : -1) * long((g() % (std::uint64_t(1) << (64 - k)) + 1)))); }},
        },
        specials_1({0.0, -0.0, 1.0, -1.0, 2.0, 0.5, 10.0}),
        nullptr,
    });

    // pow gets no hard-case file and an empty specials list here; the pairs are appended through
    // out.back() after the push.
    out.push_back({
        "pow", fn::pow,
        [](bits80 x, bits80 y) { return xmath::crmath::pow(x, y); },
        [](mpfr_t r, const mpfr_t x, const mpfr_t y) { return mpfr_pow(r, x, y, MPFR_RNDN); },
        {
            {"x, y random, result in range", [](rng& g) {
                 // With |log2 x| up to about 200 and |y| below 40, |y log2 x| stays near 8000 or
                 // less, far inside the range.
                 const bits80 x = random_in(g, -200, 200, true);
                 return arg(x, random_real(g, -40, 40)); }},
            {"whole range of x, |y| < 2^-4", [](rng& g) {
                 return arg(random_in(g, -16445, 16383, true), random_in(g, -70, -5)); }},
            {"integer y", [](rng& g) {
                 // random_in is called without positive here, so negative bases with integer y in
                 // [-512, 511] are drawn.
                 return arg(random_in(g, -40, 40), real(double(std::int64_t(g() % 1024) - 512))); }},
            {"half-integer y", [](rng& g) {
                 return arg(random_in(g, -40, 40, true), real(double(std::int64_t(g() % 256) - 128) + 0.5)); }},
            {"x near 1, large y", [](rng& g) {
                 // One unit at 1 is 2^-63, so |x - 1| stays below about 10^6 2^-63, roughly 2^-43,
                 // while y runs from 2^30 up to 2^63.
                 const bits80 x = step(make(false, 16383, top), long(g() % 2000000) - 1000000);
                 return arg(x, random_in(g, 30, 62)); }},
            {"exact: small integers to integer powers", [](rng& g) {
                 const double x = double(1 + g() % 200) * (g() & 1 ? 1 : -1);
                 return arg(real(x), real(double(std::int64_t(g() % 40) - 20))); }},
            {"exact: squares and powers of two to fractions", [](rng& g) {
                 const double b = double(1 + g() % 100000);
                 const double ys[] = {0.5, 1.5, -0.5, 0.25, 0.75, 2.5, -1.5, 1.25};
                 return arg(real(g() & 1 ? b * b : b * b * b * b), real(ys[g() % 8])); }},
            {"halfway: odd 33-bit x squared", [](rng& g) {
                 // Bits 32 and 0 are forced, so m lies in [2^32, 2^33) and is odd; when m^2 < 2^65
                 // the square has 65 bits with the last set, exactly halfway between two 80-bit
                 // values. The shift by 31 puts m's top bit at bit 63.
                 const std::uint64_t m = (g() >> 31) | (std::uint64_t(1) << 32) | 1;   // 33 bits, odd
                 return arg(make(g() & 1, 16383 + 32 - int(g() % 64), m << 31), real(2.0)); }},
            {"halfway: w^3, (w^2)^(3/2), w odd of 21-22 bits", [](rng& g) {
                 const std::uint64_t w = (g() >> 42) | (std::uint64_t(1) << 20) | 1;
                 const bool sq = g() & 1;
                 const std::uint64_t x = sq ? w * w : w;
                 // bits is the length of x; shifting by 64 - bits normalises it, and an even
                 // exponent offset 2i keeps (w^2 2^-2i)^(3/2) = w^3 2^-3i exact.
                 const int bits = 64 - __builtin_clzll(x);
                 return arg(make(false, 16383 + bits - 1 - 2 * int(g() % 16), x << (64 - bits)),
                            real(sq ? 1.5 : 3.0)); }},
            {"exact results in the subnormal range", [](rng& g) {
                 // Here x = w 2^(-4115-i) with 16-bit odd w, so x^4 = w^4 2^(-16460-4i) lands
                 // about 2^-16400 and below.
                 const std::uint64_t w = (g() >> 49) | (std::uint64_t(1) << 15) | 1;   // 16 bits
                 return arg(make(false, 16383 - 4100 - int(g() % 32), w << 48), real(4.0)); }},
            {"powers of two to n/2^j", [](rng& g) {
                 // k covers every exponent of a positive power of two, subnormal ones included.
                 const int k = int(g() % 32828) - 16445;
                 const int j = int(g() % 5);
                 // lim keeps |n/2^j| times |k| to about 16460, so the result stays near the range;
                 // k = 0 divides by 1 instead of 0.
                 const long lim = (16460L << j) / (k == 0 ? 1 : std::abs(k));
                 const long n = (long(g() % std::uint64_t(lim + 1)) | 1) * (g() & 1 ? 1 : -1);
                 // Below 2^-16382 the value is subnormal: exponent field 0 and a single bit at k +
                 // 16445, e.g. k = -16445 gives significand 1.
                 return arg(make(false, k >= -16382 ? 16383 + k : 0,
                                 k >= -16382 ? top : std::uint64_t(1) << (k + 16445)),
                            real(double(n) / double(1 << j))); }},
            {"results near overflow and underflow", [](rng& g) {
                 // x^y near 2^16384 or 2^-16445: y about that exponent over log2 x.
                 const double xd = uniform(g, 2, 1 << 20);
                 // y is about 16384 / log2 x or -16445 / log2 x, so x^y lands near 2^16384 or
                 // 2^-16445; the factor 0.999 ... 1.001 spreads it to either side.
                 const double yd = (g() & 1 ? 16384.0 : -16445.0) / std::log2(xd);
                 return arg(step(real(xd), long(g() % 4096) - 2048), real(yd * uniform(g, 0.999, 1.001))); }},
        },
        {},
        nullptr,
    });
    // pow's table of special cases: every pair of notable values.
    const double vals[] = {0.0, -0.0, 1.0, -1.0, 2.0, -2.0, 0.5, -0.5, 3.0, -3.0, 1.5, -1.5};
    // Twelve doubles plus the seven fixed values give 19 bases and 19 exponents, 361 pairs in all.
    std::vector<bits80> ps;
    for (double d : vals)
        ps.push_back(from_double(d));
    for (const args& a : specials_1({}))
        ps.push_back(a.x);
    for (bits80 x : ps)
        for (bits80 y : ps)
            out.back().specials.push_back(arg(x, y));
    // Exact powers of two at the ends of the range: 2^-16446 is half the
    // smallest subnormal (a tie, to 0), 2^-16445 the smallest subnormal,
    // 2^16384 overflows.
    const auto pow2_bits = [](bool neg, int k) {
        // Same construction as the subnormal branch above, with a sign.
        return k >= -16382 ? make(neg, 16383 + k, top) : make(neg, 0, std::uint64_t(1) << (k + 16445));
    };
    // For example 2^-8223 squared is 2^-16446, the tie; 2^8192 squared is 2^16384; 2^-16444 to the
    // 1/2 is 2^-8222.
    for (auto [k, y] : {std::pair{-8223, 2.0}, {-8223, -2.0}, {-16445, 1.0}, {-16445, -1.0},
                        {-5482, 3.0}, {-5481, 3.0}, {8192, 2.0}, {-10964, 1.5}, {-10963, 1.5},
                        {-16444, 0.5}, {16383, -1.0}, {-4112, 4.0}, {-4111, 4.0}})
        for (bool neg : {false, true})
            out.back().specials.push_back(arg(pow2_bits(neg, k), real(y)));
}

}  // namespace crcheck
