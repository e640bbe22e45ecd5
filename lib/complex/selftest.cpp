// The self-test's passes; the program's main is selftest_main.cpp.
#include "selftest.hpp"

#include "xmath/complex.hpp"
#include "xmath/console.hpp"
#include "xmath/ext.hpp"

namespace xmath::selftest {
namespace {

// u = 0.73 gives 0.73 × 20 − 10 = 4.6, which floors to 4.
double draw(const std::function<float()>& unit)
{
    return to_dbl(xfloor(ext(unit()) * 20 + -10));
}

}  // namespace

void print_power(const double& a, const double& b)
{
    // The exponent is 1 + i.
    const double c = 1;
    const double d = 1;
    double e, f;
    cpow_dbl(a, b, c, d, e, f);
    print_number(a, ending::zone);
    print_number(b, ending::zone);
    print_number(e, ending::zone);
    print_number(f, ending::line);
}

void pass(const std::function<float()>& unit)
{
    double a, b;
    // The loop ends once a or b is nonzero, so cpow_dbl never gets the base 0 + 0i.
    do {
        a = draw(unit);
        b = draw(unit);
    } while (a == 0 && b == 0);
    print_power(a, b);
}

void run(double seed)
{
    seed_random(seed);
    // n only counts the ten passes.
    for (int n = 1; n <= 10; ++n)
        pass(random_unit);
}

}  // namespace xmath::selftest
