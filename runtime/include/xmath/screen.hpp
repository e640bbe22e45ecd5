// The graphics screen, keyboard and file services of the viewers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "xmath/screen_image.hpp"

namespace xmath {

// Mode 13: 320 x 200 pixels of 256 palette registers, all pixels 0. A window
// where a display can be opened, else a screen in memory. clear_screen
// (console.hpp) blanks it while it is up.
void set_graphics_mode(int mode);

// colour packs red (bits 0-7), green (8-15) and blue (16-23), each 0 to 63;
// -1 leaves the register as it is.
void set_palette_entry(int index, std::int32_t colour);

// The pixel takes the palette index given by the low 8 bits of colour.
void plot_pixel(int x, int y, int colour);

// Never waits: empty when no key waits, else the key (one character, or a
// zero character and the scan code). A key returned is consumed.
std::string poll_key();

// Called by a viewer once its picture is complete, before it waits for a
// key. A window shows the whole picture at once. Without a display the
// picture is written to "<program>.png" in the current directory, one line
// on the console says so, and the program ends with status 0.
void picture_complete(const char* program);

// Sequential reading of one text file: numbers separated by commas, blanks
// and line ends.
void open_input_file(const char* name, int channel);
std::array<std::int32_t, 3> read_numbers(int channel);
void close_file(int channel);

// For tests and benchmarks: the next set_graphics_mode opens a screen in
// memory even where a display exists. Its keyboard gives a key at each
// poll whose 1-based number is listed, and at every poll after
// picture_complete; the final key wait returns at once; reports are
// written over the image; nothing is written to a file.
void use_memory_screen(std::vector<std::uint64_t> key_polls = {});
const screen_image& current_image();
std::uint64_t poll_count();

}  // namespace xmath
