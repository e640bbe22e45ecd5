// The routines measured: for each, the library's single and double
// members, the C library's nearest float and double functions, the
// reference, and the regions of inputs drawn.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "reference.hpp"

namespace accuracy {

// A computed result: the parts as doubles (a single widens exactly); false
// when the routine faulted.
using run_fn = std::function<bool(const double* a, double& re, double& im)>;

// An argument: uniform in [lo, hi], or with log set, log-uniform magnitude
// in [lo, hi] and a random sign (positive only with pos). With near_one the
// argument is 1 + near_one * that magnitude (with a random sign unless pos).
struct arg {
    double lo, hi;
    bool log = false, pos = false;
    int near_one = 0;
};

struct region {
    const char* name;
    std::vector<arg> sgl;
    std::vector<arg> dbl = {};  // empty: the same as sgl
};

struct routine {
    std::string name;
    bool complex;
    run_fn sgl, dbl, cf, cd;  // cf, cd empty where the C library has none
    ref_fn ref;
    std::vector<region> regions;
    ref_fn c_ref = {};  // the C library's value where it is another branch
};

// One input drawn from the argument's distribution.
double draw(std::mt19937_64& g, const arg& a);

// Every routine, real ones first (up to cabs), then the complex ones from
// cmul on.
std::vector<routine> routines();

}  // namespace accuracy
