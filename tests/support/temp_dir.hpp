// A fresh current directory for one test, removed with its contents
// afterwards.
#pragma once

#include <filesystem>
#include <string_view>

namespace xmath::test {

class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes name in the directory with exactly these bytes.
    void write(const char* name, std::string_view bytes) const;

private:
    std::filesystem::path old_;
    std::filesystem::path path_;
};

}  // namespace xmath::test
