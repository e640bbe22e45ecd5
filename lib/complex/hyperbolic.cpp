// The routines of hyperbolic.hpp, in single and double precision.
#include "hyperbolic.hpp"
#include "routine.hpp"

namespace xmath {

// csinh_sgl(1, 0) is (sinh 1, 0), about (1.1752, 0).
void csinh_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::csinh(x, y, u, v); });
}

void csinh_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::csinh(x, y, u, v); });
}

// ccosh_sgl(1, 0) is about (1.5431, 0), cosh 1 times cos 0.
void ccosh_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::ccosh(x, y, u, v); });
}

void ccosh_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::ccosh(x, y, u, v); });
}

// x and y go into locals before anything is written, so u or v may be the same variable as x or y;
// ctanh_sgl(1, 0) divides by exactly 1 and gives about (0.7616, 0).
void ctanh_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::ctanh(x, y, u, v); });
}

void ctanh_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::ctanh(x, y, u, v); });
}

}  // namespace xmath
