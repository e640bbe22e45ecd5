// Calls of the std::complex overloads as <complex> users write them: each
// resolves to one overload of the expected precision, without a warning.
// Compiled only (tests/package/check.cmake), in C++17 and C++20.
#include <complex>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <xmath/complex_std.hpp>

namespace {

using cf = std::complex<float>;
using cd = std::complex<double>;

template <class Want, class Got>
void is(const Got&)
{
    static_assert(std::is_same_v<Want, Got>);
}

[[maybe_unused]] void calls()
{
    const cf zf{2, 1};
    const cd zd{2, 1};

    // Reals are complex numbers; an integer or a double makes it double.
    is<cd>(xmath::cexp(1.0));
    is<cd>(xmath::cexp(1));
    is<cf>(xmath::cexp(1.0f));
    is<cf>(xmath::clog(zf));
    is<cd>(xmath::catanh(zd));
    is<double>(xmath::cabs(-3));
    is<float>(xmath::cabs(zf));

    // Powers: a real exponent takes the real power.
    is<cd>(xmath::cpow(zf, 0.5));
    is<cf>(xmath::cpow(zf, 0.5f));
    is<cd>(xmath::cpow(zf, 2));
    is<cd>(xmath::cpow(zd, 2));
    is<cd>(xmath::cpow(zd, {1, 1}));
    is<cf>(xmath::cpow(zf, {1, 1}));
    is<cd>(xmath::cpow(zf, zd));
    is<cd>(xmath::cpow(2, zf));
    is<cd>(xmath::cpow(-1.0, 0.5));

    // Arithmetic with a real on either side.
    is<cf>(xmath::cmul(zf, 2.0f));
    is<cd>(xmath::cmul(zf, 2.0));
    is<cd>(xmath::cdiv(1, zd));
    is<cf>(xmath::crem(zf, zf));
    is<cd>(xmath::crem(zd, {3, 0}));

    // Polar and rectangular forms, pair rounding.
    is<std::pair<float, float>>(xmath::cpolar(zf));
    is<std::pair<double, double>>(xmath::cpolardeg(zd));
    is<std::pair<double, double>>(xmath::cpolar(1));
    is<cf>(xmath::crect(1.0f, 0.5f));
    is<cd>(xmath::crect(1, 0.5f));
    is<cd>(xmath::crectdeg(2.0, 45));
    is<std::pair<std::int16_t, std::int16_t>>(xmath::roundxy(zf));
    is<std::pair<std::int32_t, std::int32_t>>(xmath::roundxy(zd));
    is<std::pair<std::int32_t, std::int32_t>>(xmath::roundxy(2.5));
}

}  // namespace
