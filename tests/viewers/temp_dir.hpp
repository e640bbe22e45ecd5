// A fresh current directory for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string_view>

class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    // Writes name in the directory with exactly these bytes.
    void write(const char* name, std::string_view bytes) const;
    // Copies the viewers' own palette file in.
    void add_pastel_map() const;

private:
    std::filesystem::path old_;
    std::filesystem::path path_;
};
