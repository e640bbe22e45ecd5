// tabulator: the radian measure, cos, sin, tan, cosh, sinh and tanh of the
// angles 0 to 180 degrees in steps of 10, in single precision.
#include <cstdint>

#include "xmath/console.hpp"
#include "xmath/program.hpp"
#include "xmath/scalar.hpp"

namespace {

using namespace xmath;

constexpr const char* picture =
    "   ###     #.###   ##.###   ##.###   ##.###   ##.###   ##.###   ##.###";

void body()
{
    clear_screen();
    print_text("circular & hyperbolic trigonometric functions", ending::line);
    print_text("", ending::line);
    print_text("degrees  radians     cos      sin      tan     cosh     sinh     tanh", ending::line);
    print_text("", ending::line);

    for (std::int16_t n = 0; n <= 180; n += 10) {
        // The tangent has its pole at 90 degrees: that row is computed and
        // shown for 89.
        const float d = n == 90 ? 89 : n;
        const float c = cosdeg_sgl(d);
        const float s = sindeg_sgl(d);
        const float t = tandeg_sgl(d);
        // From the sine and cosine, not from d: the radians as the row has them.
        const float r = atan2_sgl(s, c);
        const float ch = cosh_sgl(r);
        const float sh = sinh_sgl(r);
        const float th = tanh_sgl(r);
        print_using(picture, {d, r, c, s, t, ch, sh, th}, ending::line);
    }

    end_program();
}

}  // namespace

int main() { return xmath::run_program("tabulator", "scalarlib", body); }
