// The constants of the extended core against the functions they stand for.
#include <gtest/gtest.h>

#include "xmath/ext.hpp"

namespace xmath::test {
namespace {

// The angle factors of the degree routines and atan2 take atan(1) from the
// constant; the bits must be those of the call they replace.
TEST(Ext, AtanOneIsTheRoundedArctangentOfOne)
{
    EXPECT_TRUE(atan_one == xatan(1));
}

}  // namespace
}  // namespace xmath::test
