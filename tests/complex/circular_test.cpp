// Complex circular and hyperbolic functions.
#include <complex>

#include <vector>

#include <gtest/gtest.h>

#include "check.hpp"

namespace xmath::test {
namespace {

using unary_dbl = void (*)(const double&, const double&, double&, double&);
using unary_sgl = void (*)(const float&, const float&, float&, float&);

struct routine {
    const char* name;
    unary_sgl sgl;
    unary_dbl dbl;
    std::complex<double> (*reference)(const std::complex<double>&);
};

const routine routines[] = {
    {"csin", csin_sgl, csin_dbl, [](const std::complex<double>& z) { return std::sin(z); }},
    {"ccos", ccos_sgl, ccos_dbl, [](const std::complex<double>& z) { return std::cos(z); }},
    {"ctan", ctan_sgl, ctan_dbl, [](const std::complex<double>& z) { return std::tan(z); }},
    {"csinh", csinh_sgl, csinh_dbl, [](const std::complex<double>& z) { return std::sinh(z); }},
    {"ccosh", ccosh_sgl, ccosh_dbl, [](const std::complex<double>& z) { return std::cosh(z); }},
    {"ctanh", ctanh_sgl, ctanh_dbl, [](const std::complex<double>& z) { return std::tanh(z); }},
};

// Off the axes every part and every sign shows, in all four quadrants.
TEST(ComplexCircular, MatchTheAdditionFormulas)
{
    const std::complex<double> points[] = {{0.5, 0.75}, {-1.2, 0.3}, {-2, -1.5}, {0.25, -3}};
    for (const auto& f : routines) {
        for (const auto z : points) {
            SCOPED_TRACE(::testing::Message() << f.name << z);
            const auto want = f.reference(z);
            for (const auto& run : {bind(f.sgl, z.real(), z.imag()), bind(f.dbl, z.real(), z.imag())}) {
                double u, v;
                run(u, v);
                expect_digits(u, want.real());
                expect_digits(v, want.imag());
            }
        }
    }
}

TEST(ComplexCircular, AxisValues)
{
    check_approx({
        {"csinh_sgl (1, 0)", bind(csinh_sgl, 1, 0), 1.17520, 0},
        {"csinh_dbl (1, 0)", bind(csinh_dbl, 1, 0), 1.17520, 0},
        {"ccosh_sgl (1, 0)", bind(ccosh_sgl, 1, 0), 1.54308, 0},
        {"ccosh_dbl (1, 0)", bind(ccosh_dbl, 1, 0), 1.54308, 0},
        {"ccos_sgl (0, 1)", bind(ccos_sgl, 0, 1), 1.54308, 0},
        {"ccos_dbl (0, 1)", bind(ccos_dbl, 0, 1), 1.54308, 0},
        {"csin_sgl (0, 1)", bind(csin_sgl, 0, 1), 0, 1.17520},
        {"csin_dbl (0, 1)", bind(csin_dbl, 0, 1), 0, 1.17520},
        {"ctan_sgl (1, 0)", bind(ctan_sgl, 1, 0), 1.55741, 0},
        {"ctan_dbl (0, 1)", bind(ctan_dbl, 0, 1), 0, 0.761594},
        {"ctanh_sgl (1, 0)", bind(ctanh_sgl, 1, 0), 0.761594, 0},
        {"ctanh_dbl (0, 1)", bind(ctanh_dbl, 0, 1), 0, 1.55741},
        {"ctan_dbl (1, 20)", bind(ctan_dbl, 1, 20), 0, 1, 15},
        {"csin_dbl (0, 89)", bind(csin_dbl, 0, 89), 0, 2.245e38, 4},
    });
    check_exact({
        {"csin_sgl (0, 0)", bind(csin_sgl, 0, 0), 0, 0},
        // The imaginary part is sin 0 (e - 1/e) times -0.5: -0.
        {"ccos_dbl (0, 0)", bind(ccos_dbl, 0, 0), 1, -0.0},
        {"ctanh_dbl (0, 0)", bind(ctanh_dbl, 0, 0), 0, 0},
    });
}

TEST(ComplexCircular, Faults)
{
    check_faults({
        // exp(89) does not fit a single.
        {"csin_sgl (0, 89)", bind(csin_sgl, 0, 89), overflow},
        // exp(-90) is a subnormal single whose reciprocal does not fit.
        {"csin_sgl (0, -90)", bind(csin_sgl, 0, -90), overflow},
        // exp(-104) is stored as zero.
        {"csin_sgl (0, -104)", bind(csin_sgl, 0, -104), division_by_zero},
        {"ccos_dbl (0, 710)", bind(ccos_dbl, 0, 710), overflow},
        {"csinh_sgl (-104, 0)", bind(csinh_sgl, -104, 0), division_by_zero},
        {"ccosh_dbl (-746, 0)", bind(ccosh_dbl, -746, 0), division_by_zero},
        {"csin_dbl (3e9, 0)", bind(csin_dbl, 3e9, 0), illegal_function_call},
        {"ctan_dbl (3e9, 0)", bind(ctan_dbl, 3e9, 0), illegal_function_call},
        // tanh stores exp(100) first.
        {"ctan_sgl (0, 100)", bind(ctan_sgl, 0, 100), overflow},
        {"ctanh_sgl (100, 0)", bind(ctanh_sgl, 100, 0), overflow},
    });
}

TEST(ComplexCircular, OutputAliasingInput)
{
    // u is x: v takes the cosine of the new u, as csin of (u, y) would.
    double x = 1, v = 0;
    csin_dbl(x, 1, x, v);
    double u_apart, v_apart, ignored, v_of_new_u;
    csin_dbl(1, 1, u_apart, v_apart);
    csin_dbl(u_apart, 1, ignored, v_of_new_u);
    EXPECT_EQ(x, u_apart);
    EXPECT_EQ(v, v_of_new_u);
    EXPECT_NE(v, v_apart);

    // The tangent reads both inputs first: aliasing changes nothing.
    float a = 0.5f, b = 0.75f, ua, va;
    ctan_sgl(a, b, ua, va);
    ctan_sgl(a, b, a, b);
    EXPECT_EQ(a, ua);
    EXPECT_EQ(b, va);
}

// The routines that take the sine and cosine of one input with a single
// call must still let the second step see a first output written over that
// input: the second output is then the one computed from the new value.
TEST(ComplexCircular, SecondStepReadsTheInputAgain)
{
    using routine = void (*)(const double&, const double&, double&, double&);
    struct Case {
        const char* name;
        routine f;
        int read_again;   // 0: the first input, 1: the second
    };
    for (const Case& c : std::vector<Case>{
             {"cexp_dbl", cexp_dbl, 1},
             {"crect_dbl", crect_dbl, 1},
             {"csin_dbl", csin_dbl, 0},
             {"ccos_dbl", ccos_dbl, 0},
             {"csinh_dbl", csinh_dbl, 1},
             {"ccosh_dbl", ccosh_dbl, 1},
         }) {
        SCOPED_TRACE(c.name);
        double in[2] = {0.75, 1.25}, second = 0;
        double first_apart, second_apart, ignored, second_of_new;
        c.f(0.75, 1.25, first_apart, second_apart);
        double again[2] = {0.75, 1.25};
        again[c.read_again] = first_apart;
        c.f(again[0], again[1], ignored, second_of_new);

        c.f(in[0], in[1], in[c.read_again], second);
        EXPECT_EQ(in[c.read_again], first_apart);
        EXPECT_EQ(second, second_of_new);
        EXPECT_NE(second, second_apart);
    }
}

}  // namespace
}  // namespace xmath::test
