// Screen set-up of the viewers and the palette file "pastel.map".
#pragma once

namespace xmath::viewers {

inline constexpr int screen_mode = 13;
// Palette size: the iteration cap of both viewers, and one more than their
// colour modulus.
inline constexpr int colour_count = 256;

// Mode 13, a blank screen and the palette from "pastel.map"; nothing is
// drawn before it returns.
void screen_setup();

// Registers 0 to 255 from the first 768 numbers of "pastel.map" in the
// current directory, red, green and blue of each, every number divided by 4
// and rounded half to even.
void load_palette();

}  // namespace xmath::viewers
