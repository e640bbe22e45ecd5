// The per-pixel iterations on chosen points. The points of late escape and
// late convergence were found by search; the pass is checked along with the
// colour so that a drift in the arithmetic shows apart from the colour rule.
#include <gtest/gtest.h>

#include <cmath>

#include "orbitfill.hpp"
#include "rootbasin.hpp"
#include "scan.hpp"
#include "table.hpp"
#include "xmath/ext.hpp"

namespace {

using namespace xmath::viewers;
using xmath::ext;
using xmath::test::for_each_case;

TEST(window, rounded_steps_set_the_last_column_and_row)
{
    EXPECT_EQ(xmath::to_sgl(ext(last_column) * column_step() + xmin), 1.9999998807907104f);
    EXPECT_EQ(xmath::to_sgl(ext(last_row) * row_step() + ymin), 1.25f);
    // The tolerance of the Newton viewer is the narrower spacing, across.
    EXPECT_EQ(rootbasin_tolerance(), column_step());
    EXPECT_LT(column_step(), row_step());
}

struct point_case {
    const char* name;
    float x, y;
    int pass;    // 0: none within 256 passes
    int colour;
};

TEST(orbitfill, pass_of_escape_and_colour)
{
    const point_case cases[] = {
        {"corner pixel, outside at once", -2.0f, -1.25f, 1, 1},
        {"modulus exactly 2 stays", 2.0f, 0.0f, 2, 2},
        {"escape in pass 255", -0x1.7b645ap+0f, 0x1.0cb2ap-4f, 255, 0},
        {"escape in pass 256", -0x1.608312p+0f, 0x1.d7dcp-5f, 256, 1},
        {"no escape", -0x1.7d4fep+0f, 0x1.758e2p-5f, 0, 0},
    };
    for_each_case(cases, [](const point_case& c) {
        EXPECT_EQ(orbitfill_escape(c.x, c.y), c.pass);
        EXPECT_EQ(orbitfill_colour(c.x, c.y), c.colour);
    });
}

TEST(rootbasin, pass_of_convergence_and_colour)
{
    // Near the origin the first step throws z far out, from where Newton's
    // method shrinks it by about 3/4 a step: the start sets the pass count.
    const point_case cases[] = {
        {"on a root, first step zero", 1.0f, 0.0f, 1, 1},
        {"near a root, first step short", 1.001f, 0.0f, 1, 1},
        {"converges in pass 255", 0x1.6af8p-36f, 0.0f, 255, 0},
        {"converges in pass 256", 0x1.49c172p-36f, 0.0f, 256, 1},
        {"no convergence", 0x1.c25c26p-43f, 0.0f, 0, 1},
    };
    for_each_case(cases, [](const point_case& c) {
        EXPECT_EQ(rootbasin_steps(c.x, c.y, rootbasin_tolerance()), c.pass);
        EXPECT_EQ(rootbasin_colour(c.x, c.y), c.colour);
    });
}

TEST(rootbasin, step_of_exactly_tol_is_taken)
{
    // From z = 2: z^-3 = 0.125, so the first step is (0.125 - 2) / 4 =
    // -0.46875 exactly, and it lands on 1.53125.
    const float d = 0.46875f;
    EXPECT_EQ(rootbasin_steps(2.0f, 0.0f, std::nextafter(d, 1.0f)), 1);
    EXPECT_EQ(rootbasin_steps(2.0f, 0.0f, d), 1 + rootbasin_steps(1.53125f, 0.0f, d));
    const float tol = rootbasin_tolerance();
    EXPECT_EQ(rootbasin_steps(2.0f, 0.0f, tol), 1 + rootbasin_steps(1.53125f, 0.0f, tol));
}

}  // namespace
