// The pieces behind the screen services: the text font, the PNG writer and
// the window. Shared by the screen's own files and its tests.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "xmath/screen_image.hpp"

namespace xmath::screen_parts {

// The text grid written over the picture: 40 x 25 cells of 8 x 8 pixels.
inline constexpr int text_columns = screen_width / 8;
inline constexpr int text_rows = screen_height / 8;

// The glyph of a printable character (32 to 126; others show as '?'): eight
// rows from the top, the most significant bit leftmost.
const std::array<std::uint8_t, 8>& glyph(char c);

// Draws the text in the cells from (column, row) rightwards (column and row
// from 0), set bits in
// palette index fg and clear ones in bg. Cells past the right edge are cut.
void draw_text(screen_image& image, int column, int row, std::string_view text,
               std::uint8_t fg, std::uint8_t bg);

// Writes the image as an 8-bit RGB PNG file, replacing the file only once
// the new one is complete; a failure is raised with the system's reason.
void write_png(const char* path, const screen_image& image);

// Keys as poll_key hands them out, oldest first.
using key_queue = std::deque<std::string>;

// A window showing the image, scaled up by a whole factor.
class window {
public:
    virtual ~window() = default;
    virtual void show(const screen_image& image) = 0;
    // Handles pending events: keys pressed join the queue, a repaint shows
    // the image again. False when the user closed the window.
    virtual bool pump(key_queue& keys, const screen_image& image) = 0;
    // Sleeps until an event arrives or the time passes, then pumps.
    virtual bool wait(key_queue& keys, const screen_image& image, int timeout_ms) = 0;
};

// Opens the window at the largest whole scale that fits the screen, or
// returns nullptr when no display can be had (SDL stays shut then). Where a
// display was named but failed, SDL's reason goes to standard error.
// Destroying the window shuts SDL down.
std::unique_ptr<window> open_window(const char* title);

}  // namespace xmath::screen_parts
