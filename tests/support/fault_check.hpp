// What a call ends in: the fault's message, and where it was raised.
#pragma once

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

// The call ends in the fault `message` raised in a file whose path holds
// `place`: the failure report tells a library's faults from a program's by
// the folder of that file.
template <class F>
testing::AssertionResult raises(F&& call, std::string_view message, std::string_view place)
{
    try {
        call();
    } catch (const fault& f) {
        const std::string_view file = f.where().file_name();
        if (f.what() != message)
            return testing::AssertionFailure() << "fault \"" << f.what() << "\", not \"" << message << '"';
        if (file.find(place) == std::string_view::npos)
            return testing::AssertionFailure() << "raised in " << file << ", outside " << place;
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "no fault";
}

}  // namespace xmath::test
