// The one fault type of the system: arithmetic faults, the refusals of the
// standard functions and failed services all end up here.
#pragma once

#include <source_location>
#include <stdexcept>

namespace xmath {

// The messages of the arithmetic faults.
inline constexpr const char* overflow = "Overflow";
inline constexpr const char* division_by_zero = "Division by zero";
inline constexpr const char* illegal_function_call = "Illegal function call";

// A fault carries the system's message and the place that raised it. The
// place is taken from the caller of the checking function (a default
// argument), so it names the routine that faulted, not this header.
class fault : public std::runtime_error {
public:
    explicit fault(const char* message,
                   std::source_location where = std::source_location::current())
        : std::runtime_error(message), where_(where) {}

    const std::source_location& where() const noexcept { return where_; }

private:
    std::source_location where_;
};

}  // namespace xmath
