// The std::complex overloads give exactly what the routines write.
#include <complex>

#include <gtest/gtest.h>

#include "fault_check.hpp"
#include "same_bits.hpp"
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

TEST(StdComplex, ForwardsBitForBit)
{
    const complex_dbl z{-1.25, 0.75}, w{0.5, -2};
    double re, im;

    cpow_dbl(z.real(), z.imag(), w.real(), w.imag(), re, im);
    expect_same(cpow(z, w), re, im);
    cpowr_dbl(z.real(), z.imag(), 0.5, re, im);
    expect_same(cpow(z, 0.5), re, im);
    cdiv_dbl(z.real(), z.imag(), w.real(), w.imag(), re, im);
    expect_same(cdiv(z, w), re, im);
    crem_dbl(z.real(), z.imag(), w.real(), w.imag(), re, im);
    expect_same(crem(z, w), re, im);
    cacos_dbl(z.real(), z.imag(), re, im);
    expect_same(cacos(z), re, im);
    EXPECT_TRUE(same_bits(cabs(z), cabs_dbl(z.real(), z.imag())));

    // Single values go to the single routines: 0.99999994, not 1.
    const complex_sgl five{5, 0};
    expect_same(cdiv(five, five), 0.99999994f, 0.0f);
    float u, v;
    ctan_sgl(0.5f, 1.5f, u, v);
    expect_same(ctan(complex_sgl{0.5f, 1.5f}), u, v);
    clog_sgl(-3, 4, u, v);
    expect_same(clog(complex_sgl{-3, 4}), u, v);
}

TEST(StdComplex, FaultsPropagate)
{
    EXPECT_EQ(fault_of([] { cpow(complex_dbl{0, 0}, complex_dbl{1, 1}); }), illegal_function_call);
    EXPECT_THROW(cdiv(complex_sgl{1, 0}, complex_sgl{0, 0}), fault);
}

}  // namespace
}  // namespace xmath
