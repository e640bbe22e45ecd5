// The plane window, pixel mapping and scan shared by both viewers.
#pragma once

namespace xmath::viewers {

inline constexpr float xmin = -2.0f;
inline constexpr float xmax = 2.0f;
inline constexpr float ymin = -1.25f;
inline constexpr float ymax = 1.25f;
inline constexpr int last_column = 319;
inline constexpr int last_row = 199;

// Distance between neighbouring sample points, rounded to single: 4/319
// across and 2.5/199 down.
float column_step();
float row_step();

// The colour of the pixel sampling the point (x, y).
using pixel_rule = int (*)(float x, float y);

// Plots all 64,000 pixels, rows from the top, each from the left, polling
// the keyboard before each pixel: a key ends the program at once.
void draw_picture(pixel_rule colour);

// draw_picture, then the complete picture is shown (or saved where there
// is no display) and the scan returns after the next key.
void scan(const char* program, pixel_rule colour);

}  // namespace xmath::viewers
