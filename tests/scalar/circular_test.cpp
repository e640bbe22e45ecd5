/*
 * Checks the single and double circular functions and their degree forms bit for bit against
 * tables of expected results. Each table row holds a case name, the function, its arguments and
 * the wanted value. check_all runs every row through for_each_case and compares results with
 * same_bits, so a wrong sign of zero or a last-place difference fails. The cases cover the signed
 * zeros at atan2's axes, the right angles that asin and acos reach, degree results that come out
 * exact, and what the rounded degree factor does at multiples of 90.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "same_bits.hpp"
#include "table.hpp"
#include "xmath/scalar.hpp"

namespace {

using namespace xmath;
using namespace xmath::test;

constexpr float pi_sgl = std::numbers::pi_v<float>;            // pi rounded to single
constexpr float half_pi_sgl = std::numbers::pi_v<float> / 2;   // exact halving
constexpr double pi_dbl = std::numbers::pi;
constexpr double half_pi_dbl = std::numbers::pi / 2;

// f is called as f(y, x), in atan2's argument order, so y comes before x in each row.
template <class T>
struct binary_case {
    const char* name;
    T (*f)(const T&, const T&);
    T y, x, want;
};

template <class T>
struct unary_case {
    const char* name;
    T (*f)(const T&);
    T x, want;
};

// N is deduced from the array, so check_all runs every row of any table passed to it.
template <class T, std::size_t N>
void check_all(const binary_case<T> (&cases)[N])
{
    // same_bits instead of == so that +0 and -0, which compare equal, count as different results.
    for_each_case(cases, [](const auto& c) { EXPECT_TRUE(same_bits(c.f(c.y, c.x), c.want)); });
}

template <class T, std::size_t N>
void check_all(const unary_case<T> (&cases)[N])
{
    for_each_case(cases, [](const auto& c) { EXPECT_TRUE(same_bits(c.f(c.x), c.want)); });
}

TEST(Atan2, AxesAndDiagonalsSingle)
{
    // An x of ±0 is tested first, so (-0, -0) gives -0 where std::atan2 gives -pi. A zero y with
    // non-zero x gives +0 or +pi whatever the sign of y, so (-0, -3) is +pi.
    const binary_case<float> cases[] = {
        {"(+0, 0)", atan2_sgl, 0.0f, 0.0f, 0.0f},
        {"(-0, 0) keeps the sign", atan2_sgl, -0.0f, 0.0f, -0.0f},
        {"(-0, -0) has x zero first", atan2_sgl, -0.0f, -0.0f, -0.0f},
        {"(1, 0)", atan2_sgl, 1.0f, 0.0f, half_pi_sgl},
        {"(-5, -0)", atan2_sgl, -5.0f, -0.0f, -half_pi_sgl},
        {"(+0, 3)", atan2_sgl, 0.0f, 3.0f, 0.0f},
        {"(-0, 3) gives +0", atan2_sgl, -0.0f, 3.0f, 0.0f},
        {"(+0, -3)", atan2_sgl, 0.0f, -3.0f, pi_sgl},
        {"(-0, -3) is +pi, never -pi", atan2_sgl, -0.0f, -3.0f, pi_sgl},
        {"(1, 1)", atan2_sgl, 1.0f, 1.0f, 0.785398185f},
        {"(1, -1)", atan2_sgl, 1.0f, -1.0f, 2.35619449f},
        {"(-1, -1)", atan2_sgl, -1.0f, -1.0f, -2.35619449f},
        {"deg (1, 0)", atan2deg_sgl, 1.0f, 0.0f, 90.0f},
        {"deg (-1, 0)", atan2deg_sgl, -1.0f, 0.0f, -90.0f},
        {"deg (-0, -2)", atan2deg_sgl, -0.0f, -2.0f, 180.0f},
        {"deg (-0, 2)", atan2deg_sgl, -0.0f, 2.0f, 0.0f},
        {"deg (1, 1)", atan2deg_sgl, 1.0f, 1.0f, 45.0f},
        {"deg (1, -1)", atan2deg_sgl, 1.0f, -1.0f, 135.0f},
        {"deg (-1, -1)", atan2deg_sgl, -1.0f, -1.0f, -135.0f},
    };
    check_all(cases);
}

TEST(Atan2, AxesAndExamplesDouble)
{
    // For (1, 2) the result is atan(0.5) = 0.4636476090008061, or 26.56505117707799 degrees.
    const binary_case<double> cases[] = {
        {"(-0, 0)", atan2_dbl, -0.0, 0.0, -0.0},
        {"(2, 0)", atan2_dbl, 2.0, 0.0, half_pi_dbl},
        {"(-0, -1)", atan2_dbl, -0.0, -1.0, pi_dbl},
        {"(1, 2)", atan2_dbl, 1.0, 2.0, 0.4636476090008061},
        {"deg (1, 2)", atan2deg_dbl, 1.0, 2.0, 26.56505117707799},
        {"deg (1, 1)", atan2deg_dbl, 1.0, 1.0, 45.0},
        {"deg (-0, -1)", atan2deg_dbl, -0.0, -1.0, 180.0},
        {"deg (-1, -1)", atan2deg_dbl, -1.0, -1.0, -135.0},
    };
    check_all(cases);
    const float y = 1, x = 2;
    // In single precision the same case is checked to seven significant digits: 0.4636476 radians
    // and 26.56505 degrees.
    EXPECT_EQ(seven_digits(atan2_sgl(y, x)), "0.4636476");
    EXPECT_EQ(seven_digits(atan2deg_sgl(y, x)), "26.56505");
}

// The inverse sine and cosine reach the axis branches of the arctangent at
// x = 1, -1 and 0, so the results there are the stored right angle, 0, pi.
TEST(InverseSineCosine, EndsAndMiddle)
{
    // Besides the right angles, the degree forms give exact 30 and 60 at ±0.5, and acosdeg(-0.5)
    // is exactly 120.
    const unary_case<float> sgl[] = {
        {"asin 1", asin_sgl, 1.0f, half_pi_sgl},
        {"asin -1", asin_sgl, -1.0f, -half_pi_sgl},
        {"asin 0", asin_sgl, 0.0f, 0.0f},
        {"acos 1", acos_sgl, 1.0f, 0.0f},
        {"acos -1", acos_sgl, -1.0f, pi_sgl},
        {"acos 0", acos_sgl, 0.0f, half_pi_sgl},
        {"asindeg 1", asindeg_sgl, 1.0f, 90.0f},
        {"asindeg -1", asindeg_sgl, -1.0f, -90.0f},
        {"acosdeg -1", acosdeg_sgl, -1.0f, 180.0f},
        {"acosdeg 0", acosdeg_sgl, 0.0f, 90.0f},
        {"asindeg 0.5", asindeg_sgl, 0.5f, 30.0f},
        {"acosdeg 0.5", acosdeg_sgl, 0.5f, 60.0f},
        {"asindeg -0.5", asindeg_sgl, -0.5f, -30.0f},
        {"acosdeg -0.5", acosdeg_sgl, -0.5f, 120.0f},
    };
    check_all(sgl);
    const unary_case<double> dbl[] = {
        {"asin 1", asin_dbl, 1.0, half_pi_dbl},
        {"acos 1", acos_dbl, 1.0, 0.0},
        {"acos -1", acos_dbl, -1.0, pi_dbl},
        {"asindeg -1", asindeg_dbl, -1.0, -90.0},
        {"acosdeg -1", acosdeg_dbl, -1.0, 180.0},
        {"acosdeg 0", acosdeg_dbl, 0.0, 90.0},
        {"acosdeg 0.5", acosdeg_dbl, 0.5, 60.0},
    };
    check_all(dbl);
}

TEST(Degrees, ExactValues)
{
    // These degree inputs and outputs are exact: atandeg(1) is 45 exactly, and sindeg(30) and
    // cosdeg(60) are exactly 0.5.
    const unary_case<float> sgl[] = {
        {"atandeg 1", atandeg_sgl, 1.0f, 45.0f},
        {"atandeg -1", atandeg_sgl, -1.0f, -45.0f},
        {"atandeg 0", atandeg_sgl, 0.0f, 0.0f},
        {"sindeg 30", sindeg_sgl, 30.0f, 0.5f},
        {"cosdeg 60", cosdeg_sgl, 60.0f, 0.5f},
        {"tandeg 45", tandeg_sgl, 45.0f, 1.0f},
        {"cosdeg 0", cosdeg_sgl, 0.0f, 1.0f},
    };
    check_all(sgl);
    const unary_case<double> dbl[] = {
        {"atandeg 1", atandeg_dbl, 1.0, 45.0},
        {"atandeg -1", atandeg_dbl, -1.0, -45.0},
        {"sindeg 30", sindeg_dbl, 30.0, 0.5},
        {"cosdeg 60", cosdeg_dbl, 60.0, 0.5},
        {"tandeg 45", tandeg_dbl, 45.0, 1.0},
    };
    check_all(dbl);
}

// The factor atan(1)/45 is rounded, so the multiples of 90 degrees miss the
// zeros and the pole: small non-zero values and a large finite tangent.
TEST(Degrees, RoundedFactorMissesZerosAndPole)
{
    const float d90 = 90, d180 = 180;
    // 90 times the rounded factor lies just off pi/2, so cos is about 1.2e-8 and not 0, and tan is
    // about 1/1.2e-8, about 8.2e7. At 180, where cos is near -1, tan comes out near -sin, about
    // -2.4e-8.
    EXPECT_NEAR(cosdeg_sgl(d90), 1.2e-8f, 0.05e-8f);
    EXPECT_NEAR(sindeg_sgl(d180), 2.4e-8f, 0.05e-8f);
    EXPECT_NEAR(tandeg_sgl(d180), -2.4e-8f, 0.05e-8f);
    EXPECT_NEAR(tandeg_sgl(d90), 8.2e7f, 0.05e7f);

    const double D90 = 90;
    // In double the miss is smaller: cos at 90 degrees lies between 1e-18 and 1e-16, and the
    // tangent between 1e15 and 1e17.
    EXPECT_GT(cosdeg_dbl(D90), 1e-18);
    EXPECT_LT(cosdeg_dbl(D90), 1e-16);
    EXPECT_GT(tandeg_dbl(D90), 1e15);
    EXPECT_LT(tandeg_dbl(D90), 1e17);
}

// x * g reaches sin unrounded: a product rounded to single first would give
// a different last place here.
TEST(Degrees, ProductIsNotRoundedBeforeTheSine)
{
    const float x = 1e10f;
    // 1e10 degrees is about 1.75e8 radians, below the 2^31 radian limit, so no fault is raised.
    EXPECT_NO_THROW((void)sindeg_sgl(x));
    EXPECT_TRUE(same_bits(sindeg_sgl(x), -0.383269191f));
}

}  // namespace
