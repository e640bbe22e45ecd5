// The self-test of cplxlib: random bases with small integer parts raised to
// the power 1 + i by cpow_dbl, one console line per base.
#pragma once

#include <functional>

namespace xmath::selftest {

// Prints a, b and the real and imaginary part of (a + bi)^(1 + i) on one
// line: three numbers in print zones, the fourth ending the line.
void print_power(const double& a, const double& b);

// One pass: draws a and b as floor(unit() * 20 - 10), whole numbers from -10
// to 9, and prints their line. 0 + 0i has no power and is drawn again.
void pass(const std::function<float()>& unit);

// Ten passes with the random generator seeded from `seed`.
void run(double seed);

}  // namespace xmath::selftest
