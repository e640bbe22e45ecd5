// The std::complex overloads give exactly what the routines write: every
// routine in both precisions, and calls mixing reals and precisions in the
// precision <complex> would promote them to.
#include <complex>
#include <cstdint>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "fault_check.hpp"
#include "same_bits.hpp"
#include "table.hpp"
#include "xmath/complex_std.hpp"

namespace xmath {
namespace {

using test::fault_of;
using test::same_bits;

template <class T>
void expect_same(const std::complex<T>& got, T re, T im)
{
    EXPECT_TRUE(same_bits(got.real(), re));
    EXPECT_TRUE(same_bits(got.imag(), im));
}

template <class T>
void expect_same(const std::pair<T, T>& got, T first, T second)
{
    EXPECT_TRUE(same_bits(got.first, first));
    EXPECT_TRUE(same_bits(got.second, second));
}

// Arguments away from every fault, in both precisions.
template <class T>
const std::complex<T> args[] = {{-1.25, 0.75}, {0.5, -2}, {3, 0.25}, {-0.375, -0.5}};

template <class T>
using unary_routine = void (*)(const T&, const T&, T&, T&);
template <class T>
using binary_routine = void (*)(const T&, const T&, const T&, const T&, T&, T&);

// A named check that runs one routine against its overload over every argument of both precisions.
struct forward_case {
    const char* name;
    std::function<void()> check;
};

// overload(z) against routine(x, y, u, v) on every argument, both precisions.
template <class Overload>
std::function<void()> unary(unary_routine<float> sgl, unary_routine<double> dbl, Overload overload)
{
    // The lambda copies the routine pointers and the overload, so the check can run after unary
    // has returned.
    return [=] {
        const auto check = [&](auto routine, const auto& zs) {
            for (const auto& z : zs) {
                // Starting u and v from the argument's parts gives them the argument's precision;
                // the routine then overwrites both.
                auto u = z.real(), v = z.imag();
                routine(z.real(), z.imag(), u, v);
                expect_same(overload(z), u, v);
            }
        };
        check(sgl, args<float>);
        check(dbl, args<double>);
    };
}

// overload(z, w) against routine(a, b, c, d, re, im) on every pair.
template <class Overload>
std::function<void()> binary(binary_routine<float> sgl, binary_routine<double> dbl, Overload overload)
{
    return [=] {
        const auto check = [&](auto routine, const auto& zs) {
            for (const auto& z : zs)
                for (const auto& w : zs) {
                    auto re = z.real(), im = z.imag();
                    routine(z.real(), z.imag(), w.real(), w.imag(), re, im);
                    expect_same(overload(z, w), re, im);
                }
        };
        check(sgl, args<float>);
        check(dbl, args<double>);
    };
}

// One case per routine with a std::complex form; crect and crectdeg take modulus and angle as two
// reals, here an argument's two parts.
const forward_case forward_cases[] = {
    {"cmul", binary(cmul_sgl, cmul_dbl, [](auto z, auto w) { return cmul(z, w); })},
    {"cdiv", binary(cdiv_sgl, cdiv_dbl, [](auto z, auto w) { return cdiv(z, w); })},
    {"crem", binary(crem_sgl, crem_dbl, [](auto z, auto w) { return crem(z, w); })},
    {"cpow", binary(cpow_sgl, cpow_dbl, [](auto z, auto w) { return cpow(z, w); })},
    {"cpowr", binary(
                  [](const float& a, const float& b, const float& p, const float&, float& re, float& im) {
                      // cpowr takes a real exponent: its wrapper drops the fourth input, and the
                      // overload passes only w's real part, so cpow with a real exponent must
                      // match cpowr.
                      cpowr_sgl(a, b, p, re, im);
                  },
                  [](const double& a, const double& b, const double& p, const double&, double& re, double& im) {
                      cpowr_dbl(a, b, p, re, im);
                  },
                  [](auto z, auto w) { return cpow(z, w.real()); })},
    {"cpolar", unary(cpolar_sgl, cpolar_dbl, [](auto z) { return cpolar(z); })},
    {"cpolardeg", unary(cpolardeg_sgl, cpolardeg_dbl, [](auto z) { return cpolardeg(z); })},
    {"crect", unary(crect_sgl, crect_dbl, [](auto z) { return crect(z.real(), z.imag()); })},
    {"crectdeg", unary(crectdeg_sgl, crectdeg_dbl, [](auto z) { return crectdeg(z.real(), z.imag()); })},
    {"cexp", unary(cexp_sgl, cexp_dbl, [](auto z) { return cexp(z); })},
    {"clog", unary(clog_sgl, clog_dbl, [](auto z) { return clog(z); })},
    {"csin", unary(csin_sgl, csin_dbl, [](auto z) { return csin(z); })},
    {"ccos", unary(ccos_sgl, ccos_dbl, [](auto z) { return ccos(z); })},
    {"ctan", unary(ctan_sgl, ctan_dbl, [](auto z) { return ctan(z); })},
    {"csinh", unary(csinh_sgl, csinh_dbl, [](auto z) { return csinh(z); })},
    {"ccosh", unary(ccosh_sgl, ccosh_dbl, [](auto z) { return ccosh(z); })},
    {"ctanh", unary(ctanh_sgl, ctanh_dbl, [](auto z) { return ctanh(z); })},
    {"casin", unary(casin_sgl, casin_dbl, [](auto z) { return casin(z); })},
    {"cacos", unary(cacos_sgl, cacos_dbl, [](auto z) { return cacos(z); })},
    {"catan", unary(catan_sgl, catan_dbl, [](auto z) { return catan(z); })},
    {"casinh", unary(casinh_sgl, casinh_dbl, [](auto z) { return casinh(z); })},
    {"cacosh", unary(cacosh_sgl, cacosh_dbl, [](auto z) { return cacosh(z); })},
    {"catanh", unary(catanh_sgl, catanh_dbl, [](auto z) { return catanh(z); })},
};

TEST(StdComplex, EveryRoutineBitForBit)
{
    test::for_each_case(forward_cases, [](const forward_case& c) { c.check(); });
}

TEST(StdComplex, CabsAndRoundxy)
{
    // cabs returns one real, compared with the routine's return value.
    for (const auto& z : args<float>)
        EXPECT_TRUE(same_bits(cabs(z), cabs_sgl(z.real(), z.imag())));
    for (const auto& z : args<double>)
        EXPECT_TRUE(same_bits(cabs(z), cabs_dbl(z.real(), z.imag())));

    // roundxy gives a pair of 16-bit integers for a single complex and of 32-bit ones for a
    // double, -70000.5 going up to -70000.
    std::int16_t ix, iy;
    roundxy_sgl(2.5f, -0.5f, ix, iy);
    EXPECT_EQ(roundxy(complex_sgl{2.5f, -0.5f}), std::make_pair(ix, iy));
    std::int32_t jx, jy;
    roundxy_dbl(-70000.5, 1e9, jx, jy);
    EXPECT_EQ(roundxy(complex_dbl{-70000.5, 1e9}), std::make_pair(jx, jy));
}

// A real is a complex number with a zero imaginary part; double or an
// integer anywhere makes the call double.
TEST(StdComplex, MixedArgumentsPromote)
{
    // re and im hold the double routine's result, u and v the single's; each is computed just
    // before the overloads compared with it.
    double re, im;
    float u, v;

    cexp_dbl(1, 0, re, im);
    expect_same(cexp(1.0), re, im);
    // An integer argument, like a double one, reaches cexp_dbl with 0 as the imaginary part.
    expect_same(cexp(1), re, im);
    cexp_sgl(1, 0, u, v);
    expect_same(cexp(1.0f), u, v);

    // Single precision would give 0.99999994 for (5, 0)/(5, 0).
    cdiv_dbl(5, 0, 5, 0, re, im);
    // One double operand is enough to make the quotient of single complexes exactly 1, while two
    // single complexes keep the single result.
    expect_same(cdiv(complex_sgl{5, 0}, 5.0), re, im);
    expect_same(cdiv(5, complex_sgl{5, 0}), re, im);
    expect_same(cdiv(complex_sgl{5, 0}, complex_sgl{5, 0}), 0.99999994f, 0.0f);

    // A real exponent is the real power, in the wider precision.
    cpowr_dbl(2, 0, 0.5, re, im);
    // A double exponent lifts a single base to cpowr_dbl; a float exponent keeps cpowr_sgl.
    expect_same(cpow(complex_sgl{2, 0}, 0.5), re, im);
    cpowr_sgl(2, 0, 0.5f, u, v);
    expect_same(cpow(complex_sgl{2, 0}, 0.5f), u, v);
    cpowr_dbl(-8, 0, 3, re, im);
    // An integer exponent is also a real one: (-8, 0) cubed goes through cpowr_dbl, not cpow_dbl.
    expect_same(cpow(complex_dbl{-8, 0}, 3), re, im);
    cpow_dbl(2, 0, 1, 1, re, im);
    // With a complex exponent the integer base makes cpow_dbl run; a braced pair as exponent is
    // taken as a complex number.
    expect_same(cpow(2, complex_sgl{1, 1}), re, im);
    expect_same(cpow(complex_dbl{2, 0}, {1, 1}), re, im);

    crect_dbl(1, 0.5, re, im);
    // The integer modulus makes crect double despite the float angle, and cpolardeg of a lone -2
    // is cpolardeg_dbl of (-2, 0).
    expect_same(crect(1, 0.5f), re, im);
    cpolardeg_dbl(-2, 0, re, im);
    expect_same(cpolardeg(-2), re, im);
}

TEST(StdComplex, FaultsPropagate)
{
    // The fault thrown through the overload carries its kind and the name of the routine that
    // raised it, cpow_dbl for two double complexes.
    try {
        cpow(complex_dbl{0, 0}, complex_dbl{1, 1});
        ADD_FAILURE() << "no fault";
    } catch (const fault& f) {
        EXPECT_EQ(f.kind(), fault_kind::illegal_function_call);
        EXPECT_STREQ(f.routine(), "cpow_dbl");
    }
    // The integer 0 makes the division double, so the fault is cdiv_dbl's division by a zero
    // divisor.
    EXPECT_EQ(fault_of([] { cdiv(complex_sgl{1, 0}, 0); }), division_by_zero);
}

}  // namespace
}  // namespace xmath
