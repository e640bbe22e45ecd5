// Newton's method for z^4 = 1 from every sample point.
#pragma once

namespace xmath::viewers {

// The pass (1 to 256) in which the Newton step from (x, y) is first shorter
// than tol; 0 if none is within 256 passes.
int rootbasin_steps(float x, float y, float tol);

// The viewer's tolerance: the smaller sample spacing, one pixel.
float rootbasin_tolerance();

// The pixel's colour: that pass modulo 255, 1 without convergence.
int rootbasin_colour(float x, float y);

// The whole program: set-up, picture, then a key ends it.
void rootbasin_body();

}  // namespace xmath::viewers
