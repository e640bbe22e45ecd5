// Inverse tangent in degrees and the circular functions of an angle in
// degrees.
//
// The factors 45/atan(1) and atan(1)/45 are derived from atan(1) (atan_one,
// its correctly rounded value) and stored at the routine's precision. The
// product x * g is handed to sin, cos or tan unrounded, but g itself is
// rounded, so sin 180 and cos 90 come out as small non-zero numbers and
// tan 90 as a large finite one.
#include "routine.hpp"
#include "xmath/ext.hpp"
#include "xmath/scalar.hpp"

namespace xmath {
namespace {

template <class T>
T atandeg(const T& x)
{
    const T f = store<T>(45 / atan_one);
    return store<T>(xatan(x) * f);
}

template <class T>
T sindeg(const T& x)
{
    const T g = store<T>(atan_one / 45);
    return store<T>(xsin(ext(x) * g));
}

template <class T>
T cosdeg(const T& x)
{
    const T g = store<T>(atan_one / 45);
    return store<T>(xcos(ext(x) * g));
}

template <class T>
T tandeg(const T& x)
{
    const T g = store<T>(atan_one / 45);
    return store<T>(xtan(ext(x) * g));
}

}  // namespace

float atandeg_sgl(const float& x) { return named_routine(__func__, [&] { return atandeg(x); }); }
double atandeg_dbl(const double& x) { return named_routine(__func__, [&] { return atandeg(x); }); }
float sindeg_sgl(const float& x) { return named_routine(__func__, [&] { return sindeg(x); }); }
double sindeg_dbl(const double& x) { return named_routine(__func__, [&] { return sindeg(x); }); }
float cosdeg_sgl(const float& x) { return named_routine(__func__, [&] { return cosdeg(x); }); }
double cosdeg_dbl(const double& x) { return named_routine(__func__, [&] { return cosdeg(x); }); }
float tandeg_sgl(const float& x) { return named_routine(__func__, [&] { return tandeg(x); }); }
double tandeg_dbl(const double& x) { return named_routine(__func__, [&] { return tandeg(x); }); }

}  // namespace xmath
