// Maximum and minimum. Both start from the second argument and take the
// first only when it compares strictly larger (smaller), so equal arguments,
// +0 against -0 among them, give the second one.
#include "routine.hpp"
#include "xmath/scalar.hpp"

namespace xmath {
namespace {

template <class T>
T larger(const T& x, const T& y)
{
    T r = y;
    if (x > y)
        r = x;
    return r;
}

template <class T>
T smaller(const T& x, const T& y)
{
    T r = y;
    if (x < y)
        r = x;
    return r;
}

}  // namespace

float max_sgl(const float& x, const float& y)
{
    return named_routine(__func__, [&] { return larger(x, y); });
}

double max_dbl(const double& x, const double& y)
{
    return named_routine(__func__, [&] { return larger(x, y); });
}

float min_sgl(const float& x, const float& y)
{
    return named_routine(__func__, [&] { return smaller(x, y); });
}

double min_dbl(const double& x, const double& y)
{
    return named_routine(__func__, [&] { return smaller(x, y); });
}

}  // namespace xmath
