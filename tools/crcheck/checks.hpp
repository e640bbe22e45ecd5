// What crcheck checks: per function, the MPFR reference, argument zones,
// special arguments and a file of hard cases.
#pragma once

#include <mpfr.h>

#include <random>
#include <string>
#include <vector>

#include "probe.hpp"
#include "xmath/crmath.hpp"

namespace crcheck {

using xmath::crmath::bits80;
using rng = std::mt19937_64;

struct args {
    bits80 x, y;   // y only for pow
};

struct zone {
    std::string name;
    args (*draw)(rng&);
};

struct function_check {
    const char* name;
    xmath::crmath::probe::fn id;
    bits80 (*ours)(bits80 x, bits80 y);
    int (*mpfr)(mpfr_t r, const mpfr_t x, const mpfr_t y);   // r = f(x, y), MPFR_RNDN
    std::vector<zone> zones;           // the random arguments, shared evenly
    std::vector<args> specials;        // always checked, whatever the count
    const char* hardcases = nullptr;   // a file in the hard-cases directory
};

// The families' checks.
void add_exp_log_pow(std::vector<function_check>& out);
void add_trig(std::vector<function_check>& out);
void add_atan(std::vector<function_check>& out);

// Helpers for zones.
bits80 make(bool neg, int biased_exponent, std::uint64_t significand);
// A random value with the leading bit's exponent uniform in [emin, emax]
// and a random significand and sign (positive when `positive`).
bits80 random_in(rng& g, int emin, int emax, bool positive = false);
// The 80-bit value nearest to d (exact), and to a long decimal or
// hexadecimal string (strtold's rounding, read through MPFR).
bits80 from_double(double d);
bits80 parse(const char* text);
// x moved by k units in the last place (towards +inf for k > 0).
bits80 step(bits80 x, long k);

}  // namespace crcheck
