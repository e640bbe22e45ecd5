// What a call ends in: the fault's message, and where it was raised.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "xmath/fault.hpp"

namespace xmath::test {

// The message of the fault the call ends in, or "no fault" when it returns.
template <class F>
std::string fault_of(F&& call)
{
    try {
        call();
    } catch (const fault& f) {
        return f.what();
    }
    return "no fault";
}

// The routine a table case names first: "cdiv_sgl" of "cdiv_sgl by (0, 0)".
inline std::string_view routine_of(std::string_view case_name)
{
    std::size_t n = 0;
    while (n < case_name.size() && (std::isalnum(static_cast<unsigned char>(case_name[n])) || case_name[n] == '_'))
        ++n;
    return case_name.substr(0, n);
}

// The call ends in the fault `message`, of the kind with that message,
// raised in a file whose path holds `place` and is relative to the source
// folder (no path of the build machine), and, when `routine` is given, with
// that routine's name. The failure report tells a library's faults from a
// program's by the folder of that file.
template <class F>
testing::AssertionResult raises(F&& call, std::string_view message, std::string_view place,
                                std::string_view routine = {})
{
    try {
        call();
    } catch (const fault& f) {
        const std::string_view file = f.where().file_name();
        if (f.what() != message)
            return testing::AssertionFailure() << "fault \"" << f.what() << "\", not \"" << message << '"';
        if (fault_message(f.kind()) != message)
            return testing::AssertionFailure() << "fault \"" << f.what() << "\" of the kind of \""
                                               << fault_message(f.kind()) << '"';
        if (file.find(place) == std::string_view::npos)
            return testing::AssertionFailure() << "raised in " << file << ", outside " << place;
        if (file.empty() || file.front() == '/')
            return testing::AssertionFailure() << "raised at the build machine's path " << file;
        if (!routine.empty() && f.routine() != routine)
            return testing::AssertionFailure() << "raised in routine \"" << f.routine() << "\", not \""
                                               << routine << '"';
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "no fault";
}

}  // namespace xmath::test
