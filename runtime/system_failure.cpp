/*
 * Turns system failures into the program's faults. system_fault maps an errno value to a fault
 * kind, fail_with_reason prints one line on standard error and then throws that fault, and
 * fail_with_errno joins the two. in_current_directory builds the file name that these messages
 * show.
 */
#include "system_failure.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "console_state.hpp"

namespace xmath {

fault_kind system_fault(int err)
{
    switch (err) {
    case ENOENT:
        return fault_kind::file_not_found;
    case ENOTDIR:
        return fault_kind::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
        return fault_kind::permission_denied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return fault_kind::disk_full;
    case EMFILE:
    case ENFILE:
        return fault_kind::too_many_files;
    case ENOMEM:
        return fault_kind::out_of_memory;
    case EBADF:
        return fault_kind::bad_file_number;
    case ENAMETOOLONG:
        return fault_kind::bad_file_name;
    case EIO:
    case EPIPE:
        return fault_kind::device_io_error;
    // Every errno not listed above, zero included, falls back to the general access error.
    default:
        return fault_kind::path_file_access_error;
    }
}

void fail_with_reason(fault_kind kind, std::string_view what, std::string_view reason, site where)
{
    // The unfinished console line is ended first, so the message starts a line of its own.
    finish_console_line();
    std::fprintf(stderr, "%s: %.*s: %.*s\n", program_invocation_short_name, int(what.size()),
                 what.data(), int(reason.size()), reason.data());
    throw fault(kind, where);
}

void fail_with_errno(std::string_view what, int err, site where)
{
    fail_with_reason(system_fault(err), what, std::strerror(err), where);
}

std::string in_current_directory(std::string_view name)
{
    if (name.starts_with('/'))
        return std::string(name);
    // The error_code form of current_path does not throw. A directory that cannot be reached still
    // gives a message.
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::current_path(ec);
    return std::string(name) + " in " + (ec ? "an unreachable current directory" : dir.string());
}

}  // namespace xmath
