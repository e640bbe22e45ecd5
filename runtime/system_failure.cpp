#include "system_failure.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "console_state.hpp"
#include "xmath/fault.hpp"

namespace xmath {

const char* system_message(int err)
{
    switch (err) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
        return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Permission denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Disk full";
    case EMFILE:
    case ENFILE:
        return "Too many files";
    case ENOMEM:
        return "Out of memory";
    case EBADF:
        return "Bad file number";
    case ENAMETOOLONG:
        return "Bad file name";
    case EIO:
    case EPIPE:
        return "Device I/O error";
    default:
        return "Path/File access error";
    }
}

void fail_with_reason(const char* message, std::string_view what, std::string_view reason,
                      std::source_location where)
{
    finish_console_line();
    std::fprintf(stderr, "%s: %.*s: %.*s\n", program_invocation_short_name, int(what.size()),
                 what.data(), int(reason.size()), reason.data());
    throw fault(message, where);
}

void fail_with_errno(std::string_view what, int err, std::source_location where)
{
    fail_with_reason(system_message(err), what, std::strerror(err), where);
}

std::string in_current_directory(std::string_view name)
{
    if (name.starts_with('/'))
        return std::string(name);
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::current_path(ec);
    return std::string(name) + " in " + (ec ? "an unreachable current directory" : dir.string());
}

}  // namespace xmath
