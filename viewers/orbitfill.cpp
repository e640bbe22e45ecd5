// The escape test comes before each squaring, so no iterate larger than 2
// in modulus is ever squared and the drawing cannot overflow.
#include "orbitfill.hpp"

#include "palette.hpp"
#include "scan.hpp"
#include "xmath/complex.hpp"
#include "xmath/ext.hpp"
#include "xmath/program.hpp"

namespace xmath::viewers {

int orbitfill_escape(float x, float y)
{
    const float cr = -0.75f;
    const float ci = 0.1f;
    const float radius = 2.0f;
    float zr = x;
    float zi = y;
    for (int k = 1; k <= colour_count; ++k) {
        const float r = cabs_sgl(zr, zi);
        if (r > radius)
            return k;
        float wr, wi;
        cmul_sgl(zr, zi, zr, zi, wr, wi);
        zr = to_sgl(ext(wr) + cr);
        zi = to_sgl(ext(wi) + ci);
    }
    return 0;
}

int orbitfill_colour(float x, float y)
{
    return orbitfill_escape(x, y) % (colour_count - 1);
}

void orbitfill_body()
{
    screen_setup();
    scan("orbitfill", orbitfill_colour);
    stop_program();
}

}  // namespace xmath::viewers
