/*
 * Computes 2^(1 + i) and prints both parts, then catches the fault that base zero raises and
 * prints its message.
 */
#include <cstdio>

#include <xmath/complex.hpp>

int main()
{
    double re, im;
    xmath::cpow_dbl(2, 0, 1, 1, re, im);   // 2^(1 + i)
    std::printf("%.13f %.13f\n", re, im);
    try {
        xmath::cpow_dbl(0, 0, 1, 1, re, im);   // 0 has no logarithm
    } catch (const xmath::fault& f) {
        std::printf("%s\n", f.what());
    }
}
