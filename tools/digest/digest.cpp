// One hash of everything the two libraries compute over a fixed set of
// inputs, to compare machines and builds: every routine of scalar.hpp and
// complex.hpp, in single and double precision, on
//  - the examples of the tests and the documents;
//  - every pair of a list of special values (zeros of both signs, small
//    whole numbers, right angles in degrees, infinities, a not-a-number);
//  - the values around every fault threshold, each with its two nearest
//    neighbours on either side in the routine's precision: exp overflowing
//    and its reciprocal underflowing, sin/cos/tan beyond 2^31 (in radians and
//    in degrees), the squared modulus out of range in a product, modulus or
//    quotient, the edges of the asin, acosh and atanh domains, the asinh
//    cancellation at -2^32, the integer ranges of roundxy;
//  - 500 seeded random argument lists per argument count and precision,
//    from splitmix64 and built from bits, so the same everywhere.
// The hash (64-bit FNV-1a, byte-order independent) covers each call's
// arguments, its outputs' bits (outputs start at a fixed value, so one
// written before a fault counts) and its fault message.
//
// Usage: xmath_digest [--routines | --calls] [--expect HEX]
//   --routines    also a line per routine, to find where two machines part
//   --calls       also a line per call (arguments, outputs in hex, fault),
//                 to diff two machines' runs where their routines part
//   --expect HEX  exit status 1 unless the digest is HEX
#include <array>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "fnv1a.hpp"
#include "splitmix64.hpp"
#include "xmath/complex.hpp"
#include "xmath/scalar.hpp"

