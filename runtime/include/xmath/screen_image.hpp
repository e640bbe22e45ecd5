// The picture on the graphics screen, as the window, the PNG writer and the
// text drawing share it.
#pragma once

#include <array>
#include <cstdint>

namespace xmath {

inline constexpr int screen_width = 320;
inline constexpr int screen_height = 200;

// The screen's contents: palette indices row by row, and each register's
// 6-bit red, green and blue.
struct screen_image {
    std::array<std::uint8_t, screen_width * screen_height> pixels{};
    std::array<std::array<std::uint8_t, 3>, 256> palette{};
};

// 8-bit intensity shown for a 6-bit one (the window and the PNG agree).
constexpr std::uint8_t intensity8(std::uint8_t v6) { return std::uint8_t(v6 << 2 | v6 >> 4); }

}  // namespace xmath
