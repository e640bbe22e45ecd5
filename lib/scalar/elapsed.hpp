// Elapsed time between two readings of the clock of seconds since midnight.
#pragma once

#include "xmath/ext.hpp"

namespace xmath {

inline constexpr ext seconds_per_day = 86400;

// The clock restarts at zero at midnight: a run that passes it would show a
// negative difference, so a day is added back.
inline float elapsed_seconds(float start, float end)
{
    ext d = ext(end) - start;
    if (d < 0)
        d += seconds_per_day;
    return to_sgl(d);
}

}  // namespace xmath
