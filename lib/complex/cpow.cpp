// The routines of cpow.hpp, in single and double precision.
#include "cpow.hpp"
#include "routine.hpp"

namespace xmath {

// cpow reads a, b, c and d before it writes, so re or im may share a variable with an input.
void cpow_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im)
{
    named_routine(__func__, [&] { impl::cpow(a, b, c, d, re, im); });
}

void cpow_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im)
{
    named_routine(__func__, [&] { impl::cpow(a, b, c, d, re, im); });
}

// cpowr_sgl(-8, 0, 1/3) gives the principal root 2(cos pi/3 + i sin pi/3), about (1, 1.732), not
// -2.
void cpowr_sgl(const float& a, const float& b, const float& p, float& re, float& im)
{
    named_routine(__func__, [&] { impl::cpowr(a, b, p, re, im); });
}

void cpowr_dbl(const double& a, const double& b, const double& p, double& re, double& im)
{
    named_routine(__func__, [&] { impl::cpowr(a, b, p, re, im); });
}

}  // namespace xmath
