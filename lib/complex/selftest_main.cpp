// cplxlib-selftest: the library's own program, seeded from the clock.
#include "selftest.hpp"
#include "xmath/console.hpp"
#include "xmath/program.hpp"

int main()
{
    return xmath::run_program("cplxlib", "cplxlib", [] {
        xmath::clear_screen();
        xmath::selftest::run(xmath::clock_seconds());
        xmath::end_program();
    });
}
