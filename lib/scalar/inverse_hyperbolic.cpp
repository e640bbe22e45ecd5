// Inverse hyperbolic sine, cosine and tangent through the logarithm.
//
// Nothing is stored between the steps. For negative x the sum in asinh
// cancels: at x = -2^32 the extended x*x + 1 rounds to x*x and the logarithm
// of the zero sum is refused. atanh(1) divides by zero; atanh(-1) takes the
// logarithm of zero.
#include "routine.hpp"
#include "xmath/ext.hpp"
#include "xmath/scalar.hpp"

namespace xmath {
namespace {

template <class T>
T arsinh(const T& x)
{
    return store<T>(xlog(x + xsqrt(ext(x) * x + 1)));
}

template <class T>
T arcosh(const T& x)
{
    return store<T>(xlog(x + xsqrt(ext(x) * x - 1)));
}

template <class T>
T artanh(const T& x)
{
    return store<T>(xlog(xdiv(ext(x) + 1, 1 - ext(x))) * 0.5);
}

}  // namespace

float asinh_sgl(const float& x) { return named_routine(__func__, [&] { return arsinh(x); }); }
double asinh_dbl(const double& x) { return named_routine(__func__, [&] { return arsinh(x); }); }
float acosh_sgl(const float& x) { return named_routine(__func__, [&] { return arcosh(x); }); }
double acosh_dbl(const double& x) { return named_routine(__func__, [&] { return arcosh(x); }); }
float atanh_sgl(const float& x) { return named_routine(__func__, [&] { return artanh(x); }); }
double atanh_dbl(const double& x) { return named_routine(__func__, [&] { return artanh(x); }); }

}  // namespace xmath
