/*
 * Tests write_png, which saves a screen_image of 320 by 200 palette indices with a 256-entry
 * six-bit palette as an RGB PNG. The first test reads the file back with libpng's simplified API
 * and checks each pixel against its palette entry widened by intensity8. The second checks that a
 * path that cannot be opened raises "Path not found" and prints a message to standard error. The
 * last checks that a write cut off by a file size limit raises "Disk full" and leaves the earlier
 * file untouched.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <vector>

#include "fault_check.hpp"
#include "process.hpp"
#include "screen_parts.hpp"
#include "temp_dir.hpp"

namespace {

using xmath::screen_parts::write_png;
using xmath::test::fault_of;

TEST(Png, ReadsBackAsTheRegistersColours)
{
    xmath::test::temp_dir dir;
    xmath::screen_image image;
    for (int i = 0; i < 256; ++i)
        image.palette[i] = {std::uint8_t(i % 64), std::uint8_t(63 - i % 64), std::uint8_t(i / 4)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = std::uint8_t(i * 7 + i / 320);
    write_png("picture.png", image);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, "picture.png"));
    EXPECT_EQ(png.width, 320u);
    EXPECT_EQ(png.height, 200u);
    EXPECT_EQ(png.format, png_uint_32(PNG_FORMAT_RGB));
    // The format is set explicitly to RGB, three bytes per pixel, which fixes the buffer size
    // PNG_IMAGE_SIZE gives and the layout finish_read fills.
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
    testing::internal::CaptureStderr();
    // Besides the fault, the message on standard error gives the program name, the path and the
    // system's error text.
    EXPECT_EQ(fault_of([&] { write_png("/nonexistent-dir/picture.png", image); }), "Path not found");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string(program_invocation_short_name) +
                  ": cannot write /nonexistent-dir/picture.png: No such file or directory\n");
}

// A write that fails part-way, here at the file size limit as it would on
// a full disk, leaves the old picture as it was and no other file. The
// limit is set in a child process of its own.
TEST(Png, FailedWriteKeepsTheOldPicture)
{
    XMATH_SKIP_UNDER_EMULATION();
    xmath::test::temp_dir dir;
    dir.write("picture.png", "the old picture");
    xmath::screen_image noise;
    // With seed 7 the noise is the same on every run, and random bytes barely compress, so the
    // file runs well past the 4096-byte limit.
    std::mt19937 random(7);
    for (auto& p : noise.pixels)
        p = std::uint8_t(random());
    for (auto& rgb : noise.palette)
        rgb = {std::uint8_t(random() % 64), std::uint8_t(random() % 64), std::uint8_t(random() % 64)};

    const auto write_beyond_the_limit = [&] {
        // With SIGXFSZ ignored, a write past the limit fails with "File too large" instead of
        // killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The child's exit status carries the result: 0 only when the fault text was "Disk full".
        std::exit(fault_of([&] { write_png("picture.png", noise); }) == "Disk full" ? 0 : 1);
    };
    EXPECT_EXIT(write_beyond_the_limit(), testing::ExitedWithCode(0),
                "cannot write picture.png in .*: File too large");

    std::ifstream old("picture.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << old.rdbuf();
    EXPECT_EQ(bytes.str(), "the old picture");
    const auto files = std::distance(std::filesystem::directory_iterator(dir.path()),
                                     std::filesystem::directory_iterator());
    // Only picture.png remains, so no partial or temporary file was left behind.
    EXPECT_EQ(files, 1);
}

}  // namespace
