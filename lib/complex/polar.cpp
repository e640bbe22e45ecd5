// The routines of polar.hpp, in single and double precision.
#include "polar.hpp"
#include "routine.hpp"

namespace xmath {

// The float arguments make impl::cpolar deduce T = float, so its atan2 call and its store resolve
// to the single-precision forms.
void cpolar_sgl(const float& x, const float& y, float& r, float& t)
{
    // __func__ is this function's own name, "cpolar_sgl", so named_routine is given the name under
    // which the routine is exported.
    named_routine(__func__, [&] { impl::cpolar(x, y, r, t); });
}

// The double twin of cpolar_sgl: T = double selects atan2_dbl and a store to double.
void cpolar_dbl(const double& x, const double& y, double& r, double& t)
{
    named_routine(__func__, [&] { impl::cpolar(x, y, r, t); });
}

// As cpolar_sgl, but the argument comes from atan2deg, so t is in degrees.
void cpolardeg_sgl(const float& x, const float& y, float& r, float& t)
{
    named_routine(__func__, [&] { impl::cpolardeg(x, y, r, t); });
}

void cpolardeg_dbl(const double& x, const double& y, double& r, double& t)
{
    named_routine(__func__, [&] { impl::cpolardeg(x, y, r, t); });
}

// The same variable may be passed as t and as x. fused_sin_cos then computes nothing up front: x
// gets the cosine of the old t, and y gets the sine of the value just written to x.
void crect_sgl(const float& r, const float& t, float& x, float& y)
{
    named_routine(__func__, [&] { impl::crect(r, t, x, y); });
}

void crect_dbl(const double& r, const double& t, double& x, double& y)
{
    named_routine(__func__, [&] { impl::crect(r, t, x, y); });
}

// cosdeg and sindeg here come from same_precision, so float arguments reach cosdeg_sgl and
// sindeg_sgl.
void crectdeg_sgl(const float& r, const float& t, float& x, float& y)
{
    named_routine(__func__, [&] { impl::crectdeg(r, t, x, y); });
}

void crectdeg_dbl(const double& r, const double& t, double& x, double& y)
{
    named_routine(__func__, [&] { impl::crectdeg(r, t, x, y); });
}

}  // namespace xmath
