#include <functional>

#include <gtest/gtest.h>

#include "fault_check.hpp"
#include "table.hpp"
#include "xmath/scalar.hpp"

namespace {

using namespace xmath;
using namespace xmath::test;

struct fault_case {
    const char* name;
    std::function<void()> call;
    const char* message;
};

const fault_case fault_cases[] = {
    // Square root of a negative number.
    {"asin_sgl(1.0000001)", [] { (void)asin_sgl(1.0000001f); }, illegal_function_call},
    {"acos_dbl(-1.5)", [] { (void)acos_dbl(-1.5); }, illegal_function_call},
    {"asindeg_sgl(2)", [] { (void)asindeg_sgl(2.0f); }, illegal_function_call},
    {"acosdeg_dbl(1.0000000000000002)", [] { (void)acosdeg_dbl(1.0000000000000002); },
     illegal_function_call},
    // sin, cos and tan refuse arguments beyond 2^31 radians.
    {"sindeg_sgl(1E+12)", [] { (void)sindeg_sgl(1e12f); }, illegal_function_call},
    {"cosdeg_dbl(-1.3E+11)", [] { (void)cosdeg_dbl(-1.3e11); }, illegal_function_call},
    {"tandeg_sgl(1E+12)", [] { (void)tandeg_sgl(1e12f); }, illegal_function_call},
    // exp(x) too large to store.
    {"sinh_sgl(89)", [] { (void)sinh_sgl(89.0f); }, overflow},
    {"tanh_sgl(100)", [] { (void)tanh_sgl(100.0f); }, overflow},
    {"cosh_dbl(710)", [] { (void)cosh_dbl(710.0); }, overflow},
    // The reciprocal of a small stored e: the result, or q of tanh.
    {"sinh_sgl(-89.5)", [] { (void)sinh_sgl(-89.5f); }, overflow},
    {"tanh_sgl(-88.8)", [] { (void)tanh_sgl(-88.8f); }, overflow},
    {"cosh_dbl(-710.6)", [] { (void)cosh_dbl(-710.6); }, overflow},
    // e underflows to zero.
    {"cosh_sgl(-105)", [] { (void)cosh_sgl(-105.0f); }, division_by_zero},
    {"tanh_sgl(-105)", [] { (void)tanh_sgl(-105.0f); }, division_by_zero},
    {"sinh_dbl(-746)", [] { (void)sinh_dbl(-746.0); }, division_by_zero},
    // Inverse hyperbolic functions.
    {"acosh_sgl(0.5)", [] { (void)acosh_sgl(0.5f); }, illegal_function_call},
    {"acosh_dbl(-1)", [] { (void)acosh_dbl(-1.0); }, illegal_function_call},
    {"acosh_dbl(-3)", [] { (void)acosh_dbl(-3.0); }, illegal_function_call},
    {"atanh_sgl(1)", [] { (void)atanh_sgl(1.0f); }, division_by_zero},
    {"atanh_dbl(1)", [] { (void)atanh_dbl(1.0); }, division_by_zero},
    {"atanh_sgl(-1)", [] { (void)atanh_sgl(-1.0f); }, illegal_function_call},
    {"atanh_dbl(2)", [] { (void)atanh_dbl(2.0); }, illegal_function_call},
    {"asinh_dbl(-4294967296)", [] { (void)asinh_dbl(-4294967296.0); }, illegal_function_call},
    {"asinh_sgl(-4294967296)", [] { (void)asinh_sgl(-4294967296.0f); }, illegal_function_call},
    // Remainder by zero.
    {"rem_sgl(3, 0)", [] { (void)rem_sgl(3.0f, 0.0f); }, division_by_zero},
    {"rem_dbl(-3, -0)", [] { (void)rem_dbl(-3.0, -0.0); }, division_by_zero},
    {"rem_sgl(0, 0)", [] { (void)rem_sgl(0.0f, 0.0f); }, overflow},
    {"rem_dbl(-0, 0)", [] { (void)rem_dbl(-0.0, 0.0); }, overflow},
};

// Each fault carries its message, its kind, the routine called and the
// place in the library that raised it: the failure report tells library
// faults from program faults by that place.
TEST(Faults, MessageAndPlace)
{
    for_each_case(fault_cases, [](const fault_case& c) {
        EXPECT_TRUE(raises(c.call, c.message, "lib/scalar/", routine_of(c.name)));
    });
}

TEST(Faults, JustInsideTheLimits)
{
    EXPECT_NO_THROW((void)sindeg_sgl(1e10f));
    EXPECT_NO_THROW((void)cosdeg_dbl(1.2e11));
    EXPECT_NO_THROW((void)sinh_sgl(88.7f));
    EXPECT_NO_THROW((void)sinh_sgl(-89.0f));
    EXPECT_NO_THROW((void)tanh_sgl(-88.7f));
    EXPECT_NO_THROW((void)sinh_dbl(709.7));
    EXPECT_NO_THROW((void)cosh_dbl(-710.4));
    EXPECT_NO_THROW((void)asin_sgl(-1.0f));
    EXPECT_NO_THROW((void)atanh_dbl(0.9999999999999999));
    EXPECT_NO_THROW((void)asinh_dbl(-4294967295.0));
    EXPECT_NO_THROW((void)atandeg_dbl(1.7e308));
}

}  // namespace
