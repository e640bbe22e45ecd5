// Complex product (a + bi)(c + di).
//
// The inputs are read through their references when a step uses them: with
// re the same variable as a, the imaginary part sees the new re.
#include "routine.hpp"
#include "xmath/complex.hpp"
#include "xmath/ext.hpp"

namespace xmath {
namespace {

template <class T>
void cmul(const T& a, const T& b, const T& c, const T& d, T& re, T& im)
{
    re = store<T>(ext(a) * c - ext(b) * d);
    im = store<T>(ext(a) * d + ext(b) * c);
}

}  // namespace

void cmul_sgl(const float& a, const float& b, const float& c, const float& d, float& re, float& im)
{
    named_routine(__func__, [&] { cmul(a, b, c, d, re, im); });
}

void cmul_dbl(const double& a, const double& b, const double& c, const double& d, double& re, double& im)
{
    named_routine(__func__, [&] { cmul(a, b, c, d, re, im); });
}

}  // namespace xmath
