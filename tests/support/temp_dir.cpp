/*
 * Makes a fresh directory under the system temporary path and makes it current for the object's
 * lifetime, then restores the old directory and removes the new one with its contents.
 */
#include "temp_dir.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace xmath::test {

namespace fs = std::filesystem;

temp_dir::temp_dir() : old_(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "xmath-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, in pattern's own buffer.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    fs::current_path(path_);
}

temp_dir::~temp_dir()
{
    fs::current_path(old_);
    fs::remove_all(path_);
}

void temp_dir::write(const char* name, std::string_view bytes) const
{
    // Binary mode keeps bytes such as \r and \0 as written; the temporary stream closes at the end
    // of the statement.
    std::ofstream(path_ / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace xmath::test
