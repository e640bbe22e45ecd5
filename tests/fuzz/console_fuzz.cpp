// The console's line input on any bytes: each line gives the numbers or
// "Redo from start", the input ends in a fault of the system, and what is
// written back never holds more than the input and the prompts.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "xmath/console.hpp"
#include "xmath/fault.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::ostringstream out;
    xmath::redirect_console(&in, &out);
    double x = 0;
    float s = 0;
    try {
        for (;;) {
            xmath::input_numbers("x, s", {x, s});
            if (!std::isfinite(x) || !std::isfinite(s))
                __builtin_trap();
        }
    } catch (const xmath::fault& f) {
        const std::string_view m = f.what();
        if (m != "Input past end of file" && m != "Overflow")
            __builtin_trap();
    }
    xmath::redirect_console(nullptr, nullptr);

    // Per line: "x, s? ", its echo and a line end, "Redo from start".
    const std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    if (out.str().size() > size + lines * 32)
        __builtin_trap();
    return 0;
}
