// Rounding a pair of reals to integers.
#include <cstdint>

#include <gtest/gtest.h>

#include "fault_check.hpp"
#include "xmath/complex.hpp"

namespace xmath {
namespace {

using test::fault_of;

TEST(RoundXY, HalvesGoUpward)
{
    // Halves go toward plus infinity: 2.5 gives 3 but -2.5 gives -2, and -2147483648.5 still
    // reaches the int32 minimum.
    const struct {
        double x, y;
        std::int32_t ix, iy;
    } dbl[] = {
        {2.5, -2.5, 3, -2},
        {-0.5, 0.5, 0, 1},
        {-1.7, 1e-300, -2, 0},
        // The sum with 0.5 is exact in extended; in double it would be 1.
        {0.49999999999999994, -0.49999999999999994, 0, 0},
        {2147483646.5, -2147483648.5, 2147483647, -2147483648},
    };
    for (const auto& c : dbl) {
        std::int32_t ix, iy;
        roundxy_dbl(c.x, c.y, ix, iy);
        EXPECT_EQ(ix, c.ix) << c.x;
        EXPECT_EQ(iy, c.iy) << c.y;
    }

    // The single form writes 16-bit integers, so 32767 and -32768 are its ends.
    const struct {
        float x, y;
        std::int16_t ix, iy;
    } sgl[] = {
        {0.49999997f, -0.5f, 0, 0},
        {32767.4f, 0, 32767, 0},
        {-32768.5f, 3.5f, -32768, 4},
    };
    for (const auto& c : sgl) {
        std::int16_t ix, iy;
        roundxy_sgl(c.x, c.y, ix, iy);
        EXPECT_EQ(ix, c.ix) << c.x;
        EXPECT_EQ(iy, c.iy) << c.y;
    }
}

TEST(RoundXY, OutOfRangeOverflowsAfterTheFirstWrite)
{
    // Outputs start at 7 to show which were written: a faulting x leaves both, while a faulting y
    // comes after x is stored as 2.
    std::int16_t ix = 7, iy = 7;
    EXPECT_THROW(roundxy_sgl(32767.5f, 0, ix, iy), fault);
    EXPECT_EQ(ix, 7);
    EXPECT_EQ(iy, 7);

    EXPECT_EQ(fault_of([&] { roundxy_sgl(1.5f, -32769, ix, iy); }), overflow);
    EXPECT_EQ(ix, 2);
    EXPECT_EQ(iy, 7);

    std::int32_t jx = 7, jy = 7;
    // 2147483647.5 rounds up to 2^31 and -2147483649 lies below -2^31, so neither fits and jx
    // keeps 7.
    EXPECT_THROW(roundxy_dbl(2147483647.5, 0, jx, jy), fault);
    EXPECT_THROW(roundxy_dbl(-2147483649.0, 0, jx, jy), fault);
    EXPECT_EQ(jx, 7);
}

}  // namespace
}  // namespace xmath
