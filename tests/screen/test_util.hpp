// Helpers of the screen tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "xmath/fault.hpp"

namespace screen_test {

// The message of the fault the call raises, or "no fault".
template <class F>
std::string fault_of(F&& call)
{
    try {
        call();
    } catch (const xmath::fault& f) {
        return f.what();
    }
    return "no fault";
}

// Runs a test in a fresh temporary directory as the current directory.
class in_temp_dir {
public:
    in_temp_dir()
    {
        char pattern[] = "/tmp/xmath-screen-XXXXXX";
        dir_ = mkdtemp(pattern);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~in_temp_dir()
    {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_, old_;
};

}  // namespace screen_test
