// A place in the source: the file, line and function of a call. It stands
// in for std::source_location, which needs C++20 and which clang++ 14 does
// not support with libstdc++; the builtins it uses exist in g++ and clang++
// in every standard mode.
#pragma once

#include <cstdint>

namespace xmath {

// `site where = site::current()` as a default argument takes the place of
// the call that leaves the argument out. The library is built with its
// sources' folder taken off the file names (lib/complex/cdiv.cpp), so no
// path of the machine that built it shows.
class site {
public:
    static constexpr site current(const char* file = __builtin_FILE(),
                                  std::uint_least32_t line = __builtin_LINE(),
                                  const char* function = __builtin_FUNCTION()) noexcept
    {
        return site(file, line, function);
    }

    constexpr site() noexcept = default;
    constexpr site(const char* file, std::uint_least32_t line, const char* function) noexcept
        : file_(file), line_(line), function_(function) {}

    constexpr const char* file_name() const noexcept { return file_; }
    constexpr std::uint_least32_t line() const noexcept { return line_; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    const char* file_ = "";
    std::uint_least32_t line_ = 0;
    const char* function_ = "";
};

}  // namespace xmath
