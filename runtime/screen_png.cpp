// The picture as a PNG file: 8-bit RGB, each pixel its register's colour.
#include <png.h>

#include <vector>

#include "screen_parts.hpp"

namespace xmath::screen_parts {

bool write_png(const char* path, const screen_image& image)
{
    std::vector<std::uint8_t> rgb(image.pixels.size() * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = intensity8(image.palette[image.pixels[i]][c]);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = screen_width;
    png.height = screen_height;
    png.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&png, path, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return written;
}

}  // namespace xmath::screen_parts
