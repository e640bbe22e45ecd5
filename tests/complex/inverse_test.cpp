// Complex inverse circular and hyperbolic functions: the values on the axes
// and in the four quadrants, the faults, and outputs aliasing inputs.
#include <cmath>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

#include "check.hpp"

namespace xmath::test {
namespace {

using std::numbers::pi;
using cd = std::complex<double>;

// Each row ties one routine's two precisions to its expected values: off the axes the std::complex
// principal value, negated where `negated` holds, and on each axis a formula of its own that takes
// no sign of the zero part, so OnTheAxes expects the same result for +0 and -0, on the cuts as
// well.
struct inverse {
    const char* name;
    void (*sgl)(const float&, const float&, float&, float&);
    void (*dbl)(const double&, const double&, double&, double&);
    cd (*principal)(cd z);
    bool (*negated)(double x, double y);   // off the axes: -P(z) here
    cd (*real_axis)(double x);
    cd (*imag_axis)(double y);
};

// Past ±1 on the real axis the expected imaginary part has the sign opposite to x: (2, 0) gives
// (pi/2, -1.31696) and (-2, 0) gives (-pi/2, 1.31696), as ListedValues also lists.
const inverse casin_ = {
    "casin", casin_sgl, casin_dbl, [](cd z) { return std::asin(z); },
    [](double, double) { return false; },
    [](double x) -> cd {
        if (x > 1) return {pi / 2, -std::acosh(x)};
        if (x < -1) return {-pi / 2, std::acosh(-x)};
        return {std::asin(x), 0};
    },
    [](double y) -> cd { return {0, std::asinh(y)}; }};

// Where x and y differ in sign the expected value is -acos(z): at (-1, 1) std gives (2.23704,
// -1.06128), and the test expects (-2.23704, 1.06128).
const inverse cacos_ = {
    "cacos", cacos_sgl, cacos_dbl, [](cd z) { return std::acos(z); },
    [](double x, double y) { return (x > 0) != (y > 0); },
    [](double x) -> cd {
        // Right of 1 the imaginary part is -acosh(x); left of -1 the real part is pi with
        // +acosh(-x), so (-2, 0) gives (3.14159, 1.31696).
        if (x > 1) return {0, -std::acosh(x)};
        if (x < -1) return {pi, std::acosh(-x)};
        return {std::acos(x), 0};
    },
    [](double y) -> cd { return {pi / 2, -std::asinh(y)}; }};

const inverse catan_ = {
    "catan", catan_sgl, catan_dbl, [](cd z) { return std::atan(z); },
    [](double, double) { return false; },
    [](double x) -> cd { return {std::atan(x), 0}; },
    [](double y) -> cd {
        // Beyond ±1 on the imaginary axis the real part is +pi/2 on both sides, with atanh(1/y)
        // carrying the sign: (0, -2) gives (1.57080, -0.549306).
        if (std::fabs(y) > 1) return {pi / 2, std::atanh(1 / y)};
        return {0, std::atanh(y)};
    }};

const inverse casinh_ = {
    "casinh", casinh_sgl, casinh_dbl, [](cd z) { return std::asinh(z); },
    [](double, double) { return false; },
    [](double x) -> cd { return {std::asinh(x), 0}; },
    [](double y) -> cd {
        // Above 1 the pair is (acosh y, pi/2), and below -1 both parts turn negative, so (0, -2)
        // gives (-1.31696, -1.57080); in between the real part is 0.
        if (y > 1) return {std::acosh(y), pi / 2};
        if (y < -1) return {-std::acosh(-y), -pi / 2};
        return {0, std::asin(y)};
    }};

// Left of the imaginary axis the expected value is -acosh(z): at (-1, 1) std gives (1.06128,
// 2.23704) and the test expects (-1.06128, -2.23704).
const inverse cacosh_ = {
    "cacosh", cacosh_sgl, cacosh_dbl, [](cd z) { return std::acosh(z); },
    [](double x, double) { return x < 0; },
    [](double x) -> cd {
        // x = 1 takes the first branch and gives 0; from -1 up to 1 the value is (0, acos x), so
        // 0.5 gives (0, 1.04720); below -1 it is (-acosh(-x), pi).
        if (x >= 1) return {std::acosh(x), 0};
        if (x < -1) return {-std::acosh(-x), pi};
        return {0, std::acos(x)};
    },
    [](double y) -> cd { return {std::asinh(y), pi / 2}; }};

const inverse catanh_ = {
    "catanh", catanh_sgl, catanh_dbl, [](cd z) { return std::atanh(z); },
    [](double, double) { return false; },
    [](double x) -> cd {
        // Beyond ±1 the imaginary part is +pi/2 for either sign of x: -2 gives (-0.549306,
        // 1.57080).
        if (std::fabs(x) > 1) return {std::atanh(1 / x), pi / 2};
        return {std::atanh(x), 0};
    },
    [](double y) -> cd { return {0, std::atan(y)}; }};

const inverse* const inverses[] = {&casin_, &cacos_, &catan_, &casinh_, &cacosh_, &catanh_};

// Runs f at (x, y) in both precisions and compares with `want` to six digits.
void expect_both(const inverse& f, double x, double y, cd want)
{
    SCOPED_TRACE(::testing::Message() << f.name << " (" << x << ", " << y << ")");
    // The single routine gets x and y narrowed to float; both results come back widened to double
    // and are held to the same six digits, so each expectation must be a value both precisions
    // reach.
    for (const auto& run : {bind(f.sgl, x, y), bind(f.dbl, x, y)}) {
        double u, v;
        run(u, v);
        expect_digits(u, want.real());
        expect_digits(v, want.imag());
    }
}

TEST(ComplexInverse, OffTheAxes)
{
    const cd points[] = {{0.5, 0.5}, {1, 1}, {2, 1.5}, {0.25, 1.75}};
    for (const inverse* f : inverses)
        for (const cd p : points)
            for (const double sx : {1, -1})
                for (const double sy : {1, -1}) {
                    // Each of the four points is reflected into all four quadrants, 16 points per
                    // routine.
                    const cd z{sx * p.real(), sy * p.imag()};
                    const cd want = f->principal(z);
                    expect_both(*f, z.real(), z.imag(), f->negated(z.real(), z.imag()) ? -want : want);
                }
}

// On the axes, for either sign of the zero part, including the cuts.
TEST(ComplexInverse, OnTheAxes)
{
    for (const inverse* f : inverses)
        for (const double zero : {0.0, -0.0}) {
            // x = 0 with a zero y already covers the origin, so the imaginary-axis list leaves 0
            // out; x = ±1 for catanh and y = ±1 for catan are skipped as the points where these
            // routines fault, which Faults checks.
            for (const double x : {-3.0, -1.0, -0.5, 0.0, 0.5, 1.0, 3.0})
                if (!(f == &catanh_ && std::fabs(x) == 1))
                    expect_both(*f, x, zero, f->real_axis(x));
            for (const double y : {-3.0, -1.0, -0.5, 0.5, 1.0, 3.0})
                if (!(f == &catan_ && std::fabs(y) == 1))
                    expect_both(*f, zero, y, f->imag_axis(y));
        }
}

TEST(ComplexInverse, ListedValues)
{
    // Each row names its routine by reference and lists six-digit values, several of them on the
    // cuts and at the branch points ±1.
    const struct {
        const inverse& f;
        double x, y, u, v;
    } rows[] = {
        {cacos_, 1, 1, 0.904557, -1.06128},
        {cacos_, -1, 1, -2.23704, 1.06128},
        {cacos_, 1, -1, -0.904557, -1.06128},
        {cacos_, -1, -1, 2.23704, 1.06128},
        {cacos_, 2, 0, 0, -1.31696},
        {cacos_, -2, 0, 3.14159, 1.31696},
        {cacos_, 0, 0, 1.57080, 0},
        {cacos_, 1, 0, 0, 0},
        {cacos_, -1, 0, 3.14159, 0},
        {cacosh_, -2, 0, -1.31696, 3.14159},
        {cacosh_, 0, -1, -0.881374, 1.57080},
        {cacosh_, -1, 1, -1.06128, -2.23704},
        {cacosh_, 0.5, 0, 0, 1.04720},
        {casin_, 2, 0, 1.57080, -1.31696},
        {casin_, -2, 0, -1.57080, 1.31696},
        {casin_, 1, 0, 1.57080, 0},
        {casin_, 1, 1, 0.666239, 1.06128},
        {casinh_, 0, 2, 1.31696, 1.57080},
        {casinh_, 0, -2, -1.31696, -1.57080},
        {casinh_, 0, 1, 0, 1.57080},
        {catan_, 0, 2, 1.57080, 0.549306},
        {catan_, 0, -2, 1.57080, -0.549306},
        {catan_, 1, 1, 1.01722, 0.402359},
        {catanh_, 2, 0, 0.549306, 1.57080},
        {catanh_, -2, 0, -0.549306, 1.57080},
    };
    for (const auto& r : rows)
        expect_both(r.f, r.x, r.y, {r.u, r.v});

    // Far along the cancelling direction only the double forms survive.
    check_approx({
        {"cacos_dbl (-10000, 0)", bind(cacos_dbl, -10000, 0), 3.14159, 9.90349},
        {"casin_dbl (0, 10000)", bind(casin_dbl, 0, 10000), 0, 9.90349},
    });
}

TEST(ComplexInverse, Faults)
{
    // No row lists outputs, so each expects both to still hold `untouched`: every fault here comes
    // before either output is written.
    check_faults({
        // The logarithm of a zero numerator, a division by a zero denominator.
        {"catan_sgl (0, 1)", bind(catan_sgl, 0, 1), illegal_function_call},
        {"catan_dbl (0, -1)", bind(catan_dbl, 0, -1), division_by_zero},
        {"catanh_dbl (1, 0)", bind(catanh_dbl, 1, 0), division_by_zero},
        {"catanh_sgl (-1, 0)", bind(catanh_sgl, -1, 0), illegal_function_call},
        // The 1 of the quadratic is lost and z + w cancels to zero.
        {"cacos_sgl (-10000, 0)", bind(cacos_sgl, -10000, 0), illegal_function_call},
        {"cacosh_sgl (-10000, 0)", bind(cacosh_sgl, -10000, 0), illegal_function_call},
        {"casinh_sgl (-10000, 0)", bind(casinh_sgl, -10000, 0), illegal_function_call},
        {"casin_sgl (0, 10000)", bind(casin_sgl, 0, 10000), illegal_function_call},
        {"cacos_dbl (-1e9, 0)", bind(cacos_dbl, -1e9, 0), illegal_function_call},
        {"casin_dbl (0, 1e9)", bind(casin_dbl, 0, 1e9), illegal_function_call},
        // The stored quadratic overflows.
        {"cacos_sgl (2e19, 0)", bind(cacos_sgl, 2e19f, 0), overflow},
        {"casinh_dbl (0, 2e154)", bind(casinh_dbl, 0, 2e154), overflow},
        // A tiny non-zero denominator overflows the reciprocal in the division.
        {"catan_sgl (1e-20, -1)", bind(catan_sgl, 1e-20f, -1), overflow},
        {"catanh_dbl (1, 1e-160)", bind(catanh_dbl, 1, 1e-160), overflow},
        // A huge z makes that reciprocal zero, and the quotient with it.
        {"catan_sgl (1e23, 0)", bind(catan_sgl, 1e23f, 0), illegal_function_call},
        {"catanh_dbl (1e162, 0)", bind(catanh_dbl, 1e162, 0), illegal_function_call},
    });
}

// Both inputs are read before an output is written.
TEST(ComplexInverse, OutputsMayBeTheInputs)
{
    for (const inverse* f : inverses) {
        SCOPED_TRACE(f->name);
        double x = 0.5, y = -1.5, u, v;
        f->dbl(x, y, u, v);
        // The first call wrote to separate outputs; here the inputs are the outputs, and equal
        // results show that writing u over x does not change the v computed after it.
        f->dbl(x, y, x, y);
        EXPECT_EQ(x, u);
        EXPECT_EQ(y, v);

        float xs = -2, ys = 0.25f, us, vs;
        f->sgl(xs, ys, us, vs);
        f->sgl(xs, ys, xs, ys);
        EXPECT_EQ(xs, us);
        EXPECT_EQ(ys, vs);
    }
}

}  // namespace
}  // namespace xmath::test
