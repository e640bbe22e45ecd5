// Table helpers for the complex routines: a routine with fixed inputs
// becomes a call writing two doubles, so single and double members share
// one table.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

#include "fault_check.hpp"
#include "same_bits.hpp"
#include "table.hpp"
#include "xmath/complex.hpp"

namespace xmath::test {

using call = std::function<void(double& re, double& im)>;

// The routine's outputs, widened into the caller's doubles when the call
// ends, also when it ends in a fault, so a table sees what was written.
template <class T>
struct outputs {
    double& re;
    double& im;
    T u = static_cast<T>(re);
    T v = static_cast<T>(im);
    ~outputs() { re = u, im = v; }
};

template <class T>
using in = std::type_identity_t<T>;

template <class T>
call bind(void (*f)(const T&, const T&, T&, T&), in<T> x, in<T> y)
{
    return [=](double& re, double& im) {
        outputs<T> o{re, im};
        f(x, y, o.u, o.v);
    };
}

template <class T>
call bind(void (*f)(const T&, const T&, const T&, T&, T&), in<T> a, in<T> b, in<T> p)
{
    return [=](double& re, double& im) {
        outputs<T> o{re, im};
        f(a, b, p, o.u, o.v);
    };
}

template <class T>
call bind(void (*f)(const T&, const T&, const T&, const T&, T&, T&),
          in<T> a, in<T> b, in<T> c, in<T> d)
{
    return [=](double& re, double& im) {
        outputs<T> o{re, im};
        f(a, b, c, d, o.u, o.v);
    };
}

struct exact_case {
    const char* name;
    call run;
    double re, im;
};

// Each call gives exactly (re, im).
inline void check_exact(std::initializer_list<exact_case> cases)
{
    for_each_case(cases, [](const exact_case& c) {
        double re = 0, im = 0;
        c.run(re, im);
        EXPECT_TRUE(same_bits(re, c.re));
        EXPECT_TRUE(same_bits(im, c.im));
    });
}

// `actual` agrees with `expected` as far as `digits` significant digits
// show (half a unit of the last digit, and a little more for the rounding
// of a single result); an expected 0 stands for zero within rounding.
inline void expect_digits(double actual, double expected, int digits = 6)
{
    if (expected == 0) {
        EXPECT_LE(std::fabs(actual), 1e-6) << "expected about 0";
        return;
    }
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - (digits - 1));
    EXPECT_NEAR(actual, expected, unit / 2 + std::fabs(expected) * 3e-7);
}

struct approx_case {
    const char* name;
    call run;
    double re, im;
    int digits = 6;
};

inline void check_approx(std::initializer_list<approx_case> cases)
{
    for_each_case(cases, [](const approx_case& c) {
        double re = 0, im = 0;
        c.run(re, im);
        expect_digits(re, c.re, c.digits);
        expect_digits(im, c.im, c.digits);
    });
}

// Outputs hold this before a call that faults; a part still holding it was
// not written.
inline constexpr double untouched = 7;

struct fault_case {
    const char* name;
    call run;
    const char* message;
    double re = untouched, im = untouched;   // the outputs after the fault
};

// Each call ends in the fault `message`, raised inside the library, and
// leaves the outputs as listed.
inline void check_faults(std::initializer_list<fault_case> cases)
{
    for_each_case(cases, [](const fault_case& c) {
        double re = untouched, im = untouched;
        EXPECT_TRUE(raises([&] { c.run(re, im); }, c.message, "lib/", routine_of(c.name)));
        EXPECT_TRUE(same_bits(re, c.re));
        EXPECT_TRUE(same_bits(im, c.im));
    });
}

}  // namespace xmath::test
