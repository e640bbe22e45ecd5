// z <- z + (z^(1-n) - z) / n, the Newton step for z^n = 1. The step that
// passes the test is not applied, and a step of exactly tol goes on.
#include "rootbasin.hpp"

#include <cmath>

#include "palette.hpp"
#include "scan.hpp"
#include "xmath/complex.hpp"
#include "xmath/ext.hpp"
#include "xmath/program.hpp"
#include "xmath/scalar.hpp"

namespace xmath::viewers {
namespace {

constexpr int degree = 4;

}  // namespace

int rootbasin_steps(float x, float y, float tol)
{
    const float p = 1 - degree;
    const float f = to_sgl(ext(1) / degree);
    float zr = x;
    float zi = y;
    for (int k = 1; k <= colour_count; ++k) {
        float wr, wi;
        cpowr_sgl(zr, zi, p, wr, wi);
        const float dr = to_sgl((ext(wr) - zr) * f);
        const float di = to_sgl((ext(wi) - zi) * f);
        const float d = cabs_sgl(dr, di);
        if (d < tol)
            return k;
        zr = to_sgl(ext(zr) + dr);
        zi = to_sgl(ext(zi) + di);
    }
    return 0;
}

float rootbasin_tolerance()
{
    const float adx = to_sgl(std::fabs(column_step()));
    const float ady = to_sgl(std::fabs(row_step()));
    return min_sgl(adx, ady);
}

int rootbasin_colour(float x, float y)
{
    static const float tol = rootbasin_tolerance();
    const int k = rootbasin_steps(x, y, tol);
    return k == 0 ? 1 : k % (colour_count - 1);
}

void rootbasin_body()
{
    screen_setup();
    scan("rootbasin", rootbasin_colour);
    end_program();
}

}  // namespace xmath::viewers
