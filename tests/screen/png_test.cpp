#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "screen_parts.hpp"
#include "temp_dir.hpp"

namespace {

TEST(Png, ReadsBackAsTheRegistersColours)
{
    xmath::test::temp_dir dir;
    xmath::screen_image image;
    for (int i = 0; i < 256; ++i)
        image.palette[i] = {std::uint8_t(i % 64), std::uint8_t(63 - i % 64), std::uint8_t(i / 4)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = std::uint8_t(i * 7 + i / 320);
    ASSERT_TRUE(xmath::screen_parts::write_png("picture.png", image));

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, "picture.png"));
    EXPECT_EQ(png.width, 320u);
    EXPECT_EQ(png.height, 200u);
    EXPECT_EQ(png.format, png_uint_32(PNG_FORMAT_RGB));
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr));

    int wrong = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        for (int c = 0; c < 3; ++c)
            wrong += rgb[i * 3 + c] != xmath::intensity8(image.palette[image.pixels[i]][c]);
    EXPECT_EQ(wrong, 0);
    // The full 6-bit range spans the full 8-bit one.
    EXPECT_EQ(xmath::intensity8(0), 0);
    EXPECT_EQ(xmath::intensity8(63), 255);
}

TEST(Png, UnwritablePathIsReported)
{
    xmath::screen_image image;
    EXPECT_FALSE(xmath::screen_parts::write_png("/nonexistent-dir/picture.png", image));
}

}  // namespace
