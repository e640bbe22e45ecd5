// Exponential, logarithm and the powers with complex and real exponent.
#include <gtest/gtest.h>

#include "check.hpp"

namespace xmath::test {
namespace {

TEST(ComplexExpLog, ExactValues)
{
    check_exact({
        {"cexp_dbl (0, 0)", bind(cexp_dbl, 0, 0), 1, 0},
        {"clog_dbl (1, 0)", bind(clog_dbl, 1, 0), 0, 0},
        {"clog_dbl (-1, 0)", bind(clog_dbl, -1, 0), 0, 3.141592653589793},
        {"clog_dbl (0, 1)", bind(clog_dbl, 0, 1), 0, 1.5707963267948966},
        {"clog_sgl (-1, -0)", bind(clog_sgl, -1, -0.0f), 0, 3.1415927f},
        {"cpow_dbl (3, -4)^(0, 0)", bind(cpow_dbl, 3, -4, 0, 0), 1, 0},
        {"cpow_sgl (1, 0)^(1, 1)", bind(cpow_sgl, 1, 0, 1, 1), 1, 0},
        {"cpowr_dbl (0, 0)^0", bind(cpowr_dbl, 0, 0, 0), 1, 0},
        {"cpowr_dbl (0, 0)^2", bind(cpowr_dbl, 0, 0, 2), 0, 0},
        {"cpowr_sgl (0, 0)^0.5", bind(cpowr_sgl, 0, 0, 0.5f), 0, 0},
    });
}

TEST(ComplexExpLog, Values)
{
    check_approx({
        // The exponent reaches the exponential as (-pi/2, 0).
        {"cpow_dbl i^i", bind(cpow_dbl, 0, 1, 0, 1), 0.2078795763508, 0, 13},
        {"cpow_sgl i^i", bind(cpow_sgl, 0, 1, 0, 1), 0.207880, 0},
        // 2^(1 + i) = 2 (cos ln 2 + i sin ln 2)
        {"cpow_dbl 2^(1 + i)", bind(cpow_dbl, 2, 0, 1, 1), 1.5384778027279, 1.2779225526273, 13},
        {"cpow_dbl (1, 1)^(2, 0)", bind(cpow_dbl, 1, 1, 2, 0), 0, 2, 13},
        {"cexp_dbl (1, pi/2)", bind(cexp_dbl, 1, 1.5707963267948966), 0, 2.71828182845905, 13},
        {"cexp_sgl (-1, 3)", bind(cexp_sgl, -1, 3), -0.364198, 0.0519151},
        {"cexp_dbl (89, 0)", bind(cexp_dbl, 89, 0), 4.48961281917e38, 0, 12},
        {"clog_sgl (3, 4)", bind(clog_sgl, 3, 4), 1.60944, 0.927295},
        {"cpowr_dbl (2, 0)^0.5", bind(cpowr_dbl, 2, 0, 0.5), 1.4142135623730951, 0, 16},
        {"cpowr_sgl (1, 1)^-2", bind(cpowr_sgl, 1, 1, -2), 0, -0.5},
    });
}

// The stored argument of i (the right angle rounded to the precision) or of
// -1 (pi rounded) leaves a small part where the exact power has none.
TEST(ComplexExpLog, RealPowerOfStoredAngle)
{
    double re, im;
    cpowr_dbl(0, 1, 2, re, im);
    EXPECT_EQ(re, -1);
    EXPECT_NEAR(im, 1.2246e-16, 1e-20);   // pi rounded to double lies below pi

    float rs, is;
    cpowr_sgl(0, 1, 2, rs, is);
    EXPECT_EQ(rs, -1);
    EXPECT_NEAR(is, -8.742e-8, 1e-11);    // pi rounded to single lies above pi

    cpowr_dbl(-4, 0, 0.5, re, im);
    EXPECT_NEAR(re, 1.2246e-16, 1e-20);
    EXPECT_EQ(im, 2);
}

TEST(ComplexExpLog, Faults)
{
    check_faults({
        {"clog_sgl (0, 0)", bind(clog_sgl, 0, 0), illegal_function_call},
        {"clog_dbl (-0, 0)", bind(clog_dbl, -0.0, 0), illegal_function_call},
        {"cpow_dbl (0, 0)^(0, 0)", bind(cpow_dbl, 0, 0, 0, 0), illegal_function_call},
        {"cpow_sgl (0, 0)^(1, 1)", bind(cpow_sgl, 0, 0, 1, 1), illegal_function_call},
        {"cpowr_dbl (0, 0)^-1", bind(cpowr_dbl, 0, 0, -1), illegal_function_call},
        {"cexp_sgl (89, 0)", bind(cexp_sgl, 89, 0), overflow},
        {"cexp_dbl (710, 0)", bind(cexp_dbl, 710, 0), overflow},
        {"cexp_dbl (0, 3e9)", bind(cexp_dbl, 0, 3e9), illegal_function_call},
        // e = exp(1) is fine; the stored product u = 100 overflows exp.
        {"cpow_sgl e^(100, 0)", bind(cpow_sgl, 2.7182817f, 0, 100, 0), overflow},
        {"cpowr_sgl 10^40", bind(cpowr_sgl, 10, 0, 40), overflow},
    });
}

}  // namespace
}  // namespace xmath::test
