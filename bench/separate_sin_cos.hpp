// The sine-and-cosine step of the routines done the long way: separate sine
// and cosine calls, each when its step reads it. Given as the SinCos policy of
// a routine's template (lib/complex/*.hpp), it makes the very routine of
// the library with that one step changed, for xmath_core_check to compare
// and the benchmark to time.
#pragma once

#include "xmath/ext.hpp"

namespace xmath {

template <class T>
class separate_sin_cos {
public:
    explicit separate_sin_cos(const T& arg) : arg_(arg) {}
    separate_sin_cos(const T& arg, const T& /*first_output*/) : arg_(arg) {}

    ext sin() const { return xsin(arg_); }
    ext cos() const { return xcos(arg_); }

private:
    const T& arg_;
};

}  // namespace xmath
