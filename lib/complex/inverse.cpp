// The routines of inverse.hpp, in single and double precision.
#include "inverse.hpp"
#include "routine.hpp"

namespace xmath {

// casin_sgl(0.5, 0): q = 0.75 and log(0.8660 + 0.5i) = (0, pi/6), so u is about 0.5236.
void casin_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::casin(x, y, u, v); });
}

void casin_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::casin(x, y, u, v); });
}

// cacos_sgl(0.5, 0): q = -0.75 has angle pi, so w is about 0.8660i and u = pi/3, about 1.0472.
void cacos_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::cacos(x, y, u, v); });
}

void cacos_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::cacos(x, y, u, v); });
}

// catan_sgl(1, 0): log((1 + i)/(1 - i)) = log i = (0, pi/2), so u = pi/4, about 0.7854.
void catan_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::catan(x, y, u, v); });
}

void catan_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::catan(x, y, u, v); });
}

// casinh_sgl(1, 0): q = 2, so u = ln(1 + 1.4142), about 0.8814.
void casinh_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::casinh(x, y, u, v); });
}

void casinh_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::casinh(x, y, u, v); });
}

// cacosh_sgl(2, 0): q = 3, so u = ln(2 + 1.7321), about 1.3170.
void cacosh_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::cacosh(x, y, u, v); });
}

void cacosh_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::cacosh(x, y, u, v); });
}

// catanh_sgl(0.5, 0): u = (ln 3)/2 from 1.5/0.5, about 0.5493.
void catanh_sgl(const float& x, const float& y, float& u, float& v)
{
    named_routine(__func__, [&] { impl::catanh(x, y, u, v); });
}

void catanh_dbl(const double& x, const double& y, double& u, double& v)
{
    named_routine(__func__, [&] { impl::catanh(x, y, u, v); });
}

}  // namespace xmath
