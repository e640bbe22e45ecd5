// The sine and cosine of one input that two steps of a routine read. The
// routines' templates take this step as a policy, SinCos, so that
// xmath_core_check and the benchmark can run the very same routines with
// the step done by separate sine and cosine calls.
#pragma once

#include "xmath/ext.hpp"

namespace xmath {

// The library's policy: one sincos call, which gives the very bits of
// separate sine and cosine calls (each is correctly rounded) in about 0.8
// of their time. When the output written by the first
// step is the input itself, the second step must see the new value, so the
// two are then taken separately, each when its step reads it.
template <class T>
class fused_sin_cos {
public:
    // For an input that no output of the routine can be.
    explicit fused_sin_cos(const T& arg) : fused_sin_cos(arg, true) {}

    fused_sin_cos(const T& arg, const T& first_output) : fused_sin_cos(arg, &arg != &first_output) {}

    ext sin() const { return fused_ ? s_ : xsin(arg_); }
    ext cos() const { return fused_ ? c_ : xcos(arg_); }

private:
    // xsincos writes to locals, so the object itself never escapes and the
    // compiler keeps it in registers.
    fused_sin_cos(const T& arg, bool fused) : arg_(arg), fused_(fused)
    {
        if (fused) {
            ext s, c;
            xsincos(arg, s, c);
            s_ = s;
            c_ = c;
        }
    }

    const T& arg_;
    bool fused_;
    ext s_ = 0, c_ = 0;
};

}  // namespace xmath
