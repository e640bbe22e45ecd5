// The routines of cexp.hpp, in single and double precision.
#include "cexp.hpp"
#include "routine.hpp"

namespace xmath {

void cexp_sgl(const float& x, const float& y, float& re, float& im)
{
    named_routine(__func__, [&] { impl::cexp(x, y, re, im); });
}

void cexp_dbl(const double& x, const double& y, double& re, double& im)
{
    named_routine(__func__, [&] { impl::cexp(x, y, re, im); });
}

}  // namespace xmath
