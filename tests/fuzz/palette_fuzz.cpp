// The palette loader on any file: the 256 registers or a fault of the
// system, never a crash, a hang or a leak. The file is written into a
// directory of the fuzzer's own, in memory where the system has it there.
#include <unistd.h>

#include <filesystem>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "palette.hpp"
#include "xmath/fault.hpp"

namespace {

std::filesystem::path dir;

void remove_dir() { std::filesystem::remove_all(dir); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    pattern += "/xmath-palette-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0)
        std::abort();
    dir = pattern;
    std::atexit(remove_dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen("pastel.map", "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();
    try {
        xmath::viewers::load_palette();
    } catch (const xmath::fault& e) {
        const std::string_view m = e.what();
        if (m != "Input past end of file" && m != "Overflow" && m != "Illegal function call" &&
            m != "Line buffer overflow")
            __builtin_trap();
    }
    return 0;
}
