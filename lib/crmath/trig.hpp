// The pieces of sin, cos and tan that their tests reach: the argument
// reductions and the fast phase's values before rounding. Internal to
// crmath; trig.cpp states the method and the error bounds.
#pragma once

#include "f80.hpp"

namespace xmath::crmath::detail::trig {

// Payne-Hanek reduction of x = m 2^(e-63) (m with its top bit set,
// -8 <= e <= 16383) by 2 pi / 2^K with N 64-bit words of 2/pi: x 2^K/(2 pi)
// = k + f, k an integer and -1/2 <= f <= 1/2. f[] holds |f| 2^(64N),
// least significant word first, truncated; its error is below 2^(64+K)
// units of its last bit (the bits of 2/pi past the window).
template <int N>
struct reduction {
    unsigned k;   // k mod 2^K
    bool neg;     // f < 0
    u64 f[N];
};
reduction<3> reduce3(u64 m, int e, int K);
reduction<8> reduce8(u64 m, int e, int K);

// The fast phase's reduction of |x| = m 2^(e-63) (-8 <= e <= 16383):
// |x| = (256 q + i) pi/512 + (-1)^neg rho mod 2 pi, rho below 2^-8.3, as
// r = rho 2^136 within r_err units. When i = 0
// rho is also normalised for the relative evaluation near the multiples of
// pi/2: rho = rn 2^(er - 127), rn's top bit set, within rn_err units of its
// last bit.
struct fast_arg {
    unsigned q, i;
    bool neg;
    u128 r;
    u64 r_err;
    u128 rn;
    int er;
    u64 rn_err;
};
void fast_reduce(u64 m, int e, fast_arg& a);

// A fast-phase result before its rounding: (-1)^neg mag 2^(e - 127) within
// err units of mag's last bit (mag non-zero).
struct fast_value {
    bool neg;
    int e;
    u128 mag;
    u64 err;
};
// sin (quadrant_shift 0) or cos (1) of (-1)^neg_x |x|, and tan, from the
// reduction of |x|.
fast_value fast_sin(const fast_arg& a, unsigned quadrant_shift, bool neg_x);
fast_value fast_tan(const fast_arg& a, bool neg_x);
// Without reduction, for -32 <= e <= -9: sin (f 0), cos (1) or tan (2).
fast_value fast_direct(u64 m, int e, int f, bool neg_x);

}  // namespace xmath::crmath::detail::trig
