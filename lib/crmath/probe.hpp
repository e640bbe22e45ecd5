// Hooks for the checking tools. The library proper compiles them to
// nothing; the probe build (XMATH_CRMATH_PROBE) counts how often each
// function needs its accurate phase and how often even that cannot decide
// the rounding, and can skip the fast phase so the accurate one is checked
// on every argument.
#pragma once

namespace xmath::crmath::probe {

enum fn { sin, cos, tan, atan, exp, log, pow, fn_count };

#ifdef XMATH_CRMATH_PROBE
struct stats_t {
    unsigned long long accurate[fn_count];
    unsigned long long undecided[fn_count];
    bool force_accurate;
};
extern stats_t stats;

inline bool fast_phase() { return !stats.force_accurate; }
inline void accurate_phase(fn f) { ++stats.accurate[f]; }
inline void undecided(fn f) { ++stats.undecided[f]; }
#else
constexpr bool fast_phase() { return true; }
inline void accurate_phase(fn) {}
inline void undecided(fn) {}
#endif

}  // namespace xmath::crmath::probe
