// The palette file holds intensities four times finer than a register's:
// each is divided by 4 and rounded half to even, so 0 to 253 are accepted
// and 254 already gives 64.
#include "palette.hpp"

#include <cstdint>

#include "xmath/console.hpp"
#include "xmath/ext.hpp"
#include "xmath/screen.hpp"

namespace xmath::viewers {
namespace {

constexpr int channel = 1;

// Closes the file on every way out, a fault included.
struct file_closer {
    ~file_closer() { close_file(channel); }
};

// A quarter outside 0 to 63 is refused here, before packing: a negative
// one could otherwise pack to -1 ("leave the register unchanged") and one
// above 255 would carry into the next component, both passing silently.
std::int32_t quarter(std::int32_t v)
{
    const std::int32_t q = to_i32(ext(v) / 4);
    if (q < 0 || q > 63)
        throw fault(fault_kind::illegal_function_call);
    return q;
}

}  // namespace

void load_palette()
{
    open_input_file("pastel.map", channel);
    const file_closer closer;
    for (int i = 0; i < colour_count; ++i) {
        const auto [r, g, b] = read_numbers(channel);
        const std::int32_t red = quarter(r);
        const std::int32_t green = quarter(g);
        const std::int32_t blue = quarter(b);
        set_palette_entry(i, blue * 65536 + green * 256 + red);
    }
}

void screen_setup()
{
    set_graphics_mode(screen_mode);
    clear_screen();
    load_palette();
}

}  // namespace xmath::viewers
