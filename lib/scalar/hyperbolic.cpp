// Hyperbolic sine, cosine and tangent from the exponential.
//
// e = exp(x) is stored before use (and for tanh also q = 1/e), so near zero
// sinh and tanh lose their relative accuracy, exp(-x) and 1/exp(x) differ
// and the functions are not exactly odd or even. A large |x| overflows the
// store of e or of the reciprocal; an e that underflows to zero makes the
// reciprocal a division by zero.
#include "routine.hpp"
#include "xmath/ext.hpp"
#include "xmath/scalar.hpp"

namespace xmath {
namespace {

template <class T>
T hyp_sin(const T& x)
{
    const T e = store<T>(xexp(x));
    return store<T>((e - xdiv(1, e)) * 0.5);
}

template <class T>
T hyp_cos(const T& x)
{
    const T e = store<T>(xexp(x));
    return store<T>((xdiv(1, e) + e) * 0.5);
}

template <class T>
T hyp_tan(const T& x)
{
    const T e = store<T>(xexp(x));
    const T q = store<T>(xdiv(1, e));
    return store<T>((ext(e) - q) / (ext(e) + q));
}

}  // namespace

float sinh_sgl(const float& x) { return named_routine(__func__, [&] { return hyp_sin(x); }); }
double sinh_dbl(const double& x) { return named_routine(__func__, [&] { return hyp_sin(x); }); }
float cosh_sgl(const float& x) { return named_routine(__func__, [&] { return hyp_cos(x); }); }
double cosh_dbl(const double& x) { return named_routine(__func__, [&] { return hyp_cos(x); }); }
float tanh_sgl(const float& x) { return named_routine(__func__, [&] { return hyp_tan(x); }); }
double tanh_dbl(const double& x) { return named_routine(__func__, [&] { return hyp_tan(x); }); }

}  // namespace xmath
