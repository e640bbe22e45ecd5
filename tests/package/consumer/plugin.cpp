// A plugin built on the library: a static library must be
// position-independent to go into it.
#include <cstdio>

#include <xmath/complex.hpp>

// Writes a^(c + di) for the base a + bi, or the fault's kind, routine and
// place; returns 0, or 1 after a fault.
extern "C" int plugin_power(double a, double b, double c, double d, char* text, int size)
{
    try {
        double re, im;
        xmath::cpow_dbl(a, b, c, d, re, im);
        std::snprintf(text, size, "%.13f %.13f", re, im);
        return 0;
    } catch (const xmath::fault& f) {
        std::snprintf(text, size, "%s (kind %d) in %s at %s", f.what(), static_cast<int>(f.kind()),
                      f.routine(), f.where().file_name());
        return 1;
    }
}
