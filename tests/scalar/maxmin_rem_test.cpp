/*
 * Checks max, min and rem in single and double precision. When the two arguments compare equal,
 * max and min return the second, which signed zeros make visible: max(0, -0) is -0 and max(-0, 0)
 * is +0. rem takes the sign of the dividend from a truncated quotient, and a zero result is always
 * +0, even for a -0 dividend.
 */
#include <gtest/gtest.h>

#include "same_bits.hpp"
#include "xmath/scalar.hpp"

namespace {

using namespace xmath;
using namespace xmath::test;

template <class T>
struct pair_case {
    // x and y are the arguments in call order and want is the expected result.
    T x, y, want;
};

TEST(MaxMin, EqualArgumentsGiveTheSecond)
{
    // In the first two rows the arguments compare equal, so the result is the second argument with
    // its sign.
    const pair_case<float> max_cases[] = {
        {0.0f, -0.0f, -0.0f}, {-0.0f, 0.0f, 0.0f}, {2, 1, 2}, {1, 2, 2}, {-3, -4, -3}};
    for (const auto& c : max_cases) {
        SCOPED_TRACE(testing::Message() << "max(" << c.x << ", " << c.y << ")");
        EXPECT_TRUE(same_bits(max_sgl(c.x, c.y), c.want));
    }
    const pair_case<float> min_cases[] = {
        {0.0f, -0.0f, -0.0f}, {-0.0f, 0.0f, 0.0f}, {2, 1, 1}, {1, 2, 1}, {-3, -4, -4}};
    for (const auto& c : min_cases) {
        SCOPED_TRACE(testing::Message() << "min(" << c.x << ", " << c.y << ")");
        EXPECT_TRUE(same_bits(min_sgl(c.x, c.y), c.want));
    }
    const double three = 3, also_three = 3, pz = 0.0, nz = -0.0;
    EXPECT_TRUE(same_bits(max_dbl(three, also_three), 3.0));
    EXPECT_TRUE(same_bits(min_dbl(three, also_three), 3.0));
    // +0 and -0 compare equal, so max returns the second argument, -0.
    EXPECT_TRUE(same_bits(max_dbl(pz, nz), -0.0));
    EXPECT_TRUE(same_bits(min_dbl(nz, pz), 0.0));
    EXPECT_TRUE(same_bits(max_dbl(1e300, 1e-300), 1e300));
    EXPECT_TRUE(same_bits(min_dbl(1e300, 1e-300), 1e-300));
}

TEST(Rem, TruncatedQuotient)
{
    // For rem(-7, 2), -3.5 truncates to -3 and -7 - (-3)(2) = -1. The divisor's sign plays no
    // part, so rem(7, -2) = 1, and rem(-4, 2) is +0, not -0.
    const pair_case<float> sgl[] = {
        {7, 2, 1},       {-7, 2, -1},     {7, -2, 1},
        {-7, -2, -1},    {5.5f, 2, 1.5f}, {-4, 2, 0.0f},
        {4, -2, 0.0f},   {-4, -2, 0.0f},  {0.25f, 3, 0.25f},
        {-0.25f, 3, -0.25f}, {-0.0f, 5, 0.0f},
    };
    for (const auto& c : sgl) {
        SCOPED_TRACE(testing::Message() << "rem(" << c.x << ", " << c.y << ")");
        EXPECT_TRUE(same_bits(rem_sgl(c.x, c.y), c.want));
    }
    // A -0 dividend gives +0 whatever the sign of the divisor.
    const pair_case<double> dbl[] = {
        {-0.0, 1, 0.0},
        {-0.0, -1, 0.0},
        {0.3, 0.7, 0.3},
        {-0.3, 0.7, -0.3},
        {10.5, 3, 1.5},
        // The extended quotient of 1e20 / 3 is rounded to an even number and
        // the product back to 1e20: no correction restores the true 1.
        {1e20, 3, 0.0},
    };
    for (const auto& c : dbl) {
        SCOPED_TRACE(testing::Message() << "rem(" << c.x << ", " << c.y << ")");
        EXPECT_TRUE(same_bits(rem_dbl(c.x, c.y), c.want));
    }
}

}  // namespace
