// A program that needs only the correctly rounded functions: it links
// xmath::crmath alone. Prints the bits of e and ln 2.
#include <cstdio>
#include <initializer_list>

#include <xmath/crmath.hpp>

int main()
{
    using xmath::crmath::bits80;
    const bits80 one{0x8000000000000000u, 0x3fff}, two{0x8000000000000000u, 0x4000};
    for (const bits80 v : {xmath::crmath::exp(one), xmath::crmath::log(two)})
        std::printf("%04x %016llx\n", v.sign_exponent, static_cast<unsigned long long>(v.significand));
}
