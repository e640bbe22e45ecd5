// Failures that come from the system under a service: a missing or
// unreadable file, a full disk, a broken output. The failure report gives
// the system's message for the cause; one more line on standard error names
// the file and the system's own reason, whatever the screen shows.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace xmath {

// The message of the failure report for the errno value err.
const char* system_message(int err);

// Writes "<program>: <what>: <reason>" on a line of its own on standard
// error, then raises the fault `message` at `where`.
[[noreturn]] void fail_with_reason(const char* message, std::string_view what, std::string_view reason,
                                   std::source_location where = std::source_location::current());

// The same for the errno value err: its message, and the system's text for it.
[[noreturn]] void fail_with_errno(std::string_view what, int err,
                                  std::source_location where = std::source_location::current());

// "<name> in <the current directory>"; an absolute name as it is.
std::string in_current_directory(std::string_view name);

}  // namespace xmath
