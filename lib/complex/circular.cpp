// The routines of circular.hpp, in single and double precision.
#include "circular.hpp"
#include "routine.hpp"

namespace xmath {

// csin_sgl(0, 1) is (0, sinh 1), about (0, 1.1752).
void csin_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::csin(x, y, u, v); });
}

void csin_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::csin(x, y, u, v); });
}

// ccos_sgl(0, 1) has u = cosh 1, about 1.5431.
void ccos_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::ccos(x, y, u, v); });
}

void ccos_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::ccos(x, y, u, v); });
}

// Both inputs are read into locals before anything is written, so u or v may be the same variable
// as x or y; ctan_sgl(0, 1) is about (0, 0.7616).
void ctan_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::ctan(x, y, u, v); });
}

void ctan_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::ctan(x, y, u, v); });
}

}  // namespace xmath
