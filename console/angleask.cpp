// angleask: reads a point (x, y) and prints its angle in radians and in
// degrees, computed in single and in double precision.
#include "xmath/console.hpp"
#include "xmath/ext.hpp"
#include "xmath/program.hpp"
#include "xmath/scalar.hpp"

namespace {

using namespace xmath;

double x, y;
float xs, ys;

void print_angle(float angle, const char* unit)
{
    print_text("angle = ", ending::none);
    print_number(angle, ending::none);
    print_text(unit, ending::line);
}

void print_angle(double angle, const char* unit)
{
    print_text("angle = ", ending::none);
    print_number(angle, ending::none);
    print_text(unit, ending::line);
}

void angleask()
{
    clear_screen();
    print_text("enter any 2 numbers x and y", ending::line);
    input_numbers("x, y", {x, y});
    // A value beyond the single range ends here with "Overflow"; one below
    // it becomes zero or subnormal.
    xs = to_sgl(x);
    ys = to_sgl(y);
    print_text("", ending::line);

    print_text("single precision:", ending::line);
    print_angle(atan2_sgl(ys, xs), " radians");
    print_text("     - or -", ending::line);
    print_angle(atan2deg_sgl(ys, xs), " degrees");
    print_text("", ending::line);

    print_text("double precision:", ending::line);
    print_angle(atan2_dbl(y, x), " radians");
    print_text("     - or -", ending::line);
    print_angle(atan2deg_dbl(y, x), " degrees");
    end_program();
}

}  // namespace

int main() { return xmath::run_program("angleask", "scalarlib", angleask); }
