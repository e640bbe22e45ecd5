// Modulus of a + bi. The squares and their sum stay in extended precision,
// so only a root beyond the precision's range overflows: the modulus of
// (1e200, 1e200) is 1.4142135623730951e200.
#include "routine.hpp"
#include "xmath/complex.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
T cabs(const T& a, const T& b)
{
    return store<T>(xsqrt(ext(a) * a + ext(b) * b));
}

}  // namespace

float cabs_sgl(const float& a, const float& b)
{
    return named_routine(__func__, [&] { return cabs(a, b); });
}

double cabs_dbl(const double& a, const double& b)
{
    return named_routine(__func__, [&] { return cabs(a, b); });
}

}  // namespace xmath
