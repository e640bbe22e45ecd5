// The free format and the pictures on any value and any picture: a result
// or a fault of the system. A free format reads back as the value within
// half a unit of its last digit, and a picture's result stays within a few
// fields of the picture's own length.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "xmath/console.hpp"
#include "xmath/fault.hpp"

namespace {

void check_fault(const xmath::fault& f)
{
    const std::string_view m = f.what();
    if (m != "Overflow" && m != "Illegal function call")
        __builtin_trap();
}

// A sign position, then plain digits without a leading zero or the
// exponent form; read back it is within `relative` of v. It is read in
// the extended format: the largest double rounds up beyond the double
// range at 16 digits.
void check_free(const std::string& s, double v, long double relative)
{
    if (s.size() < 2 || (s[0] != ' ' && s[0] != '-') || (s[1] == '0' && s != " 0"))
        __builtin_trap();
    std::string c = s.substr(1);
    for (char& ch : c)
        if (ch == 'D')
            ch = 'E';
    char* end = nullptr;
    const long double back = std::strtold(c.c_str(), &end);
    if (end != c.c_str() + c.size())
        __builtin_trap();
    if (std::fabs((s[0] == '-' ? -back : back) - v) > relative * std::fabs(v))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12)
        return 0;
    double d;
    float f;
    std::memcpy(&d, data, 8);
    std::memcpy(&f, data + 8, 4);
    const std::string_view picture(reinterpret_cast<const char*>(data + 12), size - 12);

    try {
        check_free(xmath::free_format(d), d, 1e-15L);
    } catch (const xmath::fault& e) {
        check_fault(e);
    }
    try {
        check_free(xmath::free_format(f), f, 5.0000001e-7L);
    } catch (const xmath::fault& e) {
        check_fault(e);
    }
    try {
        if (xmath::picture_format(picture, {d, f}).size() > 2 * picture.size() + 64)
            __builtin_trap();
    } catch (const xmath::fault& e) {
        check_fault(e);
    }
    return 0;
}
