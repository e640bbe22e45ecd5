// Both viewers as whole programs on the memory screen, with the keyboard
// scripted by poll number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <vector>

#include "orbitfill.hpp"
#include "palette.hpp"
#include "rootbasin.hpp"
#include "scan.hpp"
#include "table.hpp"
#include "temp_dir.hpp"
#include "xmath/program.hpp"
#include "xmath/screen.hpp"

namespace {

using namespace xmath::viewers;
using xmath::test::for_each_case;
using pixels = decltype(xmath::screen_image::pixels);
constexpr std::uint64_t n_pixels = xmath::screen_width * xmath::screen_height;

// FNV-1a of the palette indices, row by row.
std::uint64_t fingerprint(const pixels& p)
{
    std::uint64_t h = 0xcbf29ce484222325;
    for (const auto v : p)
        h = (h ^ v) * 0x100000001b3;
    return h;
}

// The complete picture as the scan leaves it, before the program's ending.
pixels scanned;

void orbitfill_picture()
{
    screen_setup();
    scan("orbitfill", orbitfill_colour);
    scanned = xmath::current_image().pixels;
}

void rootbasin_picture()
{
    screen_setup();
    scan("rootbasin", rootbasin_colour);
    scanned = xmath::current_image().pixels;
}

struct viewer {
    const char* name;
    void (*body)();
    void (*picture_body)();
    std::uint64_t fingerprint;   // recorded after looking at the picture
    bool stop_report;            // written over the picture at the end
};

const viewer viewers[] = {
    {"orbitfill", orbitfill_body, orbitfill_picture, 0xea19645fe1b0ed48, true},
    {"rootbasin", rootbasin_body, rootbasin_picture, 0xcbbbf9d7703c81de, false},
};

// Runs body with a key at the listed polls; returns the exit status.
int run(const viewer& v, void (*body)(), std::vector<std::uint64_t> key_polls = {})
{
    xmath::test::temp_dir dir;
    std::filesystem::copy_file(XMATH_PASTEL_MAP, dir.path() / "pastel.map");
    xmath::use_memory_screen(std::move(key_polls));
    return xmath::run_program(v.name, "cplxlib", body);
}

pixels complete_picture(const viewer& v)
{
    EXPECT_EQ(run(v, v.picture_body), 0);
    return scanned;
}

TEST(viewers, complete_picture)
{
    for_each_case(viewers, [](const viewer& v) {
        const pixels picture = complete_picture(v);
        EXPECT_EQ(fingerprint(picture), v.fingerprint);
        // Pixel (0, 0) samples -2 - 1.25i, outside the circle at once.
        if (v.body == orbitfill_body) {
            EXPECT_EQ(picture[0], 1);
        }

        EXPECT_EQ(run(v, v.body), 0);
        const pixels& shown = xmath::current_image().pixels;
        const auto changed = std::inner_product(
            shown.begin(), shown.end(), picture.begin(), std::size_t(0), std::plus<>(),
            [](auto a, auto b) { return std::size_t(a != b); });
        if (v.stop_report) {
            EXPECT_GT(changed, 0u) << "no stop report over the picture";
        } else {
            EXPECT_EQ(changed, 0u) << "the picture was drawn over";
        }
    });
}

TEST(viewers, key_while_drawing_ends_at_once)
{
    for (const auto& v : viewers) {
        const pixels picture = complete_picture(v);
        for (const std::uint64_t drawn : {std::uint64_t(0), std::uint64_t(1000), n_pixels - 1}) {
            SCOPED_TRACE(testing::Message() << v.name << ", key at poll " << drawn + 1);
            ASSERT_NE(picture[drawn], 0) << "an undrawn pixel must show";
            EXPECT_EQ(run(v, v.body, {drawn + 1}), 0);
            EXPECT_EQ(xmath::poll_count(), drawn + 1);
            const pixels& shown = xmath::current_image().pixels;
            EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + drawn, picture.begin()));
            EXPECT_TRUE(std::all_of(shown.begin() + drawn, shown.end(), [](auto p) { return p == 0; }));
        }
    }
}

}  // namespace
