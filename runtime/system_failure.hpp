// Failures that come from the system under a service: a missing or
// unreadable file, a full disk, a broken output. The failure report gives
// the system's message for the cause; one more line on standard error names
// the file and the system's own reason, whatever the screen shows.
#pragma once

#include <string>
#include <string_view>

#include "xmath/fault.hpp"
#include "xmath/site.hpp"

namespace xmath {

// The fault of the failure report for the errno value err.
fault_kind system_fault(int err);

// Writes "<program>: <what>: <reason>" on a line of its own on standard
// error, then raises the fault `kind` at `where`.
[[noreturn]] void fail_with_reason(fault_kind kind, std::string_view what, std::string_view reason,
                                   site where = site::current());

// The same for the errno value err: its fault, and the system's text for it.
[[noreturn]] void fail_with_errno(std::string_view what, int err, site where = site::current());

// "<name> in <the current directory>"; an absolute name as it is.
std::string in_current_directory(std::string_view name);

}  // namespace xmath
