// Product, quotient, remainder, modulus and the polar conversions.
#include <gtest/gtest.h>

#include "check.hpp"

namespace xmath::test {
namespace {

TEST(ComplexArithmetic, ExactValues)
{
    check_exact({
        {"cmul_dbl (1, 2)(3, 4)", bind(cmul_dbl, 1, 2, 3, 4), -5, 10},
        {"cdiv_dbl (1, 0)/(0, 1)", bind(cdiv_dbl, 1, 0, 0, 1), 0, -1},
        {"cdiv_dbl (-5, 10)/(3, 4)", bind(cdiv_dbl, -5, 10, 3, 4), 1, 2},
        // s = 0.1 and u = -0.30000000000000004 are stored before the product.
        {"cdiv_dbl (-6, -6)/(-3, -1)", bind(cdiv_dbl, -6, -6, -3, -1),
         2.4000000000000004, 1.2000000000000002},
        // 5 * s lies halfway between two singles and goes to the even one.
        {"cdiv_sgl (5, 0)/(5, 0)", bind(cdiv_sgl, 5, 0, 5, 0), 0.99999994f, 0},
        {"cdiv_dbl (5, 0)/(5, 0)", bind(cdiv_dbl, 5, 0, 5, 0), 1, 0},
        // The single quotient 0.99999994 truncates to 0.
        {"crem_sgl (5, 0) by (5, 0)", bind(crem_sgl, 5, 0, 5, 0), 5, 0},
        {"crem_dbl (5, 0) by (5, 0)", bind(crem_dbl, 5, 0, 5, 0), 0, 0},
        {"crem_dbl (7, 0) by (2, 0)", bind(crem_dbl, 7, 0, 2, 0), 1, 0},
        {"crem_dbl (-7, 0) by (2, 0)", bind(crem_dbl, -7, 0, 2, 0), -1, 0},
        {"crem_dbl (5, 3) by (2, 1)", bind(crem_dbl, 5, 3, 2, 1), 1, 1},
        // A multiple: the quotient (-3.0000002, -1.0000001) truncates to (-3, -1).
        {"crem_sgl (-9, 7) by (2, -3)", bind(crem_sgl, -9, 7, 2, -3), 0, 0},
        {"cpolar_dbl (-1, 0)", bind(cpolar_dbl, -1, 0), 1, 3.141592653589793},
        {"cpolar_dbl (-1, -0)", bind(cpolar_dbl, -1, -0.0), 1, 3.141592653589793},
        {"cpolar_sgl (3, 4)", bind(cpolar_sgl, 3, 4), 5, 0.9272952f},
        {"cpolar_dbl (0, 0)", bind(cpolar_dbl, 0, 0), 0, 0},
        {"cpolardeg_dbl (0, 2)", bind(cpolardeg_dbl, 0, 2), 2, 90},
        {"cpolardeg_sgl (-3, 0)", bind(cpolardeg_sgl, -3, 0), 3, 180},
        {"crect_dbl (2, 0)", bind(crect_dbl, 2, 0), 2, 0},
    });
}

TEST(ComplexArithmetic, PolarRoundTrip)
{
    check_approx({
        {"crect_sgl (2, pi/6)", bind(crect_sgl, 2, 0.5235988f), 1.73205, 1},
        {"crect_dbl (2, -2pi/3)", bind(crect_dbl, 2, -2.0943951023931953), -1, -1.73205},
        {"crectdeg_dbl (2, 30)", bind(crectdeg_dbl, 2, 30), 1.73205, 1},
        {"crectdeg_sgl (4, 90)", bind(crectdeg_sgl, 4, 90), 0, 4},
        {"cpolardeg_sgl (1, -1)", bind(cpolardeg_sgl, 1, -1), 1.41421, -45},
    });
}

TEST(ComplexArithmetic, Modulus)
{
    EXPECT_EQ(cabs_sgl(3, 4), 5);
    EXPECT_EQ(cabs_dbl(-5, 12), 13);
    // The squares exceed the double range; their extended sum does not.
    EXPECT_DOUBLE_EQ(cabs_dbl(1e200, 1e200), 1.4142135623730951e200);
    EXPECT_FLOAT_EQ(cabs_sgl(3e-30f, 4e-30f), 5e-30f);
    EXPECT_EQ(fault_of([] { cabs_sgl(3e38f, 3e38f); }), overflow);
}

TEST(ComplexArithmetic, Faults)
{
    check_faults({
        {"cdiv_sgl by (0, 0)", bind(cdiv_sgl, 1, 2, 0, 0), division_by_zero},
        {"cdiv_dbl by (0, 0)", bind(cdiv_dbl, 0, 0, 0, 0), division_by_zero},
        {"crem_sgl by (0, 0)", bind(crem_sgl, 1, 2, 0, 0), division_by_zero},
        {"crem_dbl by (0, 0)", bind(crem_dbl, 5, 0, 0, 0), division_by_zero},
        // 1/(c*c + d*d) is stored and overflows for a tiny divisor.
        {"cdiv_sgl by (1e-20, 0)", bind(cdiv_sgl, 1e-20f, 0, 1e-20f, 0), overflow},
        {"cdiv_dbl by (0, 1e-155)", bind(cdiv_dbl, 0, 1, 0, 1e-155), overflow},
        {"cmul_sgl re overflows", bind(cmul_sgl, 3e38f, 3e38f, 3e38f, -3e38f), overflow},
        {"cmul_sgl im overflows after re", bind(cmul_sgl, 3e38f, 0, 1, 3e38f), overflow,
         3e38f},
        {"cpolar_sgl r overflows after t", bind(cpolar_sgl, 3e38f, 3e38f), overflow,
         untouched, 0.7853982f},
        {"crect_dbl t beyond 2^31", bind(crect_dbl, 1, 3e9), illegal_function_call},
    });
}

TEST(ComplexArithmetic, OutputsAliasingInputs)
{
    // re is a: the imaginary part reads the new re, (-5)*4 + 2*3.
    double a = 1, im = 0;
    cmul_dbl(a, 2, 3, 4, a, im);
    EXPECT_EQ(a, -5);
    EXPECT_EQ(im, -14);

    // t is x: the modulus reads the angle just written.
    float x = -1, r = 0;
    cpolar_sgl(x, 0, r, x);
    EXPECT_EQ(x, 3.1415927f);
    EXPECT_EQ(r, 3.1415927f);
}

}  // namespace
}  // namespace xmath::test
