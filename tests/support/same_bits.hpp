// Bit-for-bit comparison of reals: tells +0 from -0 and prints both values
// in full when they differ.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace xmath::test {

template <class T>
testing::AssertionResult same_bits(T got, T want)
{
    using U = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    if (std::bit_cast<U>(got) == std::bit_cast<U>(want))
        return testing::AssertionSuccess();
    char text[96];
    std::snprintf(text, sizeof text, "got %.17g (%a), want %.17g (%a)",
                  double(got), double(got), double(want), double(want));
    return testing::AssertionFailure() << text;
}

// The value to seven significant digits, as the single-precision examples
// are written.
inline std::string seven_digits(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(v));
    return text;
}

}  // namespace xmath::test
