/*
 * Holds the single shared probe counters, which exist only in the probe build.
 */
#include "probe.hpp"

#ifdef XMATH_CRMATH_PROBE
namespace xmath::crmath::probe {
// Starts every count at zero, with force_accurate off, so the fast phase runs.
stats_t stats = {};
}
#endif