namespace {

template <class T>
std::uint64_t bits(T v)
{
    if constexpr (sizeof(T) == 8)
        return std::bit_cast<std::uint64_t>(v);
    else if constexpr (sizeof(T) == 4)
        return std::bit_cast<std::uint32_t>(v);
    else
        return std::uint64_t(v) & (~std::uint64_t(0) >> (64 - 8 * sizeof(T)));
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Single arguments of the examples and the special values.
constexpr double examples1[] = {
    -1.5, 1.0000000000000002, 1.0000001, 0.9999999999999999, -4294967295.0, 1.7e308,
    -1.3e11, 1.2e11, 1e12, 1e10, 709.7, 710, -710.4, -710.6, -746, -105, 88.7, -88.7,
    -88.8, 89, -89, -89.5, 100, 20, 1e300, 1e-300, 0.5235988, -2.0943951023931953,
    1.5707963267948966, 3.141592653589793, 6.283185307179586, 30, 45, 60, 270, 360,
};
constexpr double specials[] = {0, -0.0, 1, -1, 0.5, -0.5, 2, -2, 3, 4, 10, 90, -90, 180, 1e-30,
                               inf, -inf, nan};

// The thresholds, double's and single's, each the first value past the
// edge (both precisions use both lists).
constexpr double thresholds[] = {
    0x1.62e42fefa39fp+9, 0x1.62e43p+6,            // exp(x) overflows
    -0x1.633ce8fb9f87ep+9, -0x1.65a9fap+6,        // 1/exp(x) overflows
    -0x1.74910d52d3052p+9, -0x1.9fe36ap+6,        // exp(x) rounds to zero
    0x1p31, -0x1p31,                              // sin, cos, tan refuse beyond
    0x1.ca5dc1a63c1f8p+36, 0x1.ca5dc2p+36,        // the same in degrees
    -0x1.ca5dc1a63c1f8p+36, -0x1.ca5dc2p+36,
    0x1p-512, 0x1p-64,                            // 1/(c^2 + d^2) overflows
    0x1p512, 0x1p64,                              // a square overflows
    0x1.6a09e667f3bcdp+1023, 0x1.6a09e6p+127,     // the modulus of (x, x) overflows
    0x1.fffffffffffffp+1023, 0x1.fffffep+127,     // the largest, the smallest normal
    0x1p-1022, 0x1p-126, 0x1p-1074, 0x1p-149,     // and subnormal numbers
    1, -1,                                        // asin, acos, acosh, atanh domains
    -0x1.ffda7400f2ecdp+31, -0x1p32,              // asinh: x + sqrt(x*x + 1) cancels
    32767.5, -32768.5, 2147483647.5, -2147483648.5,  // roundxy's integer ranges
};

constexpr std::array<double, 2> examples2[] = {
    {-10000, 0}, {-1e9, 0}, {2e19, 0}, {0, 10000}, {0, 1e9}, {0, 2e154}, {0, -1}, {0, 1},
    {1e-20, -1}, {1e23, 0}, {1, 0}, {1, 1e-160}, {1e162, 0}, {-1, 0}, {0, 710}, {-746, 0},
    {0, 3e9}, {1, 1.5707963267948966}, {710, 0}, {89, 0}, {-1, 3}, {-0.0, 0}, {-1, -0.0},
    {3, 4}, {-3, 4}, {-5, 12}, {1e200, 1e200}, {3e-30, 4e-30}, {3e38, 3e38}, {0, 2}, {-3, 0},
    {1, -1}, {2, 0}, {2, -2.0943951023931953}, {2, 0.5235988}, {2, 30}, {4, 90}, {0, 89},
    {0, -104}, {0, -90}, {1, 20}, {0, 100}, {-104, 0}, {100, 0}, {0.5, 1.5}, {1, 1},
    {1.5, -32769}, {-2147483649.0, 0}, {1e300, 1e-300},
};
constexpr std::array<double, 3> examples3[] = {
    {0, 0, -1}, {0, 0, 0}, {0, 0, 2}, {2, 0, 0.5}, {0, 0, 0.5}, {1, 1, -2}, {10, 0, 40},
    {-4, 0, 0.5}, {0, 1, 2},
};
constexpr std::array<double, 4> examples4[] = {
    {1, 2, 3, 4}, {-5, 10, 3, 4}, {-6, -6, -3, -1}, {0, 0, 0, 0}, {0, 1, 0, 1e-155}, {1, 0, 0, 1},
    {5, 0, 5, 0}, {1, 2, 0, 0}, {1e-20, 0, 1e-20, 0}, {3e38, 0, 1, 3e38}, {3e38, 3e38, 3e38, -3e38},
    {1, 1, 2, 0}, {2, 0, 1, 1}, {3, -4, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 1}, {2.7182817, 0, 100, 0},
    {-7, 0, 2, 0}, {5, 0, 0, 0}, {5, 3, 2, 1}, {7, 0, 2, 0}, {-9, 7, 2, -3},
};
constexpr std::array<double, 2> complex_specials[] = {
    {0, 0}, {-0.0, 0}, {0, -0.0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {3, 4},
    {0.5, -2}, {-2, 0.5}, {1e-30, 1e30}, {inf, 0}, {0, nan},
};

// A random value from bits: mostly of magnitude 2^-8 to 2^8, sometimes
// 2^-64 to 2^64, sometimes a whole number from -8 to 8.
double random_value(xmath::splitmix64& rng)
{
    const std::uint64_t u = rng();
    const std::uint64_t sign = u >> 63 << 63, mantissa = u & ((std::uint64_t(1) << 52) - 1);
    switch (rng() % 8) {
    case 0:
        return double(int(rng() % 17) - 8);
    case 1:
        return std::bit_cast<double>(sign | std::uint64_t(1023 + rng.between(-64, 64)) << 52 | mantissa);
    default:
        return std::bit_cast<double>(sign | std::uint64_t(1023 + rng.between(-8, 8)) << 52 | mantissa);
    }
}

template <class T, std::size_t N>
using args = std::vector<std::array<T, N>>;

// v rounded to T; beyond float's range an infinity, as IEEE rounding has
// it (C++ leaves the plain conversion of such a value undefined).
template <class T>
T narrow(double v)
{
    constexpr double float_overflow = 0x1.ffffffp127;  // the largest float and half its last place
    if (std::is_same_v<T, float> && std::fabs(v) >= float_overflow)
        return std::copysign(std::numeric_limits<T>::infinity(), T(v < 0 ? -1 : 1));
    return static_cast<T>(v);
}

template <class T, std::size_t N>
std::array<T, N> narrowed(const std::array<double, N>& a)
{
    std::array<T, N> r;
    for (std::size_t i = 0; i < N; ++i)
        r[i] = narrow<T>(a[i]);
    return r;
}

// The argument lists of each length, in precision T.
template <class T>
struct inputs {
    args<T, 1> one;
    args<T, 2> two;
    args<T, 3> three;
    args<T, 4> four;
};

template <class T>
inputs<T> make_inputs()
{
    // The thresholds and their neighbours, then the examples and specials.
    std::vector<T> edges;
    for (double t : thresholds) {
        const T c = narrow<T>(t);
        T below = c, above = c;
        edges.push_back(c);
        for (int k = 0; k < 2; ++k) {
            below = std::nextafter(below, -std::numeric_limits<T>::infinity());
            above = std::nextafter(above, std::numeric_limits<T>::infinity());
            edges.push_back(below);
            edges.push_back(above);
        }
    }
    std::vector<T> singles = edges;
    for (double v : examples1)
        singles.push_back(narrow<T>(v));
    for (double v : specials)
        singles.push_back(narrow<T>(v));

    inputs<T> in;
    for (T v : singles)
        in.one.push_back({v});
    for (const auto& e : examples2)
        in.two.push_back(narrowed<T>(e));
    for (double a : specials)
        for (double b : specials)
            in.two.push_back(narrowed<T>(std::array{a, b}));
    for (T e : edges)
        for (T c : {T(0), T(1), T(-1)}) {
            in.two.push_back({e, c});
            in.two.push_back({c, e});
        }
    for (const auto& e : examples3)
        in.three.push_back(narrowed<T>(e));
    for (const auto& z : complex_specials)
        for (double p : specials)
            in.three.push_back(narrowed<T>(std::array{z[0], z[1], p}));
    for (T e : edges)
        for (const std::array<T, 3>& a :
             {std::array<T, 3>{1, 1, e}, {e, 0, 2}, {2, 0, e}, {0, 0, e}, {e, e, 0.5}})
            in.three.push_back(a);
    for (const auto& e : examples4)
        in.four.push_back(narrowed<T>(e));
    for (const auto& z : complex_specials)
        for (const auto& w : complex_specials)
            in.four.push_back(narrowed<T>(std::array{z[0], z[1], w[0], w[1]}));
    for (T e : edges)
        for (const std::array<T, 4>& a : {std::array<T, 4>{1, 1, e, 0}, {1, 1, 0, e}, {e, 0, e, 0},
                                          {e, e, 1, -1}, {2, 0, e, 0}, {0, 1, 0, e}})
            in.four.push_back(a);

    xmath::splitmix64 rng(sizeof(T));
    for (int i = 0; i < 500; ++i) {
        in.one.push_back({static_cast<T>(random_value(rng))});
        in.two.push_back({static_cast<T>(random_value(rng)), static_cast<T>(random_value(rng))});
        in.three.push_back({static_cast<T>(random_value(rng)), static_cast<T>(random_value(rng)),
                            static_cast<T>(random_value(rng))});
        in.four.push_back({static_cast<T>(random_value(rng)), static_cast<T>(random_value(rng)),
                           static_cast<T>(random_value(rng)), static_cast<T>(random_value(rng))});
    }
    return in;
}

// The digest of all calls, and one of the current routine.
struct recorder {
    xmath::fnv1a all, routine;
    long calls = 0, routine_calls = 0;
    bool per_routine = false, per_call = false;

    template <class T>
    void add(T v)
    {
        all.add(bits(v), sizeof(T));
        routine.add(bits(v), sizeof(T));
    }
    void add(const char* text)
    {
        all.add(text);
        routine.add(text);
    }
    void end_routine(const std::string& name)
    {
        if (per_routine)
            std::printf("%-14s %016" PRIx64 " %6ld\n", name.c_str(), routine.value(), routine_calls);
        routine = {};
        routine_calls = 0;
    }
};

// Calls f(arguments, outputs) on every argument list.
template <class O, std::size_t M, class T, std::size_t N, class F>
void run(recorder& rec, const std::string& name, const args<T, N>& lists, F f)
{
    for (const auto& a : lists) {
        std::array<O, M> out;
        out.fill(O(77));  // untouched
        std::string what;
        try {
            f(a, out);
        } catch (const xmath::fault& e) {
            what = e.what();
        }
        rec.add(name.c_str());
        for (T v : a)
            rec.add(v);
        for (O v : out)
            rec.add(v);
        rec.add(what.c_str());
        if (rec.per_call) {
            std::printf("%s", name.c_str());
            for (T v : a)
                std::printf(" %" PRIx64, bits(v));
            std::printf(" ->");
            for (O v : out)
                std::printf(" %" PRIx64, bits(v));
            std::printf(" %s\n", what.c_str());
        }
        ++rec.calls;
        ++rec.routine_calls;
    }
    rec.end_routine(name);
}

template <class S, class D>
struct routine {
    const char* name;
    S sgl;
    D dbl;
};

#define BOTH(f) {#f, xmath::f##_sgl, xmath::f##_dbl}

using real1 = routine<float (*)(const float&), double (*)(const double&)>;
using real2 = routine<float (*)(const float&, const float&), double (*)(const double&, const double&)>;
using complex2 = routine<void (*)(const float&, const float&, float&, float&),
                         void (*)(const double&, const double&, double&, double&)>;
using complex3 = routine<void (*)(const float&, const float&, const float&, float&, float&),
                         void (*)(const double&, const double&, const double&, double&, double&)>;
using complex4 =
    routine<void (*)(const float&, const float&, const float&, const float&, float&, float&),
            void (*)(const double&, const double&, const double&, const double&, double&, double&)>;

const real1 reals1[] = {
    BOTH(asin), BOTH(acos), BOTH(asindeg), BOTH(acosdeg), BOTH(atandeg), BOTH(sindeg), BOTH(cosdeg),
    BOTH(tandeg), BOTH(sinh), BOTH(cosh), BOTH(tanh), BOTH(asinh), BOTH(acosh), BOTH(atanh),
};
const real2 reals2[] = {
    BOTH(atan2), BOTH(atan2deg), BOTH(max), BOTH(min), BOTH(rem), BOTH(cabs),
};
const complex2 complexes2[] = {
    BOTH(cpolar), BOTH(cpolardeg), BOTH(crect), BOTH(crectdeg), BOTH(cexp), BOTH(clog),
    BOTH(csin), BOTH(ccos), BOTH(ctan), BOTH(csinh), BOTH(ccosh), BOTH(ctanh),
    BOTH(casin), BOTH(cacos), BOTH(catan), BOTH(casinh), BOTH(cacosh), BOTH(catanh),
};
const complex3 complexes3[] = {BOTH(cpowr)};
const complex4 complexes4[] = {BOTH(cmul), BOTH(cdiv), BOTH(crem), BOTH(cpow)};

template <class T, class R>
auto pick(const R& r)
{
    if constexpr (std::is_same_v<T, float>)
        return r.sgl;
    else
        return r.dbl;
}

template <class T>
void run_all(recorder& rec)
{
    const inputs<T> in = make_inputs<T>();
    const std::string suffix = std::is_same_v<T, float> ? "_sgl" : "_dbl";
    for (const auto& r : reals1)
        run<T, 1>(rec, r.name + suffix, in.one,
                  [f = pick<T>(r)](const auto& a, auto& o) { o[0] = f(a[0]); });
    for (const auto& r : reals2)
        run<T, 1>(rec, r.name + suffix, in.two,
                  [f = pick<T>(r)](const auto& a, auto& o) { o[0] = f(a[0], a[1]); });
    for (const auto& r : complexes2)
        run<T, 2>(rec, r.name + suffix, in.two,
                  [f = pick<T>(r)](const auto& a, auto& o) { f(a[0], a[1], o[0], o[1]); });
    for (const auto& r : complexes3)
        run<T, 2>(rec, r.name + suffix, in.three,
                  [f = pick<T>(r)](const auto& a, auto& o) { f(a[0], a[1], a[2], o[0], o[1]); });
    for (const auto& r : complexes4)
        run<T, 2>(rec, r.name + suffix, in.four, [f = pick<T>(r)](const auto& a, auto& o) {
            f(a[0], a[1], a[2], a[3], o[0], o[1]);
        });
    if constexpr (std::is_same_v<T, float>)
        run<std::int16_t, 2>(rec, "roundxy_sgl", in.two, [](const auto& a, auto& o) {
            xmath::roundxy_sgl(a[0], a[1], o[0], o[1]);
        });
    else
        run<std::int32_t, 2>(rec, "roundxy_dbl", in.two, [](const auto& a, auto& o) {
            xmath::roundxy_dbl(a[0], a[1], o[0], o[1]);
        });
}

}  // namespace

int main(int argc, char** argv)
{
    recorder rec;
    const char* expect = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--routines") == 0) {
            rec.per_routine = true;
        } else if (std::strcmp(argv[i], "--calls") == 0) {
            rec.per_call = true;
        } else if (std::strcmp(argv[i], "--expect") == 0 && i + 1 < argc) {
            expect = argv[++i];
        } else {
            std::fprintf(stderr, "usage: xmath_digest [--routines | --calls] [--expect HEX]\n");
            return 2;
        }
    }
    run_all<float>(rec);
    run_all<double>(rec);
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, rec.all.value());
    std::printf("digest %s of %ld calls\n", digest, rec.calls);
    if (expect && std::strcmp(expect, digest) != 0) {
        std::printf("expected %s\n", expect);
        return 1;
    }
    return 0;
}
