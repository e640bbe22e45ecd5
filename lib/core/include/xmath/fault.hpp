// The one fault type of the system: arithmetic faults, the refusals of the
// standard functions and failed services all end up here.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "xmath/export.hpp"
#include "xmath/site.hpp"

namespace xmath {

// What went wrong, for a caller to switch on. Each kind has one message,
// the fault's what().
enum class fault_kind {
    // Arithmetic faults and refusals of the library's routines.
    overflow,                // "Overflow"
    division_by_zero,        // "Division by zero"
    illegal_function_call,   // "Illegal function call"
    // Faults of the programs' services.
    input_past_end,          // "Input past end of file"
    bad_file_number,         // "Bad file number"
    file_already_open,       // "File already open"
    file_not_found,          // "File not found"
    path_file_access_error,  // "Path/File access error"
    path_not_found,          // "Path not found"
    bad_file_name,           // "Bad file name"
    permission_denied,       // "Permission denied"
    too_many_files,          // "Too many files"
    disk_full,               // "Disk full"
    device_io_error,         // "Device I/O error"
    line_buffer_overflow,    // "Line buffer overflow"
    out_of_memory,           // "Out of memory"
    // A fault built from a message that is none of the above.
    other,
};

// The message of a kind; "" for other.
constexpr const char* fault_message(fault_kind kind) noexcept
{
    switch (kind) {
    case fault_kind::overflow: return "Overflow";
    case fault_kind::division_by_zero: return "Division by zero";
    case fault_kind::illegal_function_call: return "Illegal function call";
    case fault_kind::input_past_end: return "Input past end of file";
    case fault_kind::bad_file_number: return "Bad file number";
    case fault_kind::file_already_open: return "File already open";
    case fault_kind::file_not_found: return "File not found";
    case fault_kind::path_file_access_error: return "Path/File access error";
    case fault_kind::path_not_found: return "Path not found";
    case fault_kind::bad_file_name: return "Bad file name";
    case fault_kind::permission_denied: return "Permission denied";
    case fault_kind::too_many_files: return "Too many files";
    case fault_kind::disk_full: return "Disk full";
    case fault_kind::device_io_error: return "Device I/O error";
    case fault_kind::line_buffer_overflow: return "Line buffer overflow";
    case fault_kind::out_of_memory: return "Out of memory";
    case fault_kind::other: break;
    }
    return "";
}

// The messages of the arithmetic faults, as strings.
inline constexpr const char* overflow = fault_message(fault_kind::overflow);
inline constexpr const char* division_by_zero = fault_message(fault_kind::division_by_zero);
inline constexpr const char* illegal_function_call = fault_message(fault_kind::illegal_function_call);

// A fault carries its kind, the system's message (what()), the place that
// raised it and the library routine it arose in. The place is taken from
// the caller of the checking function (a default argument), so it names the
// routine's source file, not this header.
class XMATH_API fault : public std::runtime_error {
public:
    explicit fault(fault_kind kind, site where = site::current())
        : std::runtime_error(fault_message(kind)), kind_(kind), where_(where) {}

    // A fault from its message: the kind whose message it is, or other.
    explicit fault(const char* message, site where = site::current())
        : std::runtime_error(message), kind_(kind_of(message)), where_(where) {}

    fault_kind kind() const noexcept { return kind_; }

    // The source place that raised the fault: a file of the library's
    // source tree (lib/complex/cdiv.cpp) when it arose in a library routine.
    const site& where() const noexcept { return where_; }

    // The library routine the caller called when the fault arose in one
    // ("cdiv_dbl", also when the fault arose in a routine cdiv_dbl calls);
    // "" for a fault raised outside the library's routines.
    const char* routine() const noexcept { return routine_; }

    // Set by each routine of the library as the fault leaves it. The name
    // must outlive the fault (the routines give string literals).
    void set_routine(const char* name) noexcept { routine_ = name; }

private:
    static fault_kind kind_of(const char* text) noexcept
    {
        for (int k = 0; k < static_cast<int>(fault_kind::other); ++k)
            if (std::strcmp(text, fault_message(static_cast<fault_kind>(k))) == 0)
                return static_cast<fault_kind>(k);
        return fault_kind::other;
    }

    fault_kind kind_;
    site where_;
    const char* routine_ = "";
};

// Throws fault(kind, where), out of line: the checks of the core call it on
// their rare failing branch, so their common path holds no trace of the
// place, which reaches it as three plain values.
[[noreturn, gnu::noinline, gnu::cold]] inline void throw_fault(fault_kind kind, const char* file,
                                                              std::uint_least32_t line,
                                                              const char* function)
{
    throw fault(kind, site(file, line, function));
}

[[noreturn]] inline void throw_fault(fault_kind kind, site where)
{
    throw_fault(kind, where.file_name(), where.line(), where.function_name());
}

}  // namespace xmath
