// The long double forms of atan, exp and pow. Those of sin, cos, tan,
// sincos and log are beside their short entries in trig.cpp and log.cpp,
// which then inline into both forms.
#include "long_double.hpp"

#ifdef XMATH_CRMATH_LONG_DOUBLE
namespace xmath::crmath {

using detail::from_long_double;
using detail::to_long_double;

long double atan(long double x) { return to_long_double(atan(from_long_double(x))); }
long double exp(long double x) { return to_long_double(exp(from_long_double(x))); }
long double pow(long double x, long double y)
{
    return to_long_double(pow(from_long_double(x), from_long_double(y)));
}

}  // namespace xmath::crmath
#endif
