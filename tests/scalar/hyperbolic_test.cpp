#include <cmath>

#include <gtest/gtest.h>

#include "same_bits.hpp"
#include "xmath/scalar.hpp"

namespace {

using namespace xmath;
using namespace xmath::test;

TEST(Hyperbolic, AtZeroAndOne)
{
    const float zero = 0, one = 1;
    EXPECT_TRUE(same_bits(sinh_sgl(zero), 0.0f));
    EXPECT_TRUE(same_bits(cosh_sgl(zero), 1.0f));
    EXPECT_TRUE(same_bits(tanh_sgl(zero), 0.0f));
    EXPECT_TRUE(same_bits(asinh_sgl(zero), 0.0f));
    EXPECT_TRUE(same_bits(atanh_sgl(zero), 0.0f));
    EXPECT_TRUE(same_bits(acosh_sgl(one), 0.0f));
    const double Zero = 0, One = 1;
    EXPECT_TRUE(same_bits(sinh_dbl(Zero), 0.0));
    EXPECT_TRUE(same_bits(cosh_dbl(Zero), 1.0));
    EXPECT_TRUE(same_bits(acosh_dbl(One), 0.0));

    EXPECT_EQ(seven_digits(sinh_sgl(one)), "1.175201");
    EXPECT_EQ(seven_digits(cosh_sgl(one)), "1.543081");
    EXPECT_EQ(seven_digits(tanh_sgl(one)), "0.7615941");
    // log(3)/2 = 0.54930614... rounds to the single 0.549306154, which
    // shows as 0.5493062 to seven digits.
    const float half = 0.5f;
    EXPECT_TRUE(same_bits(atanh_sgl(half), 0x1.193ea8p-1f));
}

TEST(Hyperbolic, DoubleAgreesWithTheMathematicalValue)
{
    for (double x : {-3.0, -0.75, 0.25, 2.0, 20.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(sinh_dbl(x), std::sinh(x), 1e-15 * std::cosh(x) / std::fabs(x) + 1e-300);
        EXPECT_DOUBLE_EQ(cosh_dbl(x), std::cosh(x));
        EXPECT_NEAR(tanh_dbl(x), std::tanh(x), 4e-16 / std::fabs(x));
        EXPECT_DOUBLE_EQ(asinh_dbl(x), std::asinh(x));
    }
    for (double x : {1.5, 10.0, 1e6}) {
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(acosh_dbl(x), std::acosh(x));
    }
    for (double x : {-0.9, -0.25, 0.5, 0.99}) {
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(atanh_dbl(x), std::atanh(x));
    }
}

// e = exp(x) is stored before use: near zero it is exactly 1 in single
// precision, and far out it saturates tanh before the store overflows.
TEST(Hyperbolic, StoredExponentialShows)
{
    const float tiny = 1e-8f, ten = 10, twenty = 20;
    EXPECT_TRUE(same_bits(sinh_sgl(tiny), 0.0f));
    EXPECT_TRUE(same_bits(tanh_sgl(tiny), 0.0f));
    EXPECT_TRUE(same_bits(tanh_sgl(ten), 1.0f));
    EXPECT_TRUE(same_bits(tanh_sgl(twenty), 1.0f));

    // exp(-88) is stored as a subnormal, 1/exp(88) is not: the two sides
    // part in the seventh digit.
    const float minus = -88, plus = 88;
    EXPECT_EQ(seven_digits(sinh_sgl(minus)), "-8.258182e+37");
    EXPECT_EQ(seven_digits(-sinh_sgl(plus)), "-8.258181e+37");
}

}  // namespace
