// Kernels shared by exp, log and pow. Internal to crmath.
#pragma once

#include "dd.hpp"
#include "mp.hpp"

namespace xmath::crmath::detail {

// Accurate phase of exp: e^z for |z| < 11500, z known exactly or with an
// absolute error eps: |r - e^z| < (2^-238 + 1.01 eps) e^z.
mp exp_mp(const mp& z);

// Accurate phase of log: log x for a finite x > 0, x != 1, with
// |r - log x| < 2^-246 |log x|.
mp log_mp(const unpacked& x);

}  // namespace xmath::crmath::detail
