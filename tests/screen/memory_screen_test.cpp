#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "fault_check.hpp"
#include "screen_parts.hpp"
#include "temp_dir.hpp"
#include "xmath/console.hpp"
#include "xmath/program.hpp"
#include "xmath/screen.hpp"

namespace {

using xmath::test::fault_of;
using xmath::test::temp_dir;
using xmath::screen_width;

// Each test gets a fresh screen in memory and leaves no screen up.
class MemoryScreen : public ::testing::Test {
protected:
    void SetUp() override { open({}); }
    void TearDown() override
    {
        if (xmath::current_screen())
            xmath::current_screen()->restore();
    }
    static void open(std::vector<std::uint64_t> key_polls)
    {
        xmath::use_memory_screen(std::move(key_polls));
        xmath::set_graphics_mode(13);
    }
    static const xmath::screen_image& image() { return xmath::current_image(); }
    static std::uint8_t pixel(int x, int y) { return image().pixels[y * screen_width + x]; }
};

TEST_F(MemoryScreen, PaletteAcceptsSixBitComponentsOnly)
{
    xmath::set_palette_entry(7, 63 << 16 | 62 << 8 | 61);
    EXPECT_EQ(image().palette[7], (std::array<std::uint8_t, 3>{61, 62, 63}));
    xmath::set_palette_entry(7, -1);
    EXPECT_EQ(image().palette[7], (std::array<std::uint8_t, 3>{61, 62, 63}));

    const std::int32_t refused[] = {64, 64 << 8, 64 << 16, 255, 1 << 24, -2, INT32_MIN};
    for (std::int32_t colour : refused) {
        SCOPED_TRACE(colour);
        EXPECT_EQ(fault_of([&] { xmath::set_palette_entry(7, colour); }), "Illegal function call");
        EXPECT_EQ(image().palette[7], (std::array<std::uint8_t, 3>{61, 62, 63}));
    }
    EXPECT_EQ(fault_of([] { xmath::set_palette_entry(256, 0); }), "Illegal function call");
    EXPECT_EQ(fault_of([] { xmath::set_palette_entry(-1, 0); }), "Illegal function call");
}

TEST_F(MemoryScreen, OnlyModeThirteen)
{
    EXPECT_EQ(fault_of([] { xmath::set_graphics_mode(12); }), "Illegal function call");
}

TEST_F(MemoryScreen, PixelsTakeTheLowByteAndClipAtTheEdges)
{
    xmath::plot_pixel(0, 0, 0x1234);
    xmath::plot_pixel(319, 199, -1);
    EXPECT_EQ(pixel(0, 0), 0x34);
    EXPECT_EQ(pixel(319, 199), 255);

    const auto before = image().pixels;
    for (auto [x, y] : {std::pair{-1, 0}, {320, 0}, {0, -1}, {0, 200}})
        xmath::plot_pixel(x, y, 9);
    EXPECT_EQ(image().pixels, before);

    // A new mode starts from a blank screen; clearing blanks it too.
    xmath::set_graphics_mode(13);
    EXPECT_EQ(pixel(0, 0), 0);
    xmath::plot_pixel(5, 5, 3);
    xmath::clear_screen();
    EXPECT_EQ(pixel(5, 5), 0);
}

TEST_F(MemoryScreen, ScriptedKeysAreCountedAndConsumed)
{
    open({5, 3});
    std::string keys;
    for (int i = 0; i < 6; ++i)
        keys += xmath::poll_key().empty() ? '.' : 'k';
    EXPECT_EQ(keys, "..k.k.");
    EXPECT_EQ(xmath::poll_count(), 6u);

    // After the picture every poll finds a key, and no file is written.
    temp_dir dir;
    xmath::picture_complete("picture");
    EXPECT_EQ(xmath::poll_key(), "k");
    EXPECT_EQ(xmath::poll_key(), "k");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Report lines go below one another in the brightest register on the
// darkest, in the cells of the text grid, without touching the palette.
TEST_F(MemoryScreen, ReportLinesAreWrittenOverThePicture)
{
    for (int i = 0; i < 256; ++i)
        xmath::set_palette_entry(i, 20 << 8);
    xmath::set_palette_entry(200, 63 << 16 | 63 << 8 | 63);
    xmath::set_palette_entry(3, 0);
    const auto palette = image().palette;

    auto* screen = xmath::current_screen();
    ASSERT_NE(screen, nullptr);
    screen->write_report_line("STOP");
    screen->write_report_line("");
    screen->write_report_line("Hit any key");
    EXPECT_EQ(image().palette, palette);

    auto shows = [&](int row, std::string_view text) {
        for (int col = 0; col < int(text.size()); ++col) {
            const auto& g = xmath::screen_parts::glyph(text[col]);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (pixel(col * 8 + x, row * 8 + y) != (g[y] & 0x80 >> x ? 200 : 3))
                        return false;
        }
        return true;
    };
    EXPECT_TRUE(shows(0, "STOP"));
    EXPECT_TRUE(shows(2, "Hit any key"));
    EXPECT_EQ(pixel(0, 8), 0);   // the empty line leaves the picture
}

// Long lines wrap at 40 columns; past the last text row the picture moves
// up one row.
TEST_F(MemoryScreen, ReportsWrapAndScroll)
{
    auto* screen = xmath::current_screen();
    ASSERT_NE(screen, nullptr);
    const std::string wide(45, 'W');
    for (int i = 0; i < 13; ++i)
        screen->write_report_line(wide);
    screen->write_report_line("!");
    const auto& bang = xmath::screen_parts::glyph('!');
    const auto& w = xmath::screen_parts::glyph('W');
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(pixel(2, 24 * 8 + y) == 255, bool(bang[y] & 0x20)) << y;
        EXPECT_EQ(pixel(2, 23 * 8 + y) == 255, bool(w[y] & 0x20)) << y;
    }
}

// A fault in a program with a screen up is reported over the picture.
TEST_F(MemoryScreen, FailureReportIsDrawn)
{
    const int status = xmath::run_program("probe", "library", [] {
        xmath::set_palette_entry(1, 64);
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(xmath::current_screen(), nullptr);
    int lit = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < screen_width; ++x)
            lit += pixel(x, y) == 255;
    EXPECT_GT(lit, 100);
}

// Without a display the picture goes to a PNG file and the program ends.
TEST(NoDisplay, PictureIsWrittenToAFile)
{
    temp_dir dir;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::ostringstream out;
    xmath::redirect_console(nullptr, &out);
    const int status = xmath::run_program("probe", "library", [] {
        xmath::set_graphics_mode(13);
        EXPECT_EQ(xmath::current_screen(), nullptr);
        EXPECT_EQ(xmath::poll_key(), "");
        xmath::plot_pixel(1, 1, 255);
        xmath::picture_complete("probe");
        ADD_FAILURE() << "the program goes on after its picture";
    });
    xmath::redirect_console(nullptr, nullptr);
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.str(), "no display: picture written to probe.png\n");
    EXPECT_TRUE(std::filesystem::exists("probe.png"));
}

// A picture that cannot be saved is a failure, not a success.
TEST(NoDisplay, UnwritablePictureIsAFault)
{
    temp_dir dir;
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(dir.path() / "gone");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    xmath::set_graphics_mode(13);
    EXPECT_EQ(fault_of([] { xmath::picture_complete("probe"); }), "Path not found");
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
