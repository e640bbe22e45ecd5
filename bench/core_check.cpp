// Differential check: does sincosl give the very bits of separate sinl and
// cosl calls? The library may use the pair only if it does, everywhere in
// the range the sine and cosine accept (|x| <= 2^31).
//
// Usage: xmath_sincos_check [count per range]   (default 1000000)
// Exit status 0 when every argument agrees, 1 on the first disagreement.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "xmath/ext.hpp"

namespace {

using xmath::ext;

// Called through pointers: the compiler fuses a sinl and a cosl of the same
// argument into one sincosl call, which would compare the pair with itself.
ext (*volatile sin_fn)(ext) = sinl;
ext (*volatile cos_fn)(ext) = cosl;
void (*volatile sincos_fn)(ext, ext*, ext*) = sincosl;

bool same_bits(ext a, ext b)
{
    // Only the 10 bytes of the value: the padding is not part of it.
    return std::memcmp(&a, &b, 10) == 0;
}

// A value with a full 64-bit significand in [lo, hi): the stored arguments
// of the library are doubles or singles, but products like x * g are not.
struct range {
    const char* name;
    ext lo, hi;
    bool log_scale;  // uniform in the exponent rather than in the value
};

ext draw(std::mt19937_64& g, const range& r)
{
    const ext u = ext(g() >> 1) * 0x1p-63L;  // [0, 1) with 63 random bits
    ext v;
    if (r.log_scale)
        v = r.lo * powl(r.hi / r.lo, u);
    else
        v = r.lo + (r.hi - r.lo) * u;
    return (g() & 1) ? -v : v;
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    const range ranges[] = {
        {"tiny   |x| in [2^-70, 2^-20)", 0x1p-70L, 0x1p-20L, true},
        {"small  |x| in [0, pi/4)", 0, 0.78539816339744830962L, false},
        {"circle |x| in [0, 2 pi)", 0, 6.28318530717958647692L, false},
        {"medium |x| in [1, 2^20)", 1, 0x1p20L, true},
        {"large  |x| in [2^20, 2^31]", 0x1p20L, 0x1p31L, true},
        {"edge   |x| in [2^31 - 2^16, 2^31]", 0x1p31L - 0x1p16L, 0x1p31L, false},
    };
    std::mt19937_64 gen(20261212);
    long checked = 0;
    for (const range& r : ranges) {
        for (int narrow = 0; narrow < 3; ++narrow) {
            // The arguments as full extended values, and rounded to double
            // and to single as the library's stored locals are.
            for (long i = 0; i < count; ++i) {
                ext x = draw(gen, r);
                if (narrow == 1)
                    x = static_cast<double>(x);
                else if (narrow == 2)
                    x = static_cast<float>(x);
                if (fabsl(x) > xmath::trig_limit)
                    continue;
                ext s, c;
                sincos_fn(x, &s, &c);
                const ext s1 = sin_fn(x), c1 = cos_fn(x);
                if (!same_bits(s, s1) || !same_bits(c, c1)) {
                    std::printf("DIFFER at x = %.21La: sincosl (%.21La, %.21La), "
                                "sinl/cosl (%.21La, %.21La)\n", x, s, c, s1, c1);
                    return 1;
                }
                ++checked;
            }
        }
        std::printf("%-36s agrees\n", r.name);
    }
    // The exact edges and a few landmarks.
    const ext points[] = {0.0L, -0.0L, xmath::trig_limit, -xmath::trig_limit,
                          nextafterl(xmath::trig_limit, 0), 3.14159265358979323851L,
                          1.57079632679489661926L, 0x1p-16445L};
    for (ext x : points) {
        ext s, c;
        sincos_fn(x, &s, &c);
        if (!same_bits(s, sin_fn(x)) || !same_bits(c, cos_fn(x))) {
            std::printf("DIFFER at x = %La\n", x);
            return 1;
        }
        ++checked;
    }
    std::printf("sincosl == (sinl, cosl) bit for bit on %ld arguments\n", checked);
    return 0;
}
