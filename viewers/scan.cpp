// The scan both viewers share: every pixel of the plane window in turn,
// with the keyboard polled before each so that a key stops the drawing.
#include "scan.hpp"

#include "xmath/ext.hpp"
#include "xmath/program.hpp"
#include "xmath/screen.hpp"

namespace xmath::viewers {

float column_step() { return to_sgl((ext(xmax) - xmin) / last_column); }
float row_step() { return to_sgl((ext(ymax) - ymin) / last_row); }

void draw_picture(pixel_rule colour)
{
    const float dx = column_step();
    const float dy = row_step();
    for (int row = 0; row <= last_row; ++row) {
        const float y = to_sgl(ext(row) * dy + ymin);
        for (int col = 0; col <= last_column; ++col) {
            if (!poll_key().empty())
                end_program();
            const float x = to_sgl(ext(col) * dx + xmin);
            plot_pixel(col, row, colour(x, y));
        }
    }
}

void scan(const char* program, pixel_rule colour)
{
    draw_picture(colour);
    picture_complete(program);
    while (poll_key().empty()) {
    }
}

}  // namespace xmath::viewers
