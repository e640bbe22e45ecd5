// The filled Julia set of z -> z^2 + c, c = -0.75 + 0.1i.
#pragma once

namespace xmath::viewers {

// The pass (1 to 256) in which the orbit of (x, y) leaves the circle of
// radius 2, the point itself being tested in pass 1; 0 if it never does.
int orbitfill_escape(float x, float y);

// The pixel's colour: the pass of escape modulo 255, 0 without escape.
int orbitfill_colour(float x, float y);

// The whole program: set-up, picture, a key, then the stop report.
void orbitfill_body();

}  // namespace xmath::viewers
